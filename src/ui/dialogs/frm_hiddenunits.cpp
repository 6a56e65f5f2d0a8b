/*
 * Lists the hidden units as a two-level tree, categories at the top with their units beneath, and
 * records which units the user asks to show again. AddCategory fills the tree before the dialog is
 * shown; each item shows a caption and keeps its catalogue name in Qt::UserRole. Both buttons lead
 * into Restore, which expands a category into its units, appends each unit once to m_restored as a
 * (category, unit) pair and deletes its item. A category item is deleted once its last unit is
 * gone, and UpdateStatus then sets the buttons from what is left.
 */
#include "frm_hiddenunits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "help.h"
#include "listtree.h"

Tfrm_HiddenUnits::Tfrm_HiddenUnits(QWidget* owner) : Tfrm_Base(owner) {
    setObjectName(QStringLiteral("frm_HiddenUnits"));
    setWindowTitle(tr("Hidden Units"));

    lab_Hidden = new QLabel(tr("&Units hidden from the lists:"), bev_1);
    lab_Hidden->setObjectName(QStringLiteral("lab_Hidden"));
    list_Hidden = new TListTree(bev_1);
    list_Hidden->setObjectName(QStringLiteral("list_Hidden"));
    list_Hidden->setAccessibleName(tr("Units hidden from the lists"));
    list_Hidden->setHeaderHidden(true);
    list_Hidden->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_Hidden->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lab_Hidden->setBuddy(list_Hidden);

    cmd_Restore = new QPushButton(tr("&Show Again"), bev_1);
    cmd_Restore->setObjectName(QStringLiteral("cmd_Restore"));
    cmd_Restore->setAccessibleName(tr("Show Again"));
    // Not auto-default: with focus on it, Enter still goes to the dialog's default button instead
    // of showing units again.
    cmd_Restore->setAutoDefault(false);
    cmd_RestoreAll = new QPushButton(tr("Show &All Again"), bev_1);
    cmd_RestoreAll->setObjectName(QStringLiteral("cmd_RestoreAll"));
    cmd_RestoreAll->setAccessibleName(tr("Show All Again"));
    cmd_RestoreAll->setAutoDefault(false);

    Body->addWidget(lab_Hidden);
    auto* row = new QHBoxLayout;
    row->addWidget(list_Hidden, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmd_Restore);
    buttons->addWidget(cmd_RestoreAll);
    buttons->addStretch(1);
    row->addLayout(buttons);
    Body->addLayout(row, 1);

    connect(cmd_Restore, &QPushButton::clicked, this, &Tfrm_HiddenUnits::cmd_RestoreClick);
    connect(cmd_RestoreAll, &QPushButton::clicked, this, &Tfrm_HiddenUnits::cmd_RestoreAllClick);
    connect(list_Hidden, &QTreeWidget::itemSelectionChanged, this, &Tfrm_HiddenUnits::UpdateStatus);
    SetHelpContext(HelpContext::Favorites);
    SetDesignSize(380, 260);
}

namespace {

// Column 0 shows the caption; the catalogue name rides in Qt::UserRole, so Restore can report
// names rather than captions.
QTreeWidgetItem* Item(const Tfrm_HiddenUnits::TEntry& entry) {
    auto* item = new QTreeWidgetItem(QStringList{entry.caption});
    item->setData(0, Qt::UserRole, entry.name);
    return item;
}

QString NameOf(const QTreeWidgetItem* item) { return item->data(0, Qt::UserRole).toString(); }

} // namespace

void Tfrm_HiddenUnits::AddCategory(const TEntry& category, const QList<TEntry>& units) {
    QTreeWidgetItem* parent = Item(category);
    list_Hidden->addTopLevelItem(parent);
    // A category stands for all its hidden units: selecting it selects them.
    for (const TEntry& unit : units) parent->addChild(Item(unit));
    // Called after addTopLevelItem, once the item belongs to the tree.
    parent->setExpanded(true);
}

void Tfrm_HiddenUnits::UpdateStatus() {
    // Show Again needs a selection; Show All Again needs at least one category left, and Restore
    // deletes a category with its last unit.
    cmd_Restore->setEnabled(!list_Hidden->selectedItems().isEmpty());
    cmd_RestoreAll->setEnabled(list_Hidden->topLevelItemCount() > 0);
}

// Units are collected first and deleted afterwards, so no item of items is deleted while the list
// is still being read. Example: category A with units x and y, with both A and x selected, gives
// the units x and y once each, since contains keeps x from being added twice.
void Tfrm_HiddenUnits::Restore(const QList<QTreeWidgetItem*>& items) {
    QList<QTreeWidgetItem*> units;
    for (QTreeWidgetItem* item : items) {
        // An item with a parent is a unit; one without is a category and stands for all of its
        // children.
        if (item->parent()) {
            if (!units.contains(item)) units.append(item);
            continue;
        }
        for (int i = 0; i < item->childCount(); ++i)
            if (!units.contains(item->child(i))) units.append(item->child(i));
    }
    for (QTreeWidgetItem* unit : units) {
        QTreeWidgetItem* parent = unit->parent();
        // Both names are read before the delete, while the unit still has its parent.
        m_restored.append({NameOf(parent), NameOf(unit)});
        delete unit;
        // Deleting a unit takes it out of its category, so childCount drops; the category goes
        // only with its last unit, after every earlier unit of it has been handled.
        if (parent->childCount() == 0) delete parent;
    }
    UpdateStatus();
}

void Tfrm_HiddenUnits::cmd_RestoreClick() { Restore(list_Hidden->selectedItems()); }

// Passes every category; Restore expands each into its units, so every listed unit is shown again.
void Tfrm_HiddenUnits::cmd_RestoreAllClick() {
    QList<QTreeWidgetItem*> all;
    for (int i = 0; i < list_Hidden->topLevelItemCount(); ++i) all.append(list_Hidden->topLevelItem(i));
    Restore(all);
}
