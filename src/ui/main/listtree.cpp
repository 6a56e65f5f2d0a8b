/*
 * Lays out newly inserted rows at once while an accessibility client is active.
 */
#include "listtree.h"

#include <QAccessible>

void TListTree::rowsInserted(const QModelIndex& parent, int start, int end) {
    QTreeWidget::rowsInserted(parent, start, end);
    if (QAccessible::isActive()) executeDelayedItemsLayout();
}
