/*
 * Asks for a category name. IsOk enables OK whenever the trimmed name is not empty. Pressing OK
 * runs cmd_OKClick, which trims the field, refuses a name that clashes with an existing category
 * and accepts otherwise. The caller reads the result from txt_Name.
 */
#include "frm_addcustcat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalog.h"
#include "displaynames.h"
#include "help.h"
#include "listdialog.h"
#include "modal.h"
#include "names.h"

Tfrm_AddCustCat::Tfrm_AddCustCat(QWidget* owner) : Tfrm_Base(owner) {
    setObjectName(QStringLiteral("frm_AddCustCat"));
    setWindowTitle(tr("Add Custom Category"));

    lab_Name = new QLabel(tr("&Name of Category:"), bev_1);
    lab_Name->setObjectName(QStringLiteral("lab_Name"));
    lab_Name->setAccessibleName(tr("Name of Category:"));
    txt_Name = new QLineEdit(bev_1);
    txt_Name->setObjectName(QStringLiteral("txt_Name"));
    txt_Name->setAccessibleName(tr("Name of Category"));
    txt_Name->setMaxLength(NameLimit);
    lab_Name->setBuddy(txt_Name);
    Body->addWidget(lab_Name);
    Body->addWidget(txt_Name);
    Body->addStretch(1);

    // OK does not close the dialog by itself; cmd_OKClick calls accept() only when the name
    // passes.
    SetOkClosesDialog(false);
    SetHelpContext(HelpContext::CustomCategories);
    cmd_OK->setEnabled(false);
    connect(this, &Tfrm_Base::OkClicked, this, &Tfrm_AddCustCat::cmd_OKClick);
    connect(txt_Name, &QLineEdit::textChanged, this, &Tfrm_AddCustCat::IsOk);
    SetTabChain(*this, {txt_Name});
    SetDesignSize(296, 117);
}

// Because the text is trimmed, a name of only spaces such as "   " keeps OK disabled.
void Tfrm_AddCustCat::IsOk() { cmd_OK->setEnabled(!txt_Name->text().trimmed().isEmpty()); }

void Tfrm_AddCustCat::showEvent(QShowEvent* event) {
    Tfrm_Base::showEvent(event);
    txt_Name->setFocus();
}

void Tfrm_AddCustCat::cmd_OKClick() {
    // Writing the trimmed text back makes txt_Name hold exactly the name that is checked and
    // accepted.
    txt_Name->setText(txt_Name->text().trimmed());
    const TString50 name = ToString50(txt_Name->text().toStdString());
    const bool itself = Mode == TMode::Rename && SameName(name, OldName);
    // A built-in category's name in the display language is taken as its English one is.
    const bool shown = IsBuiltinCategoryCaption(QString::fromStdString(name));
    // Renaming to the category's own name, or a null Categories, skips the check. A built-in
    // caption matches on the first existing category, so it is refused whenever allcats is not
    // empty.
    if (!itself && Categories)
        for (const std::string& existing : Categories->allcats)
            if (shown || SameName(name, existing)) {
                ShowInformation(this, tr("The category name you have chosen already belongs to another "
                                         "category.  You must choose a unique name for this category."));
                txt_Name->setFocus();
                return;
            }
    accept();
}
