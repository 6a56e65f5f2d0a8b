// The main window's update check: the command and the reminder of old pre-release builds.
#include <QTimer>

#include "frm_checkforupdate.h"
#include "frm_main.h"

void Tfrm_Main::ConnectUpdateCommands() {
    connect(m_actions.act_Help_CheckForUpdate, &QAction::triggered, this,
            &Tfrm_Main::act_Help_CheckForUpdateExecute);
}

void Tfrm_Main::act_Help_CheckForUpdateExecute() {
    RunUpdateCheck(this);
}

// Once the event loop runs: the window is painted first, and start-up does not wait on a
// modal dialog.
void Tfrm_Main::StartUpdateReminder() {
    if (QUANTARA_UPDATE_CHECK && IsUpdateReminderDue())
        QTimer::singleShot(0, this, &Tfrm_Main::act_Help_CheckForUpdateExecute);
}
