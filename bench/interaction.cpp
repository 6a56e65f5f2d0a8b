// Keystroke, category switch and Locate latency of the real window on the offscreen platform:
// each case sends real key events and then processes events until the window has repainted.
// Prints one line per case: NAME MEDIAN_MS.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "conversionpanel.h"
#include "frm_main.h"
#include "programstyle.h"

namespace {

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs step runs times; each run is timed from its start until the window has repainted.
double Measure(int runs, const std::function<void()>& prepare, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        Settle();
        QElapsedTimer t;
        t.start();
        step();
        Settle();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return Median(times);
}

void Report(const char* name, double ms) { std::printf("%s %.3f\n", name, ms); }

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantara"));
    // The style the program runs with.
    InstallProgramStyle();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    Tfrm_Main window(Tfrm_Main::TOptions{.useSettingsStore = false});
    window.MessageHook = [](const QString&, QMessageBox::Icon) {};
    window.FormCreate();
    window.activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
    QLineEdit* in = window.Panel()->txt_In;
    const TMainActions& a = window.Actions();

    auto typeIn = [&](const char* category, bool allResults) {
        window.ChangeGroupsByName(category);
        if (a.act_AllResults->isChecked() != allResults) a.act_AllResults->trigger();
        in->setFocus();
        in->setText(QStringLiteral("12"));
    };
    int digit = 0;
    auto key = [&] { QTest::keyClick(in, static_cast<char>('0' + (digit++ % 10))); };

    Report("keystroke", Measure(runs, [&] { typeIn("Length", false); }, key));
    Report("keystroke_all", Measure(runs, [&] { typeIn("Data Transfer", true); }, key));
    Report("switch", Measure(runs, [&] { typeIn("Data Storage", true); }, [&] {
               QTest::keyClick(in, Qt::Key_Tab, Qt::ControlModifier);
           }));
    if (a.act_AllResults->isChecked()) a.act_AllResults->trigger();

    // Locate: from the command until its dialog is shown with every row, then closed.
    if (a.act_Action_LocateUnit->isEnabled()) {
        std::vector<double> times;
        for (int i = 0; i < std::max(1, runs / 10); ++i) {
            QElapsedTimer t;
            QTimer::singleShot(0, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog) return;
                Settle();
                times.push_back(t.nsecsElapsed() / 1e6);
                dialog->close();
            });
            t.start();
            a.act_Action_LocateUnit->trigger();
            Settle();
        }
        if (!times.empty()) Report("locate", Median(times));
    }
    return 0;
}
