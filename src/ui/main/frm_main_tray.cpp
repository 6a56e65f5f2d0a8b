// The tray icon and the quick conversion popup: the converter within reach while its window
// is out of sight.
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include "catalog.h"
#include "config.h"
#include "displaynames.h"
#include "frm_main.h"
#include "phrase.h"
#include "productinfo.h"
#include "quickconvert.h"
#include "symbols.h"
#include "wordsfield.h"

void Tfrm_Main::CreateTrayIcon() {
    if (m_tray || !QSystemTrayIcon::isSystemTrayAvailable()) return;
    // Installed, the icon is in the icon theme under the application id: a tray that is told
    // the name draws it at its own size instead of scaling our pixmap.
    m_tray = new QSystemTrayIcon(QIcon::fromTheme(GetApplicationId(), windowIcon()), this);
    m_tray->setObjectName(QStringLiteral("ico_Tray"));
    m_tray->setToolTip(QStringLiteral("Quantara"));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnu_Tray"));
    QAction* show = menu->addAction(tr("&Show"));
    show->setObjectName(QStringLiteral("mnu_TrayShow"));
    connect(show, &QAction::triggered, this, &Tfrm_Main::WMUserActivate);
    QAction* quick = menu->addAction(tr("&Quick Convert"));
    quick->setObjectName(QStringLiteral("mnu_TrayQuick"));
    connect(quick, &QAction::triggered, this, &Tfrm_Main::ShowQuickConvert);
    menu->addSeparator();
    QAction* exit = menu->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("mnu_TrayExit"));
    connect(exit, &QAction::triggered, this, &Tfrm_Main::act_Action_ExitExecute);
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason != QSystemTrayIcon::Trigger) return;
        if (isVisible() && !isMinimized())
            hide();
        else
            WMUserActivate();
    });
    m_tray->show();
}

bool Tfrm_Main::ClosesToTray() const { return Config && Config->CloseToTray && m_tray && m_tray->isVisible(); }

bool Tfrm_Main::HideToTray(QCloseEvent* event) {
    // Only the window system's close (the close box) hides; Exit, and a quit of the whole
    // program, close for real.
    if (!event->spontaneous() || !ClosesToTray()) return false;
    event->ignore();
    hide();
    return true;
}

void Tfrm_Main::ShowQuickConvert() {
    if (!m_quick) {
        m_quick = new TQuickConvert(this);
        m_quick->Resolve = [this](const QString& text) {
            return Categories && m_quickWords ? QuickAnswer(*m_quickWords, text) : TQuickAnswer{};
        };
        connect(m_quick, &TQuickConvert::closed, this, [this] {
            // A program started for the popup alone ends with it, unless the tray keeps it.
            if (isVisible() || m_tray) return;
            // On X11 a copied text lives only as long as the program that owns it: without a
            // clipboard manager it would be gone the moment we quit. Stay out of sight until
            // another program takes the clipboard over.
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (QGuiApplication::platformName() != QLatin1String("xcb") || !clipboard->ownsClipboard()) {
                QCoreApplication::quit();
                return;
            }
            connect(clipboard, &QClipboard::dataChanged, this, [this, clipboard] {
                if (!isVisible() && !clipboard->ownsClipboard()) QCoreApplication::quit();
            });
        });
    }
    // Custom units come and go, and dialogs rename them in place: the words are read afresh.
    if (Categories) {
        m_quickWords = DisplayUnitWords();
        m_quick->Completer->Fill(*m_quickWords);
    }
    m_quick->Popup();
}
