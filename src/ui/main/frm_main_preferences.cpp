// The main window's Preferences command: the dialog filled from the settings record and the
// window, and what it changes applied.
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <memory>

#include "catalog.h"
#include "categorytabs.h"
#include "config.h"
#include "conversionpanel.h"
#include "frm_main.h"
#include "frm_preferences.h"
#include "modal.h"

void Tfrm_Main::ConnectPreferencesCommands() {
    connect(m_actions.act_Action_Preferences, &QAction::triggered, this, &Tfrm_Main::act_Action_PreferencesExecute);
}

void Tfrm_Main::act_Action_PreferencesExecute() {
    if (!Config || !Categories) return;
    // The name of the tab on display is kept so that the same category is selected again at the
    // end, whether or not the dialog is accepted; it is empty when no tab is selected.
    const std::string shown = SelectedTab() >= 0 ? TabText(SelectedTab()) : std::string();

    // The guard becomes null if the window, and the dialog with it, is destroyed while the dialog
    // is open.
    const QPointer<Tfrm_Preferences> guard = new Tfrm_Preferences(this);
    Tfrm_Preferences& d = *guard;
    d.tab_Tabs->setCurrentIndex(0);
    std::optional<TResultFormat> own;
    // The category's own format is offered only for a real active category with ownFormat set;
    // otherwise own stays empty.
    if (IsCategory(Categories->activecat) && Categories->Category(Categories->activecat).ownFormat)
        own = Categories->Category(Categories->activecat).format;
    d.SetFormats({Config->ViewType, Config->Decimals}, own);
    // The box is hidden when there is no tray icon, yet it is still filled from Config, so the
    // setting is saved back unchanged at the end.
    d.chk_CloseToTray->setVisible(m_tray != nullptr);
    d.chk_CloseToTray->setChecked(Config->CloseToTray);
    d.chk_FetchRates->setChecked(Config->FetchRates);
    d.SetFonts(pan->font(), cat_Select->font(), m_defaultFont1, m_defaultFont2);
    d.SetFontColors(m_panelColor, m_tabColor);
    d.chk_ShowTB->setChecked(Config->Toolbar);
    d.chk_Multiline->setChecked(Config->Multiline);
    d.chk_SortUnits->setChecked(Config->SortUnits);
    d.chk_SortCats->setChecked(Config->SortCats);
    d.chk_AllResults->setChecked(Config->AllResults);
    d.SetCategories(cat_Select->TabTexts());
    // A non-empty CalcProg selects the "other" option with its file; otherwise the dialog's
    // default choice stands.
    if (!Config->CalcProg.empty()) {
        d.opt_CalcOther->setChecked(true);
        d.file_Calc->SetFileName(QString::fromStdString(Config->CalcProg));
    }
    // The sample is drawn only after every format and font field has been set.
    d.UpdateSample();
    const int result = ExecModal(d);
    if (!guard) return;
    // From here on the dialog is deleted on every return path; d still refers to the same object.
    const std::unique_ptr<Tfrm_Preferences> dialog(guard.data());

    // Config and Categories are checked again because either may have gone while the dialog was
    // open.
    if (result == QDialog::Accepted && Config && Categories) {
        const TResultFormat general = d.GeneralFormat();
        Config->ViewType = general.ViewType;
        Config->Decimals = general.Decimals;
        // The category is the one on display when the dialog opened: nothing switches it meanwhile.
        if (IsCategory(Categories->activecat)) {
            TUnits& cat = Categories->Category(Categories->activecat);
            const std::optional<TResultFormat> own = d.CategoryFormat();
            // Clearing the category's format in the dialog only turns ownFormat off; the stored
            // format stays for later use.
            cat.ownFormat = own.has_value();
            if (own) cat.format = *own;
        }
        Config->CloseToTray = d.chk_CloseToTray->isChecked();
        Config->FetchRates = d.chk_FetchRates->isChecked();
        Config->Toolbar = d.chk_ShowTB->isChecked();
        Config->Multiline = d.chk_Multiline->isChecked();
        Config->SortUnits = d.chk_SortUnits->isChecked();
        Config->SortCats = d.chk_SortCats->isChecked();
        Config->AllResults = d.chk_AllResults->isChecked();
        // An empty CalcProg is saved unless "other" is chosen.
        Config->CalcProg = d.opt_CalcOther->isChecked() ? d.file_Calc->FileName().toStdString() : std::string();
        pan->setFont(d.Font1());
        cat_Select->setFont(d.Font2());
        SetFontColors(d.FontColor1(), d.FontColor2());
        // With sorting on, the order the user arranged in the dialog is not used.
        if (Config->SortCats) {
            Categories->SortCats();
        } else {
            std::vector<std::string> order;
            for (const QString& name : d.CategoryOrder()) order.push_back(name.toStdString());
            SetTabTexts(order);
        }
        // ApplyConfig and MainChange run only after every Config field has been written.
        ApplyConfig();
        MainChange();
    }
    // This also runs on cancel: sorting or reordering may move the category to another index, so
    // it is found again by name.
    ChangeGroupsByName(shown);
}
