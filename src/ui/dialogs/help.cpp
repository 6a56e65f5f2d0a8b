#include "help.h"

// Placeholder until the help window exists.
void ShowHelpTopic(QWidget*, int) {}
void ShowHelpContents(QWidget*) {}
