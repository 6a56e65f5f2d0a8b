#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "frm_main.h"
#include "productinfo.h"
#include "quitsignals.h"
#include "singleinstance.h"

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
            Report(QStringLiteral("An unexpected error occurred."));
        }
        return false;
    }

private:
    static void Report(const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Quantara"), text);
    }
};

} // namespace

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantara"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quantara"));
    QGuiApplication::setDesktopFileName(GetApplicationId());

    // A second start only brings the running window to the front; it creates and writes nothing.
    TSingleInstance instance;
    if (!instance.TryBecomePrimary()) {
        instance.SignalPrimary();
        return 0;
    }

    try {
        Tfrm_Main window;
        QObject::connect(&instance, &TSingleInstance::activateRequested, &window, &Tfrm_Main::WMUserActivate);
        // Every way out passes here once: Exit, the close box, the session's end, SIGTERM, SIGINT.
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &Tfrm_Main::FormDestroy);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                         [&window](QSessionManager&) { window.SaveSettingsNow(); });
        TQuitSignals quitSignals;
        window.FormCreate();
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
