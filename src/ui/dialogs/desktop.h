#pragma once
// The program's way out to the desktop: addresses and files go to the application the user
// has chosen for them, and other programs are started directly. Tests replace both ways, so
// that nothing is launched.
#include <QString>
#include <QUrl>

#include <functional>

// Opens url with the desktop's handler (web browser, e-mail program, a file's application);
// false when the desktop refuses.
bool OpenUrl(const QUrl& url);
// Starts program on its own, without arguments and without a shell; false when it cannot start.
bool StartProgram(const QString& program);

// When set, OpenUrl and StartProgram call these instead (tests).
std::function<bool(const QUrl&)>& UrlOpenerOverride();
std::function<bool(const QString&)>& ProgramStarterOverride();
