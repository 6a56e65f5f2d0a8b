#pragma once
// Tfrm_CustUnits: the custom units of the category on display in the main window, with
// commands to add, modify and remove them. Every change goes to the catalogue at once.
#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frm_base.h"

class QComboBox;
class QLabel;
class QPushButton;

class QTreeWidget;

class Tfrm_CustUnits : public Tfrm_Base {
    Q_OBJECT
public:
    explicit Tfrm_CustUnits(QWidget* owner = nullptr);
    ~Tfrm_CustUnits() override;

    QLabel* lab_Name = nullptr;
    QComboBox* cmb_Categories = nullptr;
    QTreeWidget* list_CustUnits = nullptr;
    QPushButton* cmd_Add = nullptr;
    QPushButton* cmd_Modify = nullptr;
    QPushButton* cmd_Remove = nullptr;

    // What the dialog asks of the main window: show a category by name, and run the
    // customize-units command, which refills this dialog for the category on display.
    std::function<void(const std::string& name)> ChangeGroupsByName;
    std::function<void()> CustomizeUnits;

    // Fills the category selector with the tabs' categories (catalogue names), shown by the
    // names of the language in use and sorted by them, and selects current.
    void FillCategories(const QStringList& tabs, const QString& current);
    // Shows the custom units of the category at position c, or a disabled list when it
    // takes none.
    void ShowCategory(int32_t c);
    // Places the dialog below and right of another one, by the height of its title bar.
    void CascadeOver(const QWidget* dialog);

    // The definition of unit i of category c as shown: the position of the unit it is given
    // in, less one (-1 when the unit stands alone), how many of that unit one unit i equals,
    // and that unit's name.
    struct TDefinition {
        int32_t refIndex = -1;
        std::string value;
        std::string refName;
    };
    static TDefinition DetermineUnitConvertFactor(int32_t c, int32_t i);

    // Rewrites the "Value" column of every row.
    void UpdateStatus();

    void cmd_AddClick();
    void cmd_ModifyClick();
    void cmd_RemoveClick();
    void list_CustUnitsClick();
    void list_CustUnitsDblClick();
    void cmb_CategoriesChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateCategoriesDialog();
    void SelectRow(int row);

    std::optional<QPoint> m_cascade;
};

// The open Custom Units dialog; null while there is none.
extern Tfrm_CustUnits* frm_CustUnits;
