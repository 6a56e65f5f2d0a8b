#pragma once
// A list of rows in columns (a QTreeWidget without branches) that an assistive tool can read
// as soon as it hears of new rows.
#include <QTreeWidget>

class TListTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Qt tells the accessibility layer of inserted rows right after this, but a tree view
    // places its rows only at its next layout: a screen reader that read the new rows at once
    // asked for rows the view did not have yet ("QAccessibleTree::indexFromLogical: invalid
    // index", one per row). While accessibility is on, the rows are placed here.
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
};
