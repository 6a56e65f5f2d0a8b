// The main window's commands for the custom units and custom categories dialogs.
#include <QAction>

#include "catalog.h"
#include "categorytabs.h"
#include "frm_custcats.h"
#include "frm_custunits.h"
#include "frm_main.h"
#include "modal.h"

void Tfrm_Main::ConnectCustomizeCommands() {
    connect(m_actions.act_Customize_Units, &QAction::triggered, this, [this] { act_Customize_UnitsExecute(); });
    connect(m_actions.act_Customize_Categories, &QAction::triggered, this,
            [this] { act_Customize_CategoriesExecute(); });
}

// Opens the Custom Units dialog on the category on display, or, run from inside the open
// dialog after it switched the category, refills that dialog.
void Tfrm_Main::act_Customize_UnitsExecute() {
    if (!Categories) return;
    const int32_t a = Categories->activecat;
    const bool create = frm_CustUnits == nullptr;
    if (create) {
        // Over the Custom Categories dialog when run from there, so that it stays in front.
        frm_CustUnits = new Tfrm_CustUnits(frm_CustCats ? static_cast<QWidget*>(frm_CustCats) : this);
        frm_CustUnits->ChangeGroupsByName = [this](const std::string& name) { ChangeGroupsByName(name); };
        frm_CustUnits->CustomizeUnits = [this] { act_Customize_UnitsExecute(); };
        if (frm_CustCats) frm_CustUnits->CascadeOver(frm_CustCats);
        frm_CustUnits->FillCategories(cat_Select->TabTexts(), cat_Select->TabText(cat_Select->CurrentIndex()));
    }
    frm_CustUnits->ShowCategory(a);
    if (!create) return;
    ExecModal(*frm_CustUnits);
    delete frm_CustUnits;
    frm_CustUnits = nullptr;
}

void Tfrm_Main::act_Customize_CategoriesExecute() {
    if (!Categories) return;
    frm_CustCats = new Tfrm_CustCats(this);
    frm_CustCats->ChangeGroupsByName = [this](const std::string& name) { ChangeGroupsByName(name); };
    frm_CustCats->CustomizeUnits = [this] { act_Customize_UnitsExecute(); };
    frm_CustCats->FillList();
    frm_CustCats->UpdateStatus();
    ExecModal(*frm_CustCats);
    delete frm_CustCats;
    frm_CustCats = nullptr;
}
