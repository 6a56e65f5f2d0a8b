/*
 * Asks for a custom unit's name and what one of it equals in a unit of the same category. cat is
 * held by reference, so it must outlive the dialog. SetMode switches between base-unit input (a
 * name only) and add or modify input, and IsOk keeps OK in step with the fields. cmd_OKClick
 * checks the name, the base unit and the value in that order. It refuses the first failure with a
 * message and focus on that field; on success it stores Factor() and accepts.
 */
#include "frm_addcustunit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "catalog.h"
#include "displaynames.h"
#include "help.h"
#include "inputfilter.h"
#include "modal.h"
#include "names.h"
#include "numbers.h"
#include "parser.h"
#include "listdialog.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

Tfrm_AddCustUnit::Tfrm_AddCustUnit(const TUnits& cat, QWidget* owner) : Tfrm_Base(owner), m_cat(cat) {
    setObjectName(QStringLiteral("frm_AddCustUnit"));
    setWindowTitle(tr("Add Custom Unit"));

    auto* grid = new QGridLayout;
    lab_Name = new QLabel(tr("&Name of Unit:"), bev_1);
    lab_Name->setObjectName(QStringLiteral("lab_Name"));
    lab_Name->setAccessibleName(tr("Name of Unit:"));
    txt_Name = new QLineEdit(bev_1);
    txt_Name->setObjectName(QStringLiteral("txt_Name"));
    txt_Name->setAccessibleName(tr("Name of Unit"));
    txt_Name->setMaxLength(NameLimit);
    lab_Name->setBuddy(txt_Name);

    lab_Value = new QLabel(tr("&One of These Units is Equal To:"), bev_1);
    lab_Value->setObjectName(QStringLiteral("lab_Value"));
    lab_Value->setAccessibleName(tr("One of These Units is Equal To:"));
    txt_Val = new QLineEdit(bev_1);
    txt_Val->setObjectName(QStringLiteral("txt_Val"));
    txt_Val->setAccessibleName(tr("One of These Units is Equal To"));
    lab_Value->setBuddy(txt_Val);
    // The value field takes what the input field of the main window takes.
    txt_Val->installEventFilter(new TInputFilter([] { return false; },
                                                 [] { return Q(NumberSeparators.decimal); }, txt_Val));

    cmb_Unit = new QComboBox(bev_1);
    cmb_Unit->setObjectName(QStringLiteral("cmb_Unit"));
    cmb_Unit->setAccessibleName(tr("Unit the value is given in"));
    // Shown by the names of the language in use; the catalogue's name is what is stored.
    for (int32_t i = 1; i <= cat.count; ++i) cmb_Unit->addItem(UnitCaption(cat, i), Q(cat.Unit(i).name));
    // Combo item i holds unit i+1 of cat, which is numbered from 1; cmd_OKClick relies on this to
    // read the chosen unit's factor. An empty category leaves no selection, so OK stays disabled
    // outside base-unit mode.
    cmb_Unit->setCurrentIndex(cmb_Unit->count() > 0 ? 0 : -1);

    grid->addWidget(lab_Name, 0, 0, 1, 2);
    grid->addWidget(txt_Name, 1, 0, 1, 2);
    grid->addWidget(lab_Value, 2, 0, 1, 2);
    grid->addWidget(txt_Val, 3, 0);
    grid->addWidget(cmb_Unit, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    Body->addLayout(grid);
    Body->addStretch(1);

    SetOkClosesDialog(false);
    SetHelpContext(HelpContext::CustomUnits);
    cmd_OK->setEnabled(false);
    connect(this, &Tfrm_Base::OkClicked, this, &Tfrm_AddCustUnit::cmd_OKClick);
    connect(txt_Name, &QLineEdit::textChanged, this, &Tfrm_AddCustUnit::IsOk);
    connect(txt_Val, &QLineEdit::textChanged, this, &Tfrm_AddCustUnit::IsOk);
    connect(cmb_Unit, &QComboBox::currentIndexChanged, this, &Tfrm_AddCustUnit::IsOk);
    SetTabChain(*this, {txt_Name, txt_Val, cmb_Unit});
    SetDesignSize(354, 165);
}

void Tfrm_AddCustUnit::SetMode(TMode mode) {
    m_mode = mode;
    const bool base = mode == TMode::BaseUnit;
    if (base) txt_Val->setText(tr("(Base Unit)"));
    txt_Val->setEnabled(!base);
    cmb_Unit->setEnabled(!base);
    PaintAsButtonFace(txt_Val, base);
    PaintAsButtonFace(cmb_Unit, base);
    // Re-evaluated at once, so OK matches the new mode's rules without waiting for an edit.
    IsOk();
}

void Tfrm_AddCustUnit::IsOk() {
    const bool named = !txt_Name->text().trimmed().isEmpty();
    // In base-unit mode only the trimmed name counts. Otherwise the value must also be non-empty
    // (untrimmed) and a unit chosen.
    if (m_mode == TMode::BaseUnit)
        cmd_OK->setEnabled(named);
    else
        cmd_OK->setEnabled(named && !txt_Val->text().isEmpty() && cmb_Unit->currentIndex() >= 0);
}

std::string Tfrm_AddCustUnit::BasedOn() const { return cmb_Unit->currentData().toString().toStdString(); }

void Tfrm_AddCustUnit::showEvent(QShowEvent* event) {
    Tfrm_Base::showEvent(event);
    txt_Name->setFocus();
}

void Tfrm_AddCustUnit::Refuse(const QString& text, QWidget* focus) {
    ShowInformation(this, text);
    focus->setFocus();
}

void Tfrm_AddCustUnit::cmd_OKClick() {
    txt_Name->setText(txt_Name->text().trimmed());
    // A base unit needs no value, so it is accepted on its trimmed name with no uniqueness check.
    if (m_mode == TMode::BaseUnit) {
        accept();
        return;
    }
    const TString50 name = ToString50(txt_Name->text().toStdString());
    const bool itself = m_mode == TMode::Modify && SameName(name, OldName);
    // A built-in unit's name in the display language is taken as its English one is.
    const bool shown = IsBuiltinUnitCaption(m_cat, QString::fromStdString(name));
    // The name is compared with each unit's catalogue name in the combo. In modify mode, keeping
    // OldName skips the check, since the unit itself is in the list. A built-in caption is refused
    // whenever the category has any unit.
    for (int i = 0; i < cmb_Unit->count() && !itself; ++i)
        if (shown || SameName(name, cmb_Unit->itemData(i).toString().toStdString())) {
            Refuse(tr("The unit name you have chosen already belongs to another unit in this "
                      "category.  You must choose a unique name for this unit."),
                   txt_Name);
            return;
        }
    // A modified unit based on its own old name would be defined through itself.
    if (m_mode == TMode::Modify && SameName(BasedOn(), OldName)) {
        Refuse(tr("You cannot base a unit's value on itself.  You must choose a different unit."), cmb_Unit);
        return;
    }
    // A value that evaluates to no finite number, or one that leaves the new unit without a
    // finite factor, would break every conversion with the unit.
    const QString invalid = tr("The value you have entered for this unit is not a valid number or "
                               "expression.");
    Extended value = 0;
    if (!EvaluateExpression(txt_Val->text().toStdString(), value)) {
        Refuse(invalid, txt_Val);
        return;
    }
    // Zero is refused before the division below, which would otherwise divide by it.
    if (value == 0) {
        Refuse(tr("The value for a unit cannot be zero."), txt_Val);
        return;
    }
    // One new unit equals value chosen units, and one base unit is factor chosen units, so one
    // base unit is factor/value new units. For example, a chosen factor of 100 and a value of 2.54
    // give 39.37.
    const Extended factor = m_cat.Unit(cmb_Unit->currentIndex() + 1).factor / value;
    // A tiny value can overflow the quotient to infinity, and a huge one can underflow it to 0;
    // either is refused as invalid.
    if (!std::isfinite(factor) || factor == 0) {
        Refuse(invalid, txt_Val);
        return;
    }
    // Stored only on success, so Factor() stays 0 after any refusal.
    m_factor = factor;
    accept();
}
