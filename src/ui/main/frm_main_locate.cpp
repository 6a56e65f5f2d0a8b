// The main window's commands for Locate Unit, Locate Category and Preferences.
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QSpinBox>
#include <QTreeWidget>

#include <memory>

#include "catalog.h"
#include "categorytabs.h"
#include "config.h"
#include "conversionpanel.h"
#include "frm_locate.h"
#include "frm_main.h"
#include "frm_preferences.h"
#include "modal.h"

void Tfrm_Main::ConnectLocateCommands() {
    const TMainActions& a = m_actions;
    connect(a.act_Action_LocateUnit, &QAction::triggered, this, &Tfrm_Main::act_Action_LocateUnitExecute);
    connect(a.act_Action_LocateCategory, &QAction::triggered, this, &Tfrm_Main::act_Action_LocateCategoryExecute);
    connect(a.act_Action_Preferences, &QAction::triggered, this, &Tfrm_Main::act_Action_PreferencesExecute);
}

void Tfrm_Main::act_Action_LocateUnitExecute() { RunLocate(true); }

void Tfrm_Main::act_Action_LocateCategoryExecute() { RunLocate(false); }

void Tfrm_Main::RunLocate(bool units) {
    if (!Config || !Categories) return;
    // The window may be torn down while the dialog runs (the session ends); the dialog goes
    // with it, and then nothing is left to apply.
    const QPointer<Tfrm_Locate> guard = new Tfrm_Locate(this);
    guard->SetFindStyle(Config->FindStyle);
    guard->SetMode(units ? TLocateMode::lmUnit : TLocateMode::lmCategory);
    guard->PopulateList();
    const int result = ExecModal(*guard);
    if (!guard) return;
    const std::unique_ptr<Tfrm_Locate> dialog(guard.data());
    if (result != QDialog::Accepted || !Config || !Categories) return;

    Config->FindStyle = dialog->FindStyle();
    const QList<QTreeWidgetItem*> selected = dialog->list_Results->selectedItems();
    if (selected.isEmpty()) return;
    const std::string name = selected.first()->text(0).toStdString();
    if (!units) {
        ChangeGroupsByName(name);
        MainChange();
        return;
    }
    const std::string category = selected.first()->text(1).toStdString();
    // The position is taken before the switch; the input list shows the units in that order.
    const int32_t c = Categories->GetCatPos(category);
    const int32_t u = c > 0 ? Categories->Category(c).GetUnitPos(name) : -1;
    ChangeGroupsByName(category);
    if (u > 0 && Categories->activecat == c)
        SelectUnits(u, -1);
    else
        MainChange();
}

void Tfrm_Main::act_Action_PreferencesExecute() {
    if (!Config || !Categories) return;
    const std::string shown = SelectedTab() >= 0 ? TabText(SelectedTab()) : std::string();

    const QPointer<Tfrm_Preferences> guard = new Tfrm_Preferences(this);
    Tfrm_Preferences& d = *guard;
    d.tab_Tabs->setCurrentIndex(0);
    std::optional<TResultFormat> own;
    if (IsCategory(Categories->activecat) && Categories->Category(Categories->activecat).ownFormat)
        own = Categories->Category(Categories->activecat).format;
    d.SetFormats({Config->ViewType, Config->Decimals}, own);
    d.chk_CloseToTray->setVisible(m_tray != nullptr);
    d.chk_CloseToTray->setChecked(Config->CloseToTray);
    d.SetFonts(pan->font(), cat_Select->font(), m_defaultFont1, m_defaultFont2);
    d.chk_ShowTB->setChecked(Config->Toolbar);
    d.chk_Multiline->setChecked(Config->Multiline);
    d.chk_SortUnits->setChecked(Config->SortUnits);
    d.chk_SortCats->setChecked(Config->SortCats);
    d.chk_AllResults->setChecked(Config->AllResults);
    d.SetCategories(cat_Select->TabTexts());
    if (!Config->CalcProg.empty()) {
        d.opt_CalcOther->setChecked(true);
        d.file_Calc->SetFileName(QString::fromStdString(Config->CalcProg));
    }
    d.UpdateSample();
    const int result = ExecModal(d);
    if (!guard) return;
    const std::unique_ptr<Tfrm_Preferences> dialog(guard.data());

    if (result == QDialog::Accepted && Config && Categories) {
        const TResultFormat general = d.GeneralFormat();
        Config->ViewType = general.ViewType;
        Config->Decimals = general.Decimals;
        // The category is the one on display when the dialog opened: nothing switches it meanwhile.
        if (IsCategory(Categories->activecat)) {
            TUnits& cat = Categories->Category(Categories->activecat);
            const std::optional<TResultFormat> own = d.CategoryFormat();
            cat.ownFormat = own.has_value();
            if (own) cat.format = *own;
        }
        Config->CloseToTray = d.chk_CloseToTray->isChecked();
        Config->Toolbar = d.chk_ShowTB->isChecked();
        Config->Multiline = d.chk_Multiline->isChecked();
        Config->SortUnits = d.chk_SortUnits->isChecked();
        Config->SortCats = d.chk_SortCats->isChecked();
        Config->AllResults = d.chk_AllResults->isChecked();
        Config->CalcProg = d.opt_CalcOther->isChecked() ? d.file_Calc->FileName().toStdString() : std::string();
        pan->setFont(d.Font1());
        cat_Select->setFont(d.Font2());
        if (Config->SortCats) {
            Categories->SortCats();
        } else {
            std::vector<std::string> order;
            for (const QString& name : d.CategoryOrder()) order.push_back(name.toStdString());
            SetTabTexts(order);
        }
        ApplyConfig();
        MainChange();
    }
    ChangeGroupsByName(shown);
}
