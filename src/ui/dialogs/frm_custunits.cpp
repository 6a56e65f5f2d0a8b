/*
 * Edits the custom units of the catalogue's active category (`Categories->activecat`). The main
 * window fills it through `FillCategories` and `ShowCategory`. Picking a category in the combo box
 * calls back `ChangeGroupsByName` and `CustomizeUnits` instead of filling the list itself. Rows
 * hold only unit names. `UpdateStatus` computes the Value column from
 * `DetermineUnitConvertFactor`, and `list_CustUnitsClick` calls it after every list change; list
 * edits run under a `QSignalBlocker` so each change triggers one refresh. Adding or removing a
 * unit also refreshes an open Custom Categories dialog's unit counts. `CascadeOver` stores a
 * position that the next `showEvent` applies once.
 */
#include "frm_custunits.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

#include "catalog.h"
#include "config.h"
#include "displaynames.h"
#include "frm_addcustunit.h"
#include "frm_custcats.h"
#include "help.h"
#include "modal.h"
#include "names.h"
#include "numbers.h"
#include "listdialog.h"
#include "view.h"

Tfrm_CustUnits* frm_CustUnits = nullptr;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Null when there is no catalogue or `activecat` lies outside `1..count`; every command checks for
// that before acting.
TUnits* ActiveCategory() {
    if (!Categories || Categories->activecat < 1 || Categories->activecat > Categories->count) return nullptr;
    return &Categories->Category(Categories->activecat);
}

} // namespace

Tfrm_CustUnits::Tfrm_CustUnits(QWidget* owner) : Tfrm_Base(owner) {
    setObjectName(QStringLiteral("frm_CustUnits"));
    setWindowTitle(tr("Custom Units"));

    auto* top = new QHBoxLayout;
    lab_Name = new QLabel(tr("Custom &Units In:"), bev_1);
    lab_Name->setObjectName(QStringLiteral("lab_Name"));
    lab_Name->setAccessibleName(tr("Custom Units In:"));
    cmb_Categories = new QComboBox(bev_1);
    cmb_Categories->setObjectName(QStringLiteral("cmb_Categories"));
    cmb_Categories->setAccessibleName(tr("Custom Units In"));
    // Every category's name shows whole, also the long ones of other languages.
    cmb_Categories->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lab_Name->setBuddy(cmb_Categories);
    top->addWidget(lab_Name);
    top->addWidget(cmb_Categories, 1);
    Body->addLayout(top);

    list_CustUnits = MakeReportList(bev_1, {tr("Name"), tr("Value")}, {125, 125});
    list_CustUnits->setObjectName(QStringLiteral("list_CustUnits"));
    list_CustUnits->setAccessibleName(tr("Custom units"));
    cmd_Add = MakeCommandButton(bev_1, "cmd_Add", tr("&Add..."));
    cmd_Modify = MakeCommandButton(bev_1, "cmd_Modify", tr("&Modify..."));
    cmd_Remove = MakeCommandButton(bev_1, "cmd_Remove", tr("&Remove"));
    cmd_Modify->setEnabled(false);
    cmd_Remove->setEnabled(false);
    LayOutListDialog(*this, list_CustUnits, {cmd_Add, cmd_Modify, cmd_Remove});
    SetHelpContext(HelpContext::CustomUnits);

    // `activated` fires only on a user's choice, so `setCurrentIndex` in `FillCategories` does not
    // trigger a category change.
    connect(cmb_Categories, &QComboBox::activated, this, &Tfrm_CustUnits::cmb_CategoriesChange);
    connect(list_CustUnits, &QTreeWidget::itemSelectionChanged, this, &Tfrm_CustUnits::list_CustUnitsClick);
    AttachListCommands(
        list_CustUnits, [this] { list_CustUnitsDblClick(); }, [this] { cmd_Remove->click(); });
    connect(cmd_Add, &QPushButton::clicked, this, &Tfrm_CustUnits::cmd_AddClick);
    connect(cmd_Modify, &QPushButton::clicked, this, &Tfrm_CustUnits::cmd_ModifyClick);
    connect(cmd_Remove, &QPushButton::clicked, this, &Tfrm_CustUnits::cmd_RemoveClick);
    SetTabChain(*this, {cmb_Categories, list_CustUnits, cmd_Add, cmd_Modify, cmd_Remove});
    SetDesignSize(402, 218);
}

Tfrm_CustUnits::~Tfrm_CustUnits() {
    if (frm_CustUnits == this) frm_CustUnits = nullptr;
}

void Tfrm_CustUnits::FillCategories(const QStringList& tabs, const QString& current) {
    QStringList names = tabs;
    // A stable sort keeps names that compare equal in their tab order. The main window's
    // comparison is used when it exists; otherwise a locale-aware one is used.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return MainView ? MainView->CompareText(a.toStdString(), b.toStdString()) < 0
                        : a.localeAwareCompare(b) < 0;
    });
    const QSignalBlocker block(cmb_Categories);
    cmb_Categories->clear();
    // The shown text is the translated caption, and the catalogue name is kept as item data for
    // `cmb_CategoriesChange`.
    for (const QString& name : names) cmb_Categories->addItem(CategoryCaption(name), name);
    // `current` is matched against catalogue names; if it is absent, `indexOf` gives -1 and
    // nothing is selected.
    cmb_Categories->setCurrentIndex(static_cast<int>(names.indexOf(current)));
    cmb_Categories->setMinimumWidth(cmb_Categories->sizeHint().width());
}

void Tfrm_CustUnits::ShowCategory(int32_t c) {
    {
        const QSignalBlocker block(list_CustUnits);
        list_CustUnits->clear();
    }
    // A category takes custom units only if `c` is a valid position (`1..count`) and the category
    // is not readonly; otherwise the list stays empty and disabled.
    const bool customizable = Categories && c >= 1 && c <= Categories->count && !Categories->Category(c).readonly;
    cmd_Add->setEnabled(customizable);
    SetListEnabled(list_CustUnits, customizable);
    if (customizable) {
        const TUnits& cat = Categories->Category(c);
        const QSignalBlocker block(list_CustUnits);
        for (int32_t i = 1; i <= cat.count; ++i)
            if (cat.Unit(i).custom) list_CustUnits->addTopLevelItem(new QTreeWidgetItem(QStringList{Q(cat.Unit(i).name)}));
    }
    // Updates the buttons and the Value column. `UpdateStatus` reads the active category, not `c`.
    list_CustUnitsClick();
}

void Tfrm_CustUnits::CascadeOver(const QWidget* dialog) {
    // One title bar and one frame thickness, as the window manager draws them around the
    // dialog; where it draws no title bar, the style's.
    const QRect frame = dialog->frameGeometry();
    const QRect client = dialog->geometry();
    const int side = client.left() - frame.left();
    const int top = client.top() - frame.top();
    // Example: with frame origin (100,100) and client origin (108,131), `side` is 8 and `top` is
    // 31, so the offset is 31 and the dialog is placed at (131,131). When `top` is not above
    // `side`, the style's title bar height is added to `side`.
    const int offset = top > side ? top : side + style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
    m_cascade = frame.topLeft() + QPoint(offset, offset);
}

void Tfrm_CustUnits::showEvent(QShowEvent* event) {
    Tfrm_Base::showEvent(event);
    // Unlike the base class's one-time resize, this resize runs on every show.
    resize(size().expandedTo(minimumSizeHint()));
    if (list_CustUnits->isEnabled())
        list_CustUnits->setFocus();
    else
        cmb_Categories->setFocus();
    // The cascade position overrides the base class's centring and is cleared, so later shows fall
    // back to where the dialog was left.
    if (m_cascade) move(*m_cascade);
    m_cascade.reset();
}

// Static and reads the global `Categories` without a null check, so `c` must be a valid position.
// With at most one unit, `refIndex` stays -1 and the unit shows as the base unit.
Tfrm_CustUnits::TDefinition Tfrm_CustUnits::DetermineUnitConvertFactor(int32_t c, int32_t i) {
    TDefinition d;
    const TUnits& cat = Categories->Category(c);
    if (cat.count <= 1) return d;
    const int32_t base = cat.GetBaseUnitPos();
    int32_t r = cat.GetUnitPos(cat.Unit(i).based);
    // The reference is the unit named in `based`. If no such unit exists, it is the base unit,
    // unless there is none or `i` is itself the base; then it is unit 1, or unit 2 when `i` is 1.
    if (r < 0) r = (base < 0 || i == base) ? (i == 1 ? 2 : 1) : base;
    d.refIndex = r - 1;
    d.refName = cat.Unit(r).name;
    // A factor of 0 can only come from a hand-edited settings file; it shows no value.
    const Extended value = cat.Unit(r).factor / cat.Unit(i).factor;
    if (std::isfinite(value)) d.value = FactorToText(value, NumberSeparators.decimal);
    return d;
}

void Tfrm_CustUnits::UpdateStatus() {
    const TUnits* cat = ActiveCategory();
    if (!cat) return;
    for (int row = 0; row < list_CustUnits->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_CustUnits->topLevelItem(row);
        const int32_t pos = cat->GetUnitPos(item->text(0).toStdString());
        if (pos < 0) continue;
        const TDefinition d = DetermineUnitConvertFactor(cat->index, pos);
        // `refIndex + 1` turns the stored index back into a position, e.g. "0.001 " followed by
        // the caption of the reference unit.
        item->setText(1, d.refIndex < 0 ? tr("(Base Unit)") : Q(d.value) + QLatin1Char(' ') + UnitCaption(*cat, d.refIndex + 1));
    }
}

void Tfrm_CustUnits::SelectRow(int row) {
    // Blocked so selecting fires no click; callers run `list_CustUnitsClick` themselves.
    const QSignalBlocker block(list_CustUnits);
    QTreeWidgetItem* item = list_CustUnits->topLevelItem(row);
    list_CustUnits->setCurrentItem(item);
    list_CustUnits->scrollToItem(item);
}

void Tfrm_CustUnits::UpdateCategoriesDialog() {
    // Keeps the other dialog's "# Units" column in step with the additions and removals made here.
    if (frm_CustCats) frm_CustCats->UpdateStatus();
}

void Tfrm_CustUnits::cmd_AddClick() {
    TUnits* cat = ActiveCategory();
    if (!cat) return;
    Tfrm_AddCustUnit d(*cat, this);
    // In an empty category the first unit must be the base unit, so the dialog is switched to that
    // mode before it opens.
    if (cat->count == 0) {
        d.SetMode(Tfrm_AddCustUnit::TMode::BaseUnit);
        ShowInformation(this, tr("You are about to add the first unit for this category.  Please "
                                 "specify a name for this base unit, but not the value."));
    }
    d.IsOk();
    if (ExecModal(d) == QDialog::Accepted) {
        const bool base = d.Mode() == Tfrm_AddCustUnit::TMode::BaseUnit;
        int32_t pos = -1;
        try {
            // A base unit gets factor 1 and no `based` name. If `Add` throws, `pos` stays -1,
            // nothing is added, and the categories dialog is still refreshed below.
            pos = cat->Add(d.txt_Name->text().toStdString(), "", base ? 1.0L : d.Factor());
        } catch (const ECatalogError& e) {
            ReportCatalogError(e);
        }
        if (pos > 0) {
            TUnitRec& unit = cat->Unit(pos);
            unit.based = base ? std::string() : ToString50(d.BasedOn());
            unit.custom = true;
            list_CustUnits->addTopLevelItem(new QTreeWidgetItem(QStringList{Q(unit.name)}));
            SelectRow(list_CustUnits->topLevelItemCount() - 1);
            cat->Refresh();
            list_CustUnitsClick();
        }
    }
    UpdateCategoriesDialog();
}

void Tfrm_CustUnits::cmd_ModifyClick() {
    TUnits* cat = ActiveCategory();
    QTreeWidgetItem* row = SelectedItem(list_CustUnits);
    if (!cat || !row) return;
    const int32_t pos = cat->GetUnitPos(row->text(0).toStdString());
    if (pos < 0) return;

    Tfrm_AddCustUnit d(*cat, this);
    d.setWindowTitle(tr("Modify Custom Unit"));
    d.SetMode(Tfrm_AddCustUnit::TMode::Modify);
    d.OldName = cat->Unit(pos).name;
    d.txt_Name->setText(Q(d.OldName));
    // The dialog is prefilled with the shown definition. The unit combo index is set to
    // `refIndex`, the reference unit's position less one.
    const TDefinition def = DetermineUnitConvertFactor(cat->index, pos);
    if (def.refIndex < 0) {
        d.SetMode(Tfrm_AddCustUnit::TMode::BaseUnit);
    } else {
        d.cmb_Unit->setCurrentIndex(def.refIndex);
        d.txt_Val->setText(Q(def.value));
    }
    const QString shownValue = d.txt_Val->text();
    d.IsOk();
    if (ExecModal(d) != QDialog::Accepted) return;

    TUnitRec& unit = cat->Unit(pos);
    const std::string oldName = unit.name;
    const TString50 newName = ToString50(d.txt_Name->text().toStdString());
    unit.name = newName;
    if (d.Mode() == Tfrm_AddCustUnit::TMode::BaseUnit) {
        unit.factor = 1.0L;
        unit.based.clear();
    } else {
        // The value text holds only 15 digits: confirmed unchanged, the factor stays exact.
        if (d.txt_Val->text() != shownValue || d.cmb_Unit->currentIndex() != def.refIndex) unit.factor = d.Factor();
        unit.based = ToString50(d.BasedOn());
    }
    // A rename is carried over to every other custom unit defined in terms of the old name.
    if (newName != oldName)
        for (int32_t k = 1; k <= cat->count; ++k) {
            TUnitRec& other = cat->Unit(k);
            if (k != pos && other.custom && other.based == oldName) other.based = newName;
        }
    row->setText(0, Q(newName));
    // `allunits` is indexed from 0, so position `pos` is written at `pos - 1`.
    cat->allunits[static_cast<std::size_t>(pos - 1)] = newName;
    // Sorting may move units to other positions. Rows are matched by name, so the list click below
    // still finds them.
    if (Config && Config->SortUnits) cat->SortMe(true);
    list_CustUnitsClick();
    cat->Refresh();
}

void Tfrm_CustUnits::cmd_RemoveClick() {
    TUnits* cat = ActiveCategory();
    QTreeWidgetItem* row = SelectedItem(list_CustUnits);
    if (!cat || !row) return;
    const int32_t pos = cat->GetUnitPos(row->text(0).toStdString());
    if (pos < 0) return;
    if (!AskYesNo(this, tr("Are you sure you want to remove the selected unit?"))) return;
    try {
        // `Remove` may throw `ECatalogError`; the method then reports it and leaves the list as it
        // was.
        cat->Remove(pos);
    } catch (const ECatalogError& e) {
        ReportCatalogError(e);
        return;
    }
    cat->Refresh();
    {
        const QSignalBlocker block(list_CustUnits);
        // Deleted with signals blocked; the single explicit click afterwards disables Modify and
        // Remove and rewrites the Value column.
        delete row;
        list_CustUnits->clearSelection();
    }
    list_CustUnitsClick();
    UpdateCategoriesDialog();
}

void Tfrm_CustUnits::list_CustUnitsClick() {
    const bool selected = !list_CustUnits->selectedItems().isEmpty();
    cmd_Modify->setEnabled(selected);
    cmd_Remove->setEnabled(selected);
    UpdateStatus();
}

void Tfrm_CustUnits::list_CustUnitsDblClick() {
    // A double click edits the selected unit, or adds one when none is selected.
    if (cmd_Modify->isEnabled())
        cmd_Modify->click();
    else
        cmd_Add->click();
}

void Tfrm_CustUnits::cmb_CategoriesChange() {
    // Sends the catalogue name kept as item data, not the translated caption.
    if (ChangeGroupsByName) ChangeGroupsByName(cmb_Categories->currentData().toString().toStdString());
    {
        const QSignalBlocker block(list_CustUnits);
        // The list stays empty unless `CustomizeUnits` refills it for the category now on display.
        list_CustUnits->clear();
    }
    list_CustUnitsClick();
    if (CustomizeUnits) CustomizeUnits();
}
