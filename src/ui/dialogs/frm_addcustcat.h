#pragma once
// Tfrm_AddCustCat: asks for the name of a new custom category, or a new name for one.
#include <string>

#include "frm_base.h"

class QLabel;
class QLineEdit;

class Tfrm_AddCustCat : public Tfrm_Base {
    Q_OBJECT
public:
    enum class TMode { Add, Rename };

    explicit Tfrm_AddCustCat(QWidget* owner = nullptr);

    QLabel* lab_Name = nullptr;
    QLineEdit* txt_Name = nullptr;

    // Rename mode accepts the category's own name (OldName) in any letter case.
    TMode Mode = TMode::Add;
    std::string OldName;

    // Enables OK when the name is not empty.
    void IsOk();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmd_OKClick();
};
