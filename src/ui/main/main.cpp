#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "displaynames.h"
#include "frm_main.h"
#include "messagetext.h"
#include "productinfo.h"
#include "programstyle.h"
#include "qsettingsstore.h"
#include "quitsignals.h"
#include "ratesupdate.h"
#include "sessionbus.h"
#include "singleinstance.h"
#include "startahead.h"
#include "translations.h"
#include "versionquery.h"

namespace {

// Errors that no handler catches end up here and are shown instead of ending the program.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Report(QString::fromStdString(e.what()));
        } catch (...) {
            Report(QCoreApplication::translate("Quantara", "An unexpected error occurred."));
        }
        return false;
    }

private:
    static void Report(const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Quantara"), text);
    }
};

// The help of --help, in three parts: the update check's option is there only when the
// program has the check.
constexpr const char* UsageHead = QT_TRANSLATE_NOOP("Quantara",
    "Usage: quantara [--quick | --convert PHRASE [--category CATEGORY]]\n"
    "A desktop unit converter.\n"
    "\n"
    "  --quick         show the quick conversion: a small window for a conversion in words\n"
    "                  (\"5 mi to km\"); Enter copies it, Esc closes it. A running Quantara\n"
    "                  shows it; otherwise Quantara starts with only that window.\n"
    "  --convert PHRASE\n"
    "                  show a conversion in words (\"5 mi to km\") as the words field\n"
    "                  (Ctrl+K) does; a running Quantara switches to it.\n"
    "  --category CATEGORY\n"
    "                  with --convert: where the phrase has several readings, take the\n"
    "                  one in CATEGORY\n");
constexpr const char* UsageCheckUpdate = QT_TRANSLATE_NOOP("Quantara",
    "  --check-update  ask the maker's web site for the latest version, print it beside\n"
    "                  this one and exit (status 1 when no answer came), without a window\n");
constexpr const char* UsageTail = QT_TRANSLATE_NOOP("Quantara",
    "  --update-rates  fetch the exchange rates into the file the window reads, without\n"
    "                  a window; print their date (YYYY-MM-DD), or the reason they could\n"
    "                  not be fetched, and exit\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n");

QString Tr(const char* text) { return QCoreApplication::translate("Quantara", text); }

QString UsageText() {
    QString text = Tr(UsageHead);
#if QUANTARA_UPDATE_CHECK
    text += Tr(UsageCheckUpdate);
#endif
    return text + Tr(UsageTail);
}

// The answers of the options that need no window, in the language of the user's locale.
void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

#if QUANTARA_UPDATE_CHECK
// Help > Check for Updated Version without a display: the same query, its answer on stdout.
int CheckUpdate(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InstallUserLanguage();
    const QString latest = FetchLatestVersion();
    // The dialog's texts.
    const QString shown =
        latest == UnknownVersion ? QCoreApplication::translate("Tfrm_CheckForUpdate", "<unknown>") : latest;
    Print(stdout, QCoreApplication::translate("Tfrm_CheckForUpdate",
                                              "You are using version: %1\nLatest version available: %2")
                          .arg(GetVersionText(), shown) +
                      QLatin1Char('\n'));
    if (latest != UnknownVersion) return 0;
    if (const QString error = NetworkModuleError(); !error.isEmpty())
        Print(stderr,
              Tr(QT_TRANSLATE_NOOP("Quantara", "quantara: the network module cannot be loaded: %1")).arg(error) +
                  QLatin1Char('\n'));
    return 1;
}
#endif

// Answers --help and --version before anything needs a display. Returns the exit status, or
// nothing when the program is to start.
std::optional<int> PrintedOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            QCoreApplication app(argc, argv);
            InstallUserLanguage();
            Print(stdout, UsageText());
            return 0;
        }
        if (a == "--version") {
            std::printf("Quantara %s\n", GetVersionText().toUtf8().constData());
            return 0;
        }
#if QUANTARA_UPDATE_CHECK
        if (a == "--check-update") return CheckUpdate(argc, argv);
#endif
    }
    return std::nullopt;
}

// quantara --update-rates: the window's "Update Exchange Rates" for scripts, without a display.
std::optional<int> UpdateRatesOption(int argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc; ++i) asked = asked || std::string_view(argv[i]) == "--update-rates";
    if (!asked) return std::nullopt;
    QCoreApplication app(argc, argv);
    InstallUserLanguage();
    if (argc != 2) {
        Print(stderr, Tr(QT_TRANSLATE_NOOP("Quantara", "quantara: --update-rates takes no other option")) +
                          QLatin1Char('\n') + UsageText());
        return 2;
    }
    std::string address;
    if (const std::unique_ptr<TSettingsStore> store = CreateUserSettingsStore())
        address = store->ReadString("", "ExchangeRatesAddress", "");
    const TRatesUpdate r = FetchExchangeRates(RatesAddress(address));
    if (!r.ok) {
        Print(stderr, Tr(QT_TRANSLATE_NOOP("Quantara", "quantara: the exchange rates could not be updated: %1"))
                              .arg(RatesReasonShown(r.message)) +
                          QLatin1Char('\n'));
        return 1;
    }
    std::printf("%s\n", IsoDate(r.rates->date).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = PrintedOption(argc, argv)) return *status;
    if (const std::optional<int> status = UpdateRatesOption(argc, argv)) return *status;
    // Before any other thread runs: it changes the environment (sessionbus.h).
    TSessionBusGuard sessionBus;
    // The language of the names shown, before the catalogue is built and sorted ahead by them.
    DisplayLanguage();
    // Ahead of the window, on a second core: fontconfig, the catalogue, the settings and the
    // fonts (startahead.h).
    TStartAhead ahead;
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantara"));
    InstallProgramStyle();
    InstallUserLanguage();
    // No display name: Qt would append it to every window title ("Locate Unit — Quantara"),
    // and the dialogs' captions are meant to read exactly as they are.
    QGuiApplication::setDesktopFileName(GetApplicationId());

    // Qt has taken its own options out; what is left is the program's.
    bool quick = false;
    std::optional<QString> convert;
    QString convertCategory;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--quick")) {
            quick = true;
            continue;
        }
        if ((args[i] == QLatin1String("--convert") || args[i] == QLatin1String("--category")) && i + 1 < args.size()) {
            (args[i] == QLatin1String("--convert") ? convert.emplace() : convertCategory) = args[i + 1];
            ++i;
            continue;
        }
        Print(stderr, Tr(QT_TRANSLATE_NOOP("Quantara", "quantara: unknown option %1")).arg(args[i]) +
                          QLatin1Char('\n') + UsageText());
        return 2;
    }

    // A second start only brings the running window (or its quick conversion) to the front;
    // it creates and writes nothing.
    TSingleInstance instance;
    const bool primary = instance.TryBecomePrimary();
    ahead.SetRuns(primary);
    if (!primary) {
        if (convert) instance.SignalConvert(*convert, convertCategory);
        else instance.SignalPrimary(quick ? TSingleInstance::TRequest::QuickConvert : TSingleInstance::TRequest::Activate);
        return 0;
    }

    const std::jthread fonts = ahead.PrepareFontsAhead();

    try {
        Tfrm_Main window(Tfrm_Main::TOptions{.startHidden = quick, .readSettings = [&ahead] { return ahead.TakeSettings(); }});
        QObject::connect(&instance, &TSingleInstance::activateRequested, &window, &Tfrm_Main::WMUserActivate);
        QObject::connect(&instance, &TSingleInstance::quickConvertRequested, &window, &Tfrm_Main::ShowQuickConvert);
        QObject::connect(&instance, &TSingleInstance::convertRequested, &window, &Tfrm_Main::ConvertWords);
        // Every way out passes here once: Exit, the close box, the session's end, SIGTERM, SIGINT.
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &Tfrm_Main::FormDestroy);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                         [&window](QSessionManager&) { window.SaveSettingsNow(); });
        TQuitSignals quitSignals;
        ahead.WaitForCatalogue();
        window.FormCreate();
        if (convert) window.ConvertWords(*convert, convertCategory);
        else if (quick) window.ShowQuickConvert();
        TWindowGoneFilter windowGone(&window, [&app] {
            QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
        });
        app.installNativeEventFilter(&windowGone);
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Quantara"), QString::fromStdString(e.what()));
        return 1;
    }
}
