// Saving the settings when the user ends the program, and telling when that fails.
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

#include "config.h"
#include "frm_main.h"
#include "qsettingsstore.h"

void Tfrm_Main::closeEvent(QCloseEvent* event) {
    if (HideToTray(event)) return;
    // At the end of the session the settings are saved without asking anything; the session
    // manager may not wait for an answer.
    if (!qApp->isSavingSession()) SaveBeforeClosing();
    QMainWindow::closeEvent(event);
}

void Tfrm_Main::SaveBeforeClosing() {
    if (m_destroyed || !m_started || !Config || m_settingsDone) return;
    for (;;) {
        const std::string why = SaveStoredSettings();
        if (why.empty()) break;
        const QString text = tr("The settings could not be saved to \"%1\": %2.")
                                 .arg(QString::fromStdString(UserSettingsLocation()), QString::fromStdString(why));
        if (!AskRetrySave(text)) break;
    }
    m_settingsDone = true;
}

bool Tfrm_Main::AskRetrySave(const QString& text) {
    if (SaveFailedHook) return SaveFailedHook(text);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quantara"), text, QMessageBox::NoButton, this);
    QPushButton* retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
    retry->setObjectName(QStringLiteral("cmd_Retry"));
    QPushButton* quit = box.addButton(tr("Quit Without Saving"), QMessageBox::DestructiveRole);
    quit->setObjectName(QStringLiteral("cmd_QuitWithoutSaving"));
    // No escape: losing this run's changes takes a deliberate choice.
    box.setDefaultButton(retry);
    box.exec();
    return box.clickedButton() == retry;
}
