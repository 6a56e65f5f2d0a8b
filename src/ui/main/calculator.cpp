/*
 * Chooses and starts the calculator program: an empty setting falls back to a per-platform
 * default, a bare name is resolved on PATH, and a path is started or handed to the desktop.
 */
#include "calculator.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "desktop.h"

namespace {

bool NamesAFolder(const QString& program) {
#ifdef Q_OS_WIN
    // On Windows a backslash or a drive colon also marks a path, so "C:calc.exe" is taken as a
    // file, not looked up.
    return program.contains(u'/') || program.contains(u'\\') || program.contains(u':');
#else
    return program.contains(u'/');
#endif
}

}  // namespace

QString DefaultCalculator() {
#ifdef Q_OS_WIN
    return QStringLiteral("calc.exe");
#else
    static const char* const Calculators[] = {"gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
                                              "galculator",       "mate-calc", "xcalc"};
    // The first name found on PATH, in this array's order, wins.
    for (const char* name : Calculators)
        if (!QStandardPaths::findExecutable(QLatin1String(name)).isEmpty()) return QLatin1String(name);
    return {};
#endif
}

bool StartCalculator(const QString& setting) {
    const QString program = setting.isEmpty() ? DefaultCalculator() : setting;
    if (program.isEmpty()) return false;
    if (!NamesAFolder(program)) {
        const QString found = QStandardPaths::findExecutable(program);
        return !found.isEmpty() && StartProgram(found);
    }
    const QFileInfo file(program);
    if (!file.exists()) return false;
    if (file.isFile() && file.isExecutable()) return StartProgram(file.absoluteFilePath());
    return OpenUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
