#pragma once
// Starting the calculator program of the "CalcProg" setting.
#include <QString>

// The calculator used when the setting is empty: "calc.exe" on Windows, elsewhere the first
// of the usual desktop calculators found on PATH; empty when there is none.
QString DefaultCalculator();

// Starts the calculator named by setting (empty: DefaultCalculator). The setting is one
// program, started directly with no arguments; a name without a folder is looked up on PATH;
// an existing file that is not a program goes to the desktop's application for it. False when
// there is no such file, it cannot start, or the desktop refuses it.
bool StartCalculator(const QString& setting);
