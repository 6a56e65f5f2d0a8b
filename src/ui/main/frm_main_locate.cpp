// The main window's commands for Locate Unit, Locate Category and Preferences.
#include "frm_main.h"

void Tfrm_Main::ConnectLocateCommands() {}
