#pragma once
// Tfrm_AddCustUnit: the name of one custom unit and what one of it equals in another unit of
// the same category. It checks the input; the opener changes the catalogue.
#include <cstdint>
#include <string>

#include "extended.h"
#include "frm_base.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TUnits;

class Tfrm_AddCustUnit : public Tfrm_Base {
    Q_OBJECT
public:
    enum class TMode {
        Add,      // a new unit relative to an existing one
        Modify,   // an existing custom unit, named OldName
        BaseUnit, // a name only: the first or the only unit of its category
    };

    // cmb_Unit is filled with the units of cat by their shown names, the first one selected.
    explicit Tfrm_AddCustUnit(const TUnits& cat, QWidget* owner = nullptr);

    QLabel* lab_Name = nullptr;
    QLineEdit* txt_Name = nullptr;
    QLabel* lab_Value = nullptr;
    QLineEdit* txt_Val = nullptr;
    QComboBox* cmb_Unit = nullptr;

    TMode Mode() const { return m_mode; }
    // Base-unit mode disables the value and the unit and shows "(Base Unit)" as the value.
    void SetMode(TMode mode);
    // The unit's name before the change, in modify mode.
    std::string OldName;

    // The catalogue's name of the unit chosen in cmb_Unit, which the new unit is based on.
    std::string BasedOn() const;

    // Enables OK when the input is complete.
    void IsOk();

    // After OK outside base-unit mode: how many of the new unit make one base unit, from the
    // value and the factor of the unit chosen in cmb_Unit.
    Extended Factor() const { return m_factor; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmd_OKClick();
    void Refuse(const QString& text, QWidget* focus);

    const TUnits& m_cat;
    TMode m_mode = TMode::Add;
    Extended m_factor = 0;
};
