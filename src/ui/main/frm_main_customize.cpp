// The main window's commands for the custom units and custom categories dialogs.
#include "frm_main.h"

void Tfrm_Main::ConnectCustomizeCommands() {}
