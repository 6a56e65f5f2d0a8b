// The main window's commands for the update check and window snapping.
#include "frm_main.h"

void Tfrm_Main::ConnectUpdateCommands() {}
