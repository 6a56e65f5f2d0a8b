// The main window's commands for help, About, the web pages and the calculator.
#include "frm_main.h"

void Tfrm_Main::ConnectHelpCommands() {}
