#pragma once
// Tfrm_CustCats: the custom categories with their unit counts, and commands to add, rename
// and remove them and to open the custom units of one. Every change goes to the catalogue
// and the main window's tabs at once.
#include <functional>
#include <string>

#include "frm_base.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class Tfrm_CustCats : public Tfrm_Base {
    Q_OBJECT
public:
    explicit Tfrm_CustCats(QWidget* owner = nullptr);
    ~Tfrm_CustCats() override;

    QLabel* lab_Name = nullptr;
    QTreeWidget* list_CustCats = nullptr;
    QPushButton* cmd_Add = nullptr;
    QPushButton* cmd_Modify = nullptr;
    QPushButton* cmd_Remove = nullptr;
    QPushButton* cmd_Units = nullptr;

    // What the dialog asks of the main window: show a category by name (the first tab for an
    // unknown or empty name), and run the customize-units command.
    std::function<void(const std::string& name)> ChangeGroupsByName;
    std::function<void()> CustomizeUnits;

    // One row per custom category, in catalogue order.
    void FillList();
    // Writes every row's "# Units".
    void UpdateStatus();

    void cmd_AddClick();
    void cmd_ModifyClick();
    void cmd_RemoveClick();
    void cmd_UnitsClick();
    void list_CustCatsClick();
    void list_CustCatsDblClick();

protected:
    void showEvent(QShowEvent* event) override;
};

// The open Custom Categories dialog; null while there is none.
extern Tfrm_CustCats* frm_CustCats;
