/*
 * Lists the custom categories of the global catalogue `Categories` in a two-column report (name
 * and unit count), and adds, renames and removes them in the catalogue and in the main window's
 * tabs. Selection drives everything. `list_CustCatsClick` tells the main window which category to
 * show, enables the per-row commands and refreshes the counts through `UpdateStatus`. Each command
 * edits the list with its signals blocked and then calls `list_CustCatsClick` once itself. Rows
 * are matched to catalogue entries by their name text, so the name column is the only link between
 * the two.
 */
#include "frm_custcats.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalog.h"
#include "frm_addcustcat.h"
#include "help.h"
#include "modal.h"
#include "names.h"
#include "listdialog.h"
#include "view.h"

// Cleared by the destructor only while it still points at the object being destroyed, so a newer
// dialog's pointer is not lost.
Tfrm_CustCats* frm_CustCats = nullptr;

namespace {

// Converts catalogue text with `QString::fromStdString`, which reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

Tfrm_CustCats::Tfrm_CustCats(QWidget* owner) : Tfrm_Base(owner) {
    setObjectName(QStringLiteral("frm_CustCats"));
    setWindowTitle(tr("Custom Categories"));

    lab_Name = new QLabel(tr("Custom &Categories:"), bev_1);
    lab_Name->setObjectName(QStringLiteral("lab_Name"));
    lab_Name->setAccessibleName(tr("Custom Categories:"));
    Body->addWidget(lab_Name);

    list_CustCats = MakeReportList(bev_1, {tr("Name"), tr("# Units")}, {175, 75});
    list_CustCats->setObjectName(QStringLiteral("list_CustCats"));
    list_CustCats->setAccessibleName(tr("Custom categories"));
    lab_Name->setBuddy(list_CustCats);
    cmd_Add = MakeCommandButton(bev_1, "cmd_Add", tr("&Add..."));
    cmd_Modify = MakeCommandButton(bev_1, "cmd_Modify", tr("Re&name..."));
    cmd_Remove = MakeCommandButton(bev_1, "cmd_Remove", tr("&Remove"));
    cmd_Units = MakeCommandButton(bev_1, "cmd_Units", tr("&Units..."));
    // These act on the selected row, so they stay disabled until `list_CustCatsClick` sees a
    // selection.
    for (QPushButton* b : {cmd_Modify, cmd_Remove, cmd_Units}) b->setEnabled(false);
    LayOutListDialog(*this, list_CustCats, {cmd_Add, cmd_Modify, cmd_Remove, cmd_Units});
    SetHelpContext(HelpContext::CustomCategories);

    connect(list_CustCats, &QTreeWidget::itemSelectionChanged, this, &Tfrm_CustCats::list_CustCatsClick);
    // Both list commands go through the buttons' `click()`, which does nothing on a disabled
    // button. A double click on an empty selection therefore falls through to Add, and the other
    // command is ignored without a selection.
    AttachListCommands(
        list_CustCats, [this] { list_CustCatsDblClick(); }, [this] { cmd_Remove->click(); });
    connect(cmd_Add, &QPushButton::clicked, this, &Tfrm_CustCats::cmd_AddClick);
    connect(cmd_Modify, &QPushButton::clicked, this, &Tfrm_CustCats::cmd_ModifyClick);
    connect(cmd_Remove, &QPushButton::clicked, this, &Tfrm_CustCats::cmd_RemoveClick);
    connect(cmd_Units, &QPushButton::clicked, this, &Tfrm_CustCats::cmd_UnitsClick);
    SetTabChain(*this, {list_CustCats, cmd_Add, cmd_Modify, cmd_Remove, cmd_Units});
    SetDesignSize(402, 234);
}

void Tfrm_CustCats::showEvent(QShowEvent* event) {
    Tfrm_Base::showEvent(event);
    // Runs after the base class has placed focus on the first tab-order control, and overrides it
    // so the list always opens focused.
    list_CustCats->setFocus();
}

Tfrm_CustCats::~Tfrm_CustCats() {
    if (frm_CustCats == this) frm_CustCats = nullptr;
}

void Tfrm_CustCats::FillList() {
    // Blocked so that clearing fires no `itemSelectionChanged`; otherwise `list_CustCatsClick`
    // would send an empty name to the main window. Positions run from 1 to `count`, and only the
    // name column is filled here.
    const QSignalBlocker block(list_CustCats);
    list_CustCats->clear();
    if (!Categories) return;
    for (int32_t i = 1; i <= Categories->count; ++i)
        if (Categories->Category(i).custom)
            list_CustCats->addTopLevelItem(new QTreeWidgetItem(QStringList{Q(Categories->Category(i).name)}));
}

void Tfrm_CustCats::UpdateStatus() {
    if (!Categories) return;
    for (int row = 0; row < list_CustCats->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_CustCats->topLevelItem(row);
        // A row whose name is no longer found (`pos` not above 0) keeps its old count text.
        const int32_t pos = Categories->GetCatPos(item->text(0).toStdString());
        if (pos > 0) item->setText(1, QString::number(Categories->Category(pos).count));
    }
}

void Tfrm_CustCats::list_CustCatsClick() {
    const QTreeWidgetItem* row = SelectedItem(list_CustCats);
    // With no selection an empty name is sent, which the main window treats as its first tab.
    if (ChangeGroupsByName) ChangeGroupsByName(row ? row->text(0).toStdString() : std::string());
    for (QPushButton* b : {cmd_Modify, cmd_Remove, cmd_Units}) b->setEnabled(row != nullptr);
    UpdateStatus();
}

void Tfrm_CustCats::list_CustCatsDblClick() {
    if (cmd_Units->isEnabled())
        cmd_Units->click();
    else
        cmd_Add->click();
}

void Tfrm_CustCats::cmd_AddClick() {
    if (!Categories) return;
    // The catalogue's `Add` returns the new position, or throws `ECatalogError`, which is reported
    // before returning with nothing changed. The row is inserted and selected with signals
    // blocked, then one explicit click updates the main window, the buttons and the counts.
    Tfrm_AddCustCat d(this);
    if (ExecModal(d) != QDialog::Accepted) return;
    int32_t pos = -1;
    try {
        pos = Categories->Add(d.txt_Name->text().toStdString());
    } catch (const ECatalogError& e) {
        ReportCatalogError(e);
        return;
    }
    // The reference is taken only after `Add`, since `Add` may change the catalogue.
    TUnits& cat = Categories->Category(pos);
    cat.custom = true;
    // The row shows the name as stored in the catalogue, not the typed text.
    auto* item = new QTreeWidgetItem(QStringList{Q(cat.name)});
    {
        const QSignalBlocker block(list_CustCats);
        list_CustCats->addTopLevelItem(item);
        list_CustCats->setCurrentItem(item);
        list_CustCats->scrollToItem(item);
    }
    list_CustCatsClick();
}

void Tfrm_CustCats::cmd_ModifyClick() {
    QTreeWidgetItem* row = SelectedItem(list_CustCats);
    // Renaming needs both the catalogue entry and a main-window tab with the old name. If either
    // is missing, the method returns before any dialog opens.
    if (!Categories || !MainView || !row) return;
    const std::string oldName = row->text(0).toStdString();
    const int32_t pos = Categories->GetCatPos(oldName);
    int tab = -1;
    for (int i = 0; i < MainView->TabCount() && tab < 0; ++i)
        if (MainView->TabText(i) == oldName) tab = i;
    if (pos < 0 || tab < 0) return;

    Tfrm_AddCustCat d(this);
    d.setWindowTitle(tr("Rename Custom Category"));
    d.Mode = Tfrm_AddCustCat::TMode::Rename;
    d.OldName = Categories->Category(pos).name;
    d.txt_Name->setText(Q(d.OldName));
    if (ExecModal(d) != QDialog::Accepted) return;

    // The new name goes to three places: the category record, the row and `allcats`. `allcats` is
    // indexed from 0 while positions start at 1, so position 3 is written at `allcats[2]`.
    const TString50 name = ToString50(d.txt_Name->text().toStdString());
    TUnits& cat = Categories->Category(pos);
    cat.name = name;
    row->setText(0, Q(name));
    Categories->allcats[static_cast<std::size_t>(pos - 1)] = name;
    // The tab keeps its place, even among tabs sorted by name.
    std::vector<std::string> tabs;
    // Only the renamed tab's text is replaced, so the order of all tabs stays as it was.
    for (int i = 0; i < MainView->TabCount(); ++i) tabs.push_back(i == tab ? name : MainView->TabText(i));
    MainView->SetTabTexts(tabs);
    MainView->FixCatSelectWidth();
    cat.Refresh();
    // Resends the new name of the still-selected row to the main window and refreshes the counts.
    list_CustCatsClick();
}

void Tfrm_CustCats::cmd_RemoveClick() {
    QTreeWidgetItem* row = SelectedItem(list_CustCats);
    if (!Categories || !row) return;
    const int32_t pos = Categories->GetCatPos(row->text(0).toStdString());
    if (pos < 0) return;
    if (!AskYesNo(this, tr("Are you sure you want to remove the selected category and all of its units?")))
        return;
    try {
        // `Remove` may throw `ECatalogError`; the dialog then reports it and leaves the row in
        // place.
        Categories->Remove(pos);
    } catch (const ECatalogError& e) {
        ReportCatalogError(e);
        return;
    }
    {
        const QSignalBlocker block(list_CustCats);
        // Deleting the item takes it out of the tree. Signals stay blocked until the selection is
        // cleared, so that only the explicit click below runs, with no selection: the buttons are
        // disabled and an empty name is sent.
        delete row;
        list_CustCats->clearSelection();
    }
    list_CustCatsClick();
}

void Tfrm_CustCats::cmd_UnitsClick() {
    // Does nothing when the main window has set no handler.
    if (CustomizeUnits) CustomizeUnits();
}
