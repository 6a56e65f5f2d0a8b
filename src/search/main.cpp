// quantara-search: answers the desktop's search (GNOME Shell, KRunner) with conversions in
// words. Started by the session bus when a shell first asks; ends itself when idle.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <thread>

#include "qsettingsstore.h"
#include "service.h"
#include "translations.h"

namespace {

constexpr char Usage[] =
    "Usage: quantara-search [--idle-seconds N] [--record FILE]\n"
    "Answers the desktop's search with unit conversions over the session bus. The session bus\n"
    "starts it; it ends when it has not been asked for a while (60 seconds).\n"
    "  --record FILE  write what would be opened or copied to FILE instead (for tests)\n";

// The main program, from this program's folder: the installed layout first, then the build's.
QString ProgramPath() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const char* relative : {QUANTARA_SEARCH_TO_PROGRAM, "../ui/quantara"}) {
        const QFileInfo f(here.filePath(QString::fromUtf8(relative)));
        if (f.isFile() && f.isExecutable()) return f.canonicalFilePath();
    }
    return QStringLiteral("quantara");
}

QStringList ConvertArguments(const QString& phrase, const QString& category) {
    QStringList args{QStringLiteral("--convert"), phrase};
    if (!category.isEmpty()) args << QStringLiteral("--category") << category;
    return args;
}

// The answers' memory at once: a thread's own heap grows a page at a time, each step a system
// call that holds the process's memory map while the main thread is loading and connecting.
// (malloc takes a block this large from the heap once it no longer maps such blocks apart.)
constexpr std::size_t AnswersBytes = 1536 * 1024;
void GrowThisThreadsHeap() {
    void* volatile block = std::malloc(AnswersBytes); // volatile: the pair would be dropped
    std::free(block);
}

} // namespace

int main(int argc, char** argv) {
    // The catalogue and the user's settings are read on a second core while the application
    // connects to the session bus; the first question waits for them.
    const QString settingsPath = QString::fromStdString(UserSettingsLocation());
    const std::string decimal = QLocale::system().decimalPoint().toStdString();
    // The language of the answers, as the window chooses it.
    const TLanguage language = LanguageOfLocale(ChooseLanguage(QLocale::system().uiLanguages()).toStdString());
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * AnswersBytes));
    std::promise<TPreparedAnswers> made;
    std::future<TPreparedAnswers> prepared = made.get_future();
    // The answers are handed over the moment they are made; the thread is joined on return.
    const std::jthread preparing([&made, settingsPath, decimal, language] {
        GrowThisThreadsHeap();
        try {
            made.set_value(PrepareAnswers(settingsPath, decimal, language));
        } catch (...) {
            made.set_exception(std::current_exception());
        }
    });
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quantara"));
    InstallUserLanguage();
    int idleSeconds = 60;
    QString record;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--idle-seconds") && i + 1 < args.size()) {
            bool ok = false;
            idleSeconds = args[++i].toInt(&ok);
            if (!ok || idleSeconds < 1) idleSeconds = 60;
        } else if (args[i] == QLatin1String("--record") && i + 1 < args.size()) {
            record = args[++i];
        } else if (args[i] == QLatin1String("--help")) {
            std::fputs(Usage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "quantara-search: unknown option %s\n%s", args[i].toLocal8Bit().constData(), Usage);
            return 2;
        }
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("quantara-search: no session bus\n", stderr);
        return 1;
    }
    RegisterSearchTypes();

    TSearchActions actions;
    if (!record.isEmpty()) {
        const auto write = [record](const QStringList& line) {
            QFile f(record);
            if (f.open(QIODevice::Append | QIODevice::Text)) f.write((line.join(QLatin1Char('\t')) + '\n').toUtf8());
        };
        actions.open = [write](const QString& phrase, const QString& category) {
            write(QStringList{QStringLiteral("open")} + ConvertArguments(phrase, category));
        };
        actions.copy = [write](const QString& text) { write({QStringLiteral("copy"), text}); };
    } else {
        actions.open = [](const QString& phrase, const QString& category) {
            // An argument list, never a shell: what was typed reaches the program as one argument.
            QProcess::startDetached(ProgramPath(), ConvertArguments(phrase, category));
        };
        actions.copy = [](const QString& text) {
            // Plasma's clipboard keeps what it is given; a service without a window owns no clipboard.
            QDBusInterface klipper(QStringLiteral("org.kde.klipper"), QStringLiteral("/klipper"),
                                   QStringLiteral("org.kde.klipper.klipper"));
            if (klipper.isValid()) klipper.call(QStringLiteral("setClipboardContents"), text);
        };
    }

    TSearchService service(settingsPath, std::move(prepared), std::move(actions), idleSeconds * 1000);
    QObject::connect(&service, &TSearchService::idle, &app, &QCoreApplication::quit);
    // The session ends: nobody is left to ask. Watched from the first turn of the event loop
    // on (connecting waits for the bus's thread): the question that made the bus start the
    // service is answered first.
    QTimer::singleShot(0, &app, [bus, &app]() mutable {
        bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"), QStringLiteral("org.freedesktop.DBus.Local"),
                    QStringLiteral("Disconnected"), &app, SLOT(quit()));
    });
    const QString icon = QStringLiteral(QUANTARA_SEARCH_APP_ID);
    TShellSearchProvider shell(service, icon);
    TRunner runner(service, icon);
    if (!bus.registerObject(QStringLiteral(QUANTARA_SEARCH_SHELL_PATH), &shell, QDBusConnection::ExportAllSlots) ||
        !bus.registerObject(QStringLiteral("/runner"), &runner, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral(QUANTARA_SEARCH_BUS_NAME))) {
        std::fprintf(stderr, "quantara-search: cannot take the name %s on the session bus\n", QUANTARA_SEARCH_BUS_NAME);
        return 1;
    }
    return app.exec();
}
