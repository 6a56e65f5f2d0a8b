// Takes the documentation's screenshots: the main window in a light and a dark palette, and
// every window that one of the listed commands opens, in both palettes. A command whose
// window does not exist yet is reported and skipped, so the tool can simply be run again as
// the program grows. Runs on the platform it is given (scripts/screenshots.sh uses Xvfb) and
// never reads or writes the user's settings.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPalette>
#include <QSet>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "catalog.h"
#include "frm_main.h"

namespace {

struct TShot {
    const char* file;
    const char* action; // the command's action; empty for the main window itself
};

// Add a line here when a command gains a window of its own.
constexpr TShot kShots[] = {
    {"main", ""},
    {"locate-unit", "act_Action_LocateUnit"},
    {"locate-category", "act_Action_LocateCategory"},
    {"preferences", "act_Action_Preferences"},
    {"custom-units", "act_Customize_Units"},
    {"custom-categories", "act_Customize_Categories"},
    {"metric-prefixes", "act_Ref_Prefixes"},
    {"check-for-update", "act_Help_CheckForUpdate"},
    {"help", "act_Help_Contents"},
    {"about", "act_Help_About"},
};

QPalette DarkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230), disabled(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(70, 70, 74));
    p.setColor(QPalette::Midlight, QColor(60, 60, 64));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(25, 25, 26));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(90, 170, 255));
    p.setColor(QPalette::LinkVisited, QColor(170, 140, 255));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

QSet<QWidget*> VisibleTopLevels() {
    QSet<QWidget*> set;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) set.insert(w);
    return set;
}

bool Save(QWidget* w, const QString& path) {
    const bool ok = w->grab().save(path, "PNG");
    std::printf("%s %s\n", ok ? "wrote" : "FAILED to write", qPrintable(path));
    return ok;
}

// Triggers the action and saves every window it opens; false when it opened none.
bool Capture(QAction* action, const QString& path) {
    const QSet<QWidget*> before = VisibleTopLevels();
    bool done = false, any = false;
    QTimer::singleShot(1500, [&] {
        int n = 0;
        for (QWidget* w : VisibleTopLevels()) {
            if (before.contains(w)) continue;
            QString file = path;
            if (n++ > 0) file.replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(n));
            any = Save(w, file) || any;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
        done = true;
    });
    action->trigger(); // a modal dialog runs its own loop in here, and the timer ends it
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    return any;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantara"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(out + QStringLiteral("/dark"));

    Tfrm_Main window(Tfrm_Main::TOptions{false});
    window.MessageHook = [](const QString& text, QMessageBox::Icon) {
        std::printf("message: %s\n", qPrintable(text));
    };
    window.FormCreate();
    window.resize(860, 520);
    if (Categories) {
        const int32_t length = Categories->GetCatPos("Length");
        if (length > 0) Categories->Category(length).recent = {"1", "mile", "meter"};
    }
    window.ChangeGroupsByName("Length");
    window.show();
    QApplication::processEvents();

    QStringList missing;
    for (const bool dark : {false, true}) {
        if (dark) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(DarkPalette());
            QApplication::processEvents();
        }
        for (const TShot& shot : kShots) {
            const QString path = dark ? QStringLiteral("%1/dark/%2.png").arg(out, QLatin1String(shot.file))
                                      : QStringLiteral("%1/%2.png").arg(out, QLatin1String(shot.file));
            if (!*shot.action) {
                QApplication::processEvents();
                Save(&window, path);
                continue;
            }
            auto* action = window.findChild<QAction*>(QLatin1String(shot.action));
            if (!action || !Capture(action, path)) {
                if (!dark) missing << QLatin1String(shot.file);
                QFile::remove(path);
            }
        }
    }
    if (!missing.isEmpty())
        std::printf("no window yet for: %s\n", qPrintable(missing.join(QStringLiteral(", "))));
    window.FormDestroy();
    return 0;
}
