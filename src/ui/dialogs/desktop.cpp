/*
 * Sends addresses and programs to the desktop unless a test override is set; then only the
 * override runs, and its result is returned.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QProcess>

#include "sessionbus.h"

std::function<bool(const QUrl&)>& UrlOpenerOverride() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

std::function<bool(const QString&)>& ProgramStarterOverride() {
    static std::function<bool(const QString&)> starter;
    return starter;
}

bool OpenUrl(const QUrl& url) {
    if (UrlOpenerOverride()) return UrlOpenerOverride()(url);
    // Constructed only on the real path, and alive until openUrl returns.
    const TSessionEnvironment session;
    return QDesktopServices::openUrl(url);
}

bool StartProgram(const QString& program) {
    if (ProgramStarterOverride()) return ProgramStarterOverride()(program);
    const TSessionEnvironment session;
    return QProcess::startDetached(program, {});
}
