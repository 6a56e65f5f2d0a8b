// The main window's commands for help, About, the web pages and the calculator.
#include "frm_main.h"

#include "calculator.h"
#include "config.h"
#include "desktop.h"
#include "frm_about.h"
#include "help.h"
#include "modal.h"
#include "productinfo.h"

// Each connect adds a separate connection, so calling this twice would run every handler twice per
// trigger.
void Tfrm_Main::ConnectHelpCommands() {
    const TMainActions& a = m_actions;
    connect(a.act_Ref_Calculator, &QAction::triggered, this, &Tfrm_Main::act_Ref_CalculatorExecute);
    connect(a.act_Ref_Prefixes, &QAction::triggered, this, &Tfrm_Main::act_Ref_PrefixesExecute);
    connect(a.act_Help_Contents, &QAction::triggered, this, &Tfrm_Main::act_Help_ContentsExecute);
    connect(a.act_Help_About, &QAction::triggered, this, &Tfrm_Main::act_Help_AboutExecute);
    connect(a.act_Help_Web, &QAction::triggered, this, &Tfrm_Main::act_Help_WebExecute);
    connect(a.act_Help_WebFAQ, &QAction::triggered, this, &Tfrm_Main::act_Help_WebFAQExecute);
}

void Tfrm_Main::act_Ref_CalculatorExecute() {
    // Without a Config record an empty name reaches StartCalculator, the same as a blank CalcProg
    // setting.
    const QString setting = Config ? QString::fromStdString(Config->CalcProg) : QString();
    // A failed start only informs the user; nothing else changes.
    if (!StartCalculator(setting))
        ShowMessage(tr("Unable to start the Calculator program."), QMessageBox::Information);
}

void Tfrm_Main::act_Ref_PrefixesExecute() { ShowHelpTopic(this, HelpContext::MetricPrefixes); }

void Tfrm_Main::act_Help_ContentsExecute() { ShowHelpContents(this); }

void Tfrm_Main::act_Help_AboutExecute() {
    // The About dialog lives on the stack as a child of the main window and is destroyed when the
    // method returns; Fill runs before ExecModal so that it opens with its content.
    Tfrm_About about(this);
    about.Fill();
    ExecModal(about);
}

void Tfrm_Main::act_Help_WebExecute() { OpenUrl(QUrl(GetMakerWebSite())); }

// The FAQ address is the maker's site address returned by GetMakerWebSite with a fixed path
// appended as text.
void Tfrm_Main::act_Help_WebFAQExecute() { OpenUrl(QUrl(GetMakerWebSite() + QStringLiteral("/quantara/faqs.asp"))); }
