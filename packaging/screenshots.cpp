// Takes the documentation's screenshots: the main window in a light and a dark palette, and
// every window that one of the listed commands opens, in both palettes. A command whose
// window does not exist yet is reported and skipped, so the tool can simply be run again as
// the program grows. Runs on the platform it is given (scripts/screenshots.sh uses Xvfb) and
// never reads or writes the user's settings. Given a language as well, it takes the main
// window and Preferences in that language, into a folder named for it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPalette>
#include <QSet>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <cstdio>

#include "catalog.h"
#include "conversionpanel.h"
#include "frm_main.h"
#include "modal.h"
#include "quickconvert.h"
#include "translations.h"
#include "versionquery.h"

namespace {

struct TShot {
    const char* file;
    const char* action;         // the command's action; empty for the main window itself
    const char* button = "";    // a button of the command's dialog that opens the dialog to take
    const char* page = "";      // a page of the dialog's tabs to show
    const char* typed = "";     // text typed into the dialog's focused field
    // Takes a shot that no command's dialog shows (a state of the main window, a popup) instead.
    void (*take)(Tfrm_Main& window, const QString& path) = nullptr;
};

void WordsShot(Tfrm_Main& window, const QString& path);
void FavoritesShot(Tfrm_Main& window, const QString& path);
void QuickShot(Tfrm_Main& window, const QString& path);

// Add a line here when a command gains a window of its own.
constexpr TShot kShots[] = {
    {"main", ""},
    {"locate-unit", "act_Action_LocateUnit", "", "", "mile"},
    {"locate-category", "act_Action_LocateCategory", "", "", "pre"},
    {"preferences", "act_Action_Preferences"},
    {"preferences-result-format", "act_Action_Preferences", "", "tab_ResultFormat"},
    {"preferences-fonts", "act_Action_Preferences", "", "tab_Fonts"},
    {"preferences-category-order", "act_Action_Preferences", "", "tab_CategoryOrder"},
    {"custom-units", "act_Customize_Units"},
    {"custom-unit-add", "act_Customize_Units", "cmd_Add"},
    {"custom-categories", "act_Customize_Categories"},
    {"custom-category-add", "act_Customize_Categories", "cmd_Add"},
    {"metric-prefixes", "act_Ref_Prefixes"},
    {"check-for-update", "act_Help_CheckForUpdate"},
    {"help", "act_Help_Contents"},
    {"about", "act_Help_About"},
    {"words", "", "", "", "", WordsShot},
    {"favorites", "", "", "", "", FavoritesShot},
    {"quick-convert", "", "", "", "", QuickShot},
};

// Lets timers, layouts and paints run, as a user would see the window after a moment.
void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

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

// Runs the shot's command and saves the window it asks for; false when there was none.
bool Capture(const TShot& shot, QAction* action, const QString& path) {
    bool saved = false;
    int depth = 0;
    // Modal dialogs come through the hook: shown without a loop of their own, then cancelled.
    ModalHooks::Exec = [&](QDialog& d) {
        d.show();
        Settle(300);
        const bool outer = depth == 0;
        ++depth;
        if (outer && *shot.page)
            if (auto* tabs = d.findChild<QTabWidget*>())
                if (auto* page = d.findChild<QWidget*>(QLatin1String(shot.page))) tabs->setCurrentWidget(page);
        if (outer && *shot.typed) {
            QWidget* field = d.focusWidget() ? d.focusWidget() : d.findChild<QLineEdit*>();
            QTest::keyClicks(field ? field : &d, QLatin1String(shot.typed));
            Settle(800); // a search may wait for the typing to pause
        }
        if (outer && *shot.button) {
            if (auto* button = d.findChild<QAbstractButton*>(QLatin1String(shot.button))) button->click();
        } else {
            Settle(100);
            saved = Save(&d, path) || saved;
        }
        --depth;
        d.hide();
        return static_cast<int>(QDialog::Rejected);
    };
    ModalHooks::Message = [](const QString& text, QMessageBox::Icon) {
        std::printf("message: %s\n", qPrintable(text));
        return QMessageBox::No;
    };

    // Windows of their own (not through the hook, modal or not) are taken once they have
    // settled, then closed.
    const QSet<QWidget*> before = VisibleTopLevels();
    QSet<QWidget*> taken;
    int n = 0;
    auto takeNew = [&] {
        for (QWidget* w : VisibleTopLevels()) {
            if (before.contains(w) || taken.contains(w) || depth > 0) continue;
            taken.insert(w);
            Settle(300);
            QString file = path;
            if (saved || n++ > 0) file.replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(n + 1));
            saved = Save(w, file) || saved;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
    };
    QTimer watch;
    watch.setInterval(700);
    QObject::connect(&watch, &QTimer::timeout, takeNew);
    watch.start();
    action->trigger();
    Settle(800);
    watch.stop();
    takeNew();
    ModalHooks::Exec = nullptr;
    ModalHooks::Message = nullptr;
    return saved;
}

// Puts a checkable command in the state wanted; returns the state it had.
bool SetChecked(QAction* action, bool checked) {
    const bool was = action && action->isChecked();
    if (action && was != checked) action->trigger();
    return was;
}

void WordsShot(Tfrm_Main& window, const QString& path) {
    const bool allResults = SetChecked(window.Actions().act_AllResults, false);
    window.Actions().act_Action_ConvertWords->trigger();
    Settle(200);
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("txt_Words"));
    if (!field) return;
    QTest::keyClicks(field, QStringLiteral("5 mi to km"));
    Settle(500);
    Save(&window, path);
    QTest::keyClick(field, Qt::Key_Escape);
    SetChecked(window.Actions().act_AllResults, allResults);
    Settle(200);
}

// Stars a few units of the input list, or takes their stars away again.
void StarUnits(Tfrm_Main& window) {
    QTreeWidget* list = window.Panel()->list_In;
    for (const char* name : {"kilometer", "mile", "foot"}) {
        const QList<QTreeWidgetItem*> found = list->findItems(QLatin1String(name), Qt::MatchExactly);
        if (!found.isEmpty()) window.ToggleFavorite(list, list->indexOfTopLevelItem(found.first()));
    }
}

void FavoritesShot(Tfrm_Main& window, const QString& path) {
    StarUnits(window);
    const bool allResults = SetChecked(window.Actions().act_AllResults, true);
    const bool favoritesOnly = SetChecked(window.act_FavoritesOnly, true);
    Settle(300);
    Save(&window, path);
    SetChecked(window.act_FavoritesOnly, favoritesOnly);
    SetChecked(window.Actions().act_AllResults, allResults);
    StarUnits(window);
    Settle(200);
}

void QuickShot(Tfrm_Main& window, const QString& path) {
    window.ShowQuickConvert();
    TQuickConvert* quick = window.QuickConvert();
    if (!quick) return;
    Settle(200);
    QTest::keyClicks(quick->txt_Quick, QStringLiteral("5 mi to km"));
    Settle(500);
    Save(quick, path);
    quick->hide();
    Settle(200);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication::setApplicationName(QStringLiteral("Quantara"));
    QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    // A language: its shots of the main window and Preferences, light only, under out/<language>.
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!language.isEmpty()) {
        if (!ShippedLanguages().contains(language) || !InstallTranslations(language)) {
            std::printf("no translation for %s\n", qPrintable(language));
            return 2;
        }
        out += QLatin1Char('/') + language;
        QDir().mkpath(out);
    } else {
        QDir().mkpath(out + QStringLiteral("/dark"));
    }

    // No network here: the update check gives up at once and shows its unknown version.
    UpdateCheckOverride().timeout = std::chrono::milliseconds(1);
    UpdateCheckOverride().openUrl = [](const QUrl&) {};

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
        if (dark && !language.isEmpty()) break;
        if (dark) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(DarkPalette());
            QApplication::processEvents();
        }
        for (const TShot& shot : kShots) {
            if (!language.isEmpty() && qstrcmp(shot.file, "main") != 0 && qstrcmp(shot.file, "preferences") != 0)
                continue;
            const QString path = dark ? QStringLiteral("%1/dark/%2.png").arg(out, QLatin1String(shot.file))
                                      : QStringLiteral("%1/%2.png").arg(out, QLatin1String(shot.file));
            if (shot.take) {
                QFile::remove(path);
                shot.take(window, path);
                if (!QFile::exists(path) && !dark) missing << QLatin1String(shot.file);
                continue;
            }
            if (!*shot.action) {
                QApplication::processEvents();
                Save(&window, path);
                continue;
            }
            auto* action = window.findChild<QAction*>(QLatin1String(shot.action));
            if (!action || !Capture(shot, action, path)) {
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
