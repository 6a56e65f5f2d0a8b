// The Locate dialog over the built-in catalogue, and the window's jump to what it found.
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "categorybutton.h"
#include "frm_locate.h"
#include "help.h"
#include "modal.h"
#include "windowfixture.h"

namespace {

// A dialog as the window's command opens it.
std::unique_ptr<Tfrm_Locate> Open(TWindowFixture& f, TLocateMode mode, int findStyle = 1) {
    // The window fixture is the dialog's Qt parent, but the unique_ptr deletes it first, and Qt
    // removes a deleted child from its parent. The returned pointer is declared after the fixture
    // in every test, so it is destroyed before the fixture.
    auto d = std::make_unique<Tfrm_Locate>(&f.W());
    d->SetFindStyle(findStyle);
    d->SetMode(mode);
    // After this call the list shows the whole catalogue for the mode, with OK disabled.
    // opensWithTheWholeCatalogue checks exactly that state.
    d->PopulateList();
    return d;
}

// Lets the search timer fire now instead of half a second later.
void Tick(Tfrm_Locate& d) {
    // If this check fails, only Tick returns. The caller carries on, but QTest has already marked
    // the test as failed.
    QVERIFY(d.timer_Timer->isActive());
    // Emitting the timer's timeout signal runs the dialog's search slot synchronously, at once.
    // The emission does not stop the timer itself. typingWaitsForThePause expects the timer to be
    // inactive afterwards, so the dialog's own handler must stop it.
    QMetaObject::invokeMethod(d.timer_Timer, "timeout");
}

// Collects the texts of one column for every top-level row, in display order. The result lists are
// flat, so nothing below the top level is visited.
QStringList Rows(const QTreeWidget* list, int column = 0) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows.append(list->topLevelItem(i)->text(column));
    return rows;
}

// The row of a unit in a category, or -1.
int Row(const QTreeWidget* list, const QString& unit, const QString& category) {
    // Matching both columns is needed because one unit name can have a row in several categories,
    // as with Réaumur. If the pair occurs more than once, the first row wins.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == unit && list->topLevelItem(i)->text(1) == category) return i;
    return -1;
}

// A screen reader's part, played inside the process: accessibility is on, every event is
// resolved to the control or row it names, as the platform's bridge does, and every row the
// layer is told of is read at once, as a reader does with rows coming into a list it shows.
// What Qt complains of meanwhile is kept.
class TScreenReader {
public:
    // setActive(true) makes Qt's widgets start sending accessibility events. s_reader is set
    // before either handler is installed, because both handlers reach this object only through it.
    TScreenReader() : m_platform(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        s_reader = this;
        m_platform->setActive(true);
        // Both install calls return the previous handler, which the destructor puts back. While
        // this reader is alive, events and messages go only to it and are not passed on.
        m_events = QAccessible::installUpdateHandler(&TScreenReader::Hear);
        m_messages = qInstallMessageHandler(&TScreenReader::Complain);
    }
    // Undoes the constructor's steps in reverse order, so later tests see Qt's own handlers and an
    // inactive bridge again.
    ~TScreenReader() {
        qInstallMessageHandler(m_messages);
        QAccessible::installUpdateHandler(m_events);
        m_platform->setActive(false);
        s_reader = nullptr;
    }
    // Copying is deleted because a second instance would overwrite s_reader and restore the
    // handlers twice.
    TScreenReader(const TScreenReader&) = delete;
    TScreenReader& operator=(const TScreenReader&) = delete;

    QStringList read;       // the first cell of every row read, as it was read
    QStringList complaints; // Qt's warnings

private:
    // Reacts only to rows inserted into a table model. For each inserted row, from firstRow to
    // lastRow inclusive, it reads the Name of the row's first cell. A cell that cannot be found is
    // recorded as an empty string, so the mismatch shows up when read is compared with Rows.
    static void Hear(QAccessibleEvent* event) {
        QAccessibleInterface* control = event->accessibleInterface();
        if (!control || event->type() != QAccessible::TableModelChanged) return;
        // Qt sends TableModelChanged as a QAccessibleTableModelChangeEvent, so once the type is
        // checked the downcast is valid.
        const auto* change = static_cast<const QAccessibleTableModelChangeEvent*>(event);
        QAccessibleTableInterface* table = control->tableInterface();
        if (!table || change->modelChangeType() != QAccessibleTableModelChangeEvent::RowsInserted) return;
        for (int row = change->firstRow(); row <= change->lastRow(); ++row) {
            const QAccessibleInterface* cell = table->cellAt(row, 0);
            s_reader->read.append(cell ? cell->text(QAccessible::Name) : QString());
        }
    }
    // Keeps warnings, critical and fatal messages, and drops debug and info. Nothing is printed,
    // so every complaint ends up only in the list.
    static void Complain(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) s_reader->complaints.append(text);
    }

    // Both handlers are plain function pointers with no context, so the active reader is reached
    // through this static. That allows only one reader at a time.
    static inline TScreenReader* s_reader = nullptr;
    QPlatformAccessibility* m_platform;
    QAccessible::UpdateHandler m_events = nullptr;
    QtMessageHandler m_messages = nullptr;
};

} // namespace

class TestLocate : public QObject {
    Q_OBJECT
private slots:
    void statsText_data();
    void statsText();
    void opensWithTheWholeCatalogue();
    void matching_data();
    void matching();
    void typingWaitsForThePause();
    void styleChangeRefreshesAtOnce();
    void keyboard();
    void tabReachesTheButtons_data();
    void tabReachesTheButtons();
    void doubleClick();
    void accessibleNames();
    void locateUnitJumpsToTheUnit();
    void locateCategoryJumpsToTheCategory();
    void cancelKeepsFindStyle();
    void screenReaderReadsEveryNewRow();
};

// The verb agrees with the category count, not the unit count: 2 units from 1 category gives "is".
// In category mode, the unit clause is left out.
void TestLocate::statsText_data() {
    QTest::addColumn<bool>("units");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("text");
    QTest::newRow("singular") << true << 1 << 1 << "1 unit from 1 category is displayed.";
    QTest::newRow("plural") << true << 12 << 3 << "12 units from 3 categories are displayed.";
    QTest::newRow("none") << true << 0 << 0 << "0 units from 0 categories are displayed.";
    QTest::newRow("units plural, one category") << true << 2 << 1 << "2 units from 1 category is displayed.";
    QTest::newRow("one category") << false << 0 << 1 << "1 category is displayed.";
    QTest::newRow("no category") << false << 0 << 0 << "0 categories are displayed.";
}

void TestLocate::statsText() {
    QFETCH(bool, units);
    QFETCH(int, u);
    QFETCH(int, c);
    QFETCH(QString, text);
    QCOMPARE(Tfrm_Locate::StatsText(units ? TLocateMode::lmUnit : TLocateMode::lmCategory, u, c), text);
}

// Each mode has its own title, columns, column widths and help context. The first row in both
// modes belongs to Length.
void TestLocate::opensWithTheWholeCatalogue() {
    TWindowFixture f;
    auto units = Open(f, TLocateMode::lmUnit);
    QCOMPARE(units->windowTitle(), QStringLiteral("Locate Unit"));
    QCOMPARE(units->lab_Stats->text(), WholeCatalogueStats());
    QCOMPARE(units->list_Results->columnCount(), 2);
    QCOMPARE(units->list_Results->headerItem()->text(0), QStringLiteral("Unit"));
    QCOMPARE(units->list_Results->headerItem()->text(1), QStringLiteral("Category"));
    QCOMPARE(units->list_Results->columnWidth(0), 150);
    QCOMPARE(units->HelpContext(), HelpContext::LocateUnit);
    // OK stays disabled until a row is selected. isVisibleTo is used because the dialog itself is
    // never shown here.
    QVERIFY(!units->cmd_OK->isEnabled());
    QVERIFY(units->cmd_Help->isVisibleTo(units.get()));
    // Grouped by category in catalogue order, not in the (sorted) tab order.
    const QStringList categories = Rows(units->list_Results, 1);
    // Runs of equal category names collapse into one group each. So the group count equals
    // CategoryCount only if every category's rows are contiguous.
    QStringList groups;
    for (const QString& c : categories)
        if (groups.isEmpty() || groups.last() != c) groups.append(c);
    QCOMPARE(groups.size(), CategoryCount());
    QCOMPARE(groups.first(), QStringLiteral("Length"));
    // The first unit row is the first unit of Categories->Category(1), which therefore comes first
    // in catalogue order.
    QCOMPARE(Rows(units->list_Results).first(), QString::fromStdString(Categories->Category(1).allunits[0]));

    auto cats = Open(f, TLocateMode::lmCategory);
    QCOMPARE(cats->windowTitle(), QStringLiteral("Locate Category"));
    QCOMPARE(cats->lab_Stats->text(), QStringLiteral("%1 categories are displayed.").arg(CategoryCount()));
    QCOMPARE(cats->list_Results->columnCount(), 1);
    QCOMPARE(cats->list_Results->headerItem()->text(0), QStringLiteral("Category"));
    QCOMPARE(cats->list_Results->columnWidth(0), 300);
    QCOMPARE(cats->HelpContext(), HelpContext::LocateCategory);
    QCOMPARE(Rows(cats->list_Results).first(), QStringLiteral("Length"));
}

// Style 1 finds the key anywhere in the name and style 2 only at its start; "met" in style 2 finds
// meter but not kilometer. The key is trimmed before matching, and if nothing is left the whole
// catalogue is shown.
void TestLocate::matching_data() {
    QTest::addColumn<bool>("units");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("notFound");
    QTest::addColumn<QString>("stats"); // empty: not checked; "all": the whole catalogue shown
    QTest::newRow("start only") << true << 2 << "met" << QStringList{"meter"} << QStringList{"kilometer"} << "";
    QTest::newRow("entire name, any case") << true << 1 << "MeT" << QStringList{"meter", "kilometer"}
                                           << QStringList{"mile"} << "";
    QTest::newRow("blanks only") << true << 2 << "   " << QStringList{"meter", "kilometer"} << QStringList{}
                                 << "all";
    QTest::newRow("blanks trimmed") << true << 2 << "  fer\t" << QStringList{"fermi"} << QStringList{} << "";
    QTest::newRow("nothing") << true << 1 << "zzzq" << QStringList{} << QStringList{"meter"}
                             << "0 units from 0 categories are displayed.";
    QTest::newRow("one") << true << 1 << "FERMI" << QStringList{"fermi"} << QStringList{}
                         << "1 unit from 1 category is displayed.";
    // Only the ASCII letters are folded: the others match in their own case only.
    QTest::newRow("other letters, same case") << true << 1 << "STäRKE" << QStringList{"pferdestärke (ps)"}
                                              << QStringList{} << "1 unit from 1 category is displayed.";
    QTest::newRow("other letters, other case") << true << 1 << "stÄrke" << QStringList{} << QStringList{}
                                               << "0 units from 0 categories are displayed.";
    // A name in several categories gives one row per category.
    QTest::newRow("same name, several categories") << true << 2 << "réaumur" << QStringList{"Réaumur"}
                                                   << QStringList{"length/length/Réaumur"}
                                                   << "2 units from 2 categories are displayed.";
    QTest::newRow("category, start only") << false << 2 << "len" << QStringList{"Length"} << QStringList{}
                                          << "1 category is displayed.";
    QTest::newRow("category, entire name") << false << 1 << "TEMPERATURE"
                                           << QStringList{"Temperature", "Temperature Interval"} << QStringList{}
                                           << "";
}

void TestLocate::matching() {
    QFETCH(bool, units);
    QFETCH(int, style);
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    QFETCH(QStringList, notFound);
    QFETCH(QString, stats);
    TWindowFixture f;
    auto d = Open(f, units ? TLocateMode::lmUnit : TLocateMode::lmCategory, style);
    d->txt_Search->setText(key);
    Tick(*d);
    const QStringList rows = Rows(d->list_Results);
    for (const QString& name : found) QVERIFY2(rows.contains(name), qPrintable(name));
    for (const QString& name : notFound) QVERIFY2(!rows.contains(name), qPrintable(name));
    // stats is a local copy made by QFETCH, so the "all" marker can be replaced by the expected
    // whole-catalogue text.
    if (stats == QStringLiteral("all")) stats = WholeCatalogueStats();
    if (!stats.isEmpty()) QCOMPARE(d->lab_Stats->text(), stats);
    // Typing a key filters the list but selects no row, so OK stays disabled in every row of the
    // table.
    QCOMPARE(d->cmd_OK->isEnabled(), false);
    if (units && key == "réaumur") {
        QVERIFY(Row(d->list_Results, "Réaumur", "Temperature") >= 0);
        QVERIFY(Row(d->list_Results, "Réaumur", "Temperature Interval") >= 0);
    }
}

// The search runs 500 ms after the last keystroke. Until then the list keeps its previous rows,
// which here means the full unit count.
void TestLocate::typingWaitsForThePause() {
    TWindowFixture f;
    auto d = Open(f, TLocateMode::lmUnit, 2);
    d->show();
    QVERIFY(!d->timer_Timer->isActive());
    QCOMPARE(d->timer_Timer->interval(), 500);
    QTest::keyClicks(d->txt_Search, "me");
    // Every key starts the pause afresh; until it ends the list stays as it was.
    QVERIFY(d->timer_Timer->isActive());
    QCOMPARE(d->list_Results->topLevelItemCount(), UnitCount());
    QTest::keyClick(d->txt_Search, 't');
    // remainingTime is more than 400 right after the third key, so that key restarted the 500 ms
    // wait rather than leaving the earlier countdown running.
    QVERIFY(d->timer_Timer->remainingTime() > 400);
    QCOMPARE(d->list_Results->topLevelItemCount(), UnitCount());
    Tick(*d);
    QVERIFY(!d->timer_Timer->isActive());
    QVERIFY(Rows(d->list_Results).contains("meter"));
    QVERIFY(!Rows(d->list_Results).contains("kilometer"));
    // Closing during a pause drops the pending search.
    QTest::keyClick(d->txt_Search, 'e');
    // reject closes the dialog while the search timer is still running. The list is then read
    // without any Tick.
    d->reject();
    QVERIFY(Rows(d->list_Results).contains("meter"));
}

void TestLocate::styleChangeRefreshesAtOnce() {
    TWindowFixture f;
    auto d = Open(f, TLocateMode::lmUnit, 1);
    d->txt_Search->setText("met");
    Tick(*d);
    QVERIFY(Rows(d->list_Results).contains("kilometer"));
    // Combo index 1 is find style 2. Changing it refills the list immediately, with no timer
    // involved.
    d->cmb_Style->setCurrentIndex(1);
    QVERIFY(!Rows(d->list_Results).contains("kilometer"));
    QCOMPARE(d->FindStyle(), 2);
}

void TestLocate::keyboard() {
    TWindowFixture f;
    auto d = Open(f, TLocateMode::lmCategory, 2);
    d->show();
    d->activateWindow();
    // Activating a window happens asynchronously, so the test waits for it before checking where
    // the focus is.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == d.get(); }));
    QCOMPARE(QApplication::focusWidget(), d->txt_Search);
    // Down in the search field moves the focus into the list and selects a row, which enables OK.
    // The next Down selects the second row, and Return accepts the dialog and hides it.
    QTest::keyClick(d->txt_Search, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), d->list_Results);
    QVERIFY(d->cmd_OK->isEnabled());
    QTest::keyClick(d->list_Results, Qt::Key_Down);
    QCOMPARE(d->list_Results->selectedItems().value(0)->text(0), Rows(d->list_Results).value(1));
    QTest::keyClick(d->list_Results, Qt::Key_Return);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY(!d->isVisible());
}

// Tab walks the search field, the style, the list and then Help, OK and Cancel, and back;
// Shift+Tab the other way.
void TestLocate::tabReachesTheButtons_data() {
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

void TestLocate::tabReachesTheButtons() {
    QFETCH(bool, backwards);
    TWindowFixture f;
    auto d = Open(f, TLocateMode::lmUnit);
    d->show();
    d->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == d.get(); }));
    QTest::keyClick(d->txt_Search, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), d->list_Results);
    QVERIFY(d->cmd_OK->isEnabled());
    QList<QWidget*> reached;
    // Six presses go around the whole ring once, so focus ends on the list where it started.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        reached.append(QApplication::focusWidget());
    }
    QList<QWidget*> expected{d->cmd_Help, d->cmd_OK, d->cmd_Cancel, d->txt_Search, d->cmb_Style, d->list_Results};
    if (backwards) expected = {d->cmb_Style, d->txt_Search, d->cmd_Cancel, d->cmd_OK, d->cmd_Help, d->list_Results};
    QCOMPARE(reached, expected);
}

void TestLocate::doubleClick() {
    TWindowFixture f;
    auto d = Open(f, TLocateMode::lmUnit);
    d->show();
    QTreeWidget* list = d->list_Results;
    // A double click without a selected row changes nothing.
    d->txt_Search->setText("zzzq");
    Tick(*d);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(d->isVisible());
    d->txt_Search->setText("furlong");
    Tick(*d);
    const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
    // Only a single click selects the row and enables OK. The double click that follows accepts
    // the dialog with that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QVERIFY(d->cmd_OK->isEnabled());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(d->result(), int(QDialog::Accepted));
}

void TestLocate::accessibleNames() {
    TWindowFixture f;
    auto d = Open(f, TLocateMode::lmUnit);
    const QList<std::pair<const char*, const char*>> names{
        {"lab_Search", "Text to Search For:"}, {"txt_Search", "Text to Search For"},
        {"lab_Style", "Search Style:"},        {"cmb_Style", "Search Style"},
        {"lab_Matches", "Search Results:"},    {"list_Results", "Search results"},
        {"cmd_OK", "OK"},                      {"cmd_Cancel", "Cancel"},
        {"cmd_Help", "Help"}};
    for (const auto& [control, name] : names) {
        // Controls are looked up by object name. The labels' names end in a colon, and their
        // controls' names do not.
        auto* w = d->findChild<QWidget*>(control);
        QVERIFY2(w, control);
        QCOMPARE(w->accessibleName(), QString::fromUtf8(name));
    }
    // The statistics line is read by its text.
    QVERIFY(d->lab_Stats->accessibleName().isEmpty());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(d->lab_Stats);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), d->lab_Stats->text());
}

// Length's output unit is set to foot and its input to 2 before leaving for Mass. Jumping to yard
// must keep foot, giving 2 yards = 6 feet.
void TestLocate::locateUnitJumpsToTheUnit() {
    TWindowFixture f;
    f.Show("Mass");
    // The category remembers its output unit; the jump keeps it.
    f.Show("Length");
    f.Units("mile", "foot");
    f.Type("2");
    f.Show("Mass");
    Config->FindStyle = 2;
    QString title, stats;
    int styleAtOpen = -1;
    // The window's command runs the dialog through this hook, and the lambda plays the user. It
    // records how the dialog opened, switches to style index 0, picks yard in Length and confirms
    // with OK.
    ModalHooks::Exec = [&](QDialog& dialog) {
        auto& d = static_cast<Tfrm_Locate&>(dialog);
        title = d.windowTitle();
        stats = d.lab_Stats->text();
        styleAtOpen = d.cmb_Style->currentIndex();
        d.cmb_Style->setCurrentIndex(0);
        d.txt_Search->setText("yard");
        Tick(d);
        const int row = Row(d.list_Results, "yard", "Length");
        d.list_Results->setCurrentItem(d.list_Results->topLevelItem(row));
        d.cmd_OK->click();
        return d.result();
    };
    // Ctrl+U in the input field opens Locate Unit, as the recorded title confirms.
    QTest::keyClick(f.P().txt_In, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Locate Unit"));
    // FindStyle 2 shows as combo index 1. Because OK accepted the dialog, the index-0 choice is
    // then stored back as FindStyle 1.
    QCOMPARE(styleAtOpen, 1);
    QCOMPARE(stats, WholeCatalogueStats());
    QCOMPARE(Config->FindStyle, 1);
    QCOMPARE(f.W().SelectedTab(), f.TabOf("Length"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("yard"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), QStringLiteral("foot"));
    QTreeWidgetItem* yard = f.P().list_In->selectedItems().value(0);
    // The selected yard row has to lie inside the list's viewport, so the jump must also scroll
    // the list to it.
    QVERIFY(f.P().list_In->viewport()->rect().contains(f.P().list_In->visualItemRect(yard)));
    QCOMPARE(f.Out(), QStringLiteral("6"));
    QCOMPARE(QString::fromStdString(Categories->Category(Categories->activecat).recent.lst1),
             QStringLiteral("yard"));
}

void TestLocate::locateCategoryJumpsToTheCategory() {
    TWindowFixture f;
    f.Show("Mass");
    QString title;
    ModalHooks::Exec = [&](QDialog& dialog) {
        auto& d = static_cast<Tfrm_Locate&>(dialog);
        title = d.windowTitle();
        d.txt_Search->setText("pressure");
        Tick(d);
        d.list_Results->setCurrentItem(d.list_Results->topLevelItem(0));
        d.cmd_OK->click();
        return d.result();
    };
    // "pressure" shown as a category list finds Pressure as its first row. Confirming it switches
    // both the tab and the category button.
    f.W().Actions().act_Action_LocateCategory->trigger();
    QCOMPARE(title, QStringLiteral("Locate Category"));
    QCOMPARE(f.W().SelectedTab(), f.TabOf("Pressure"));
    QCOMPARE(f.W().CategoryButton()->Caption(), QStringLiteral("Pressure"));
}

void TestLocate::cancelKeepsFindStyle() {
    TWindowFixture f;
    f.Show("Mass");
    // Both Locate commands are checked in turn. Each time the style is changed and a row selected
    // before Cancel, and neither may change FindStyle or the shown category.
    for (QAction* command : {f.W().Actions().act_Action_LocateUnit, f.W().Actions().act_Action_LocateCategory}) {
        Config->FindStyle = 2;
        // The hook is reassigned on every pass. Its captures are by reference and are used only
        // while trigger runs.
        ModalHooks::Exec = [&](QDialog& dialog) {
            auto& d = static_cast<Tfrm_Locate&>(dialog);
            d.cmb_Style->setCurrentIndex(0);
            d.list_Results->setCurrentItem(d.list_Results->topLevelItem(0));
            d.cmd_Cancel->click();
            return d.result();
        };
        command->trigger();
        QCOMPARE(Config->FindStyle, 2);
        QCOMPARE(f.W().CategoryButton()->Caption(), QStringLiteral("Mass"));
    }
}

// With a screen reader on, refining the list as users type (letter by letter, a typo taken
// back, other cases, the field emptied, nothing found, the other search style) tells it of
// rows it can read at once, each by the name shown, and Qt complains of no row. The window's
// unit lists, refilled on a change of category, too.
void TestLocate::screenReaderReadsEveryNewRow() {
    // The dialog is shown and exposed first so its controls have accessibility interfaces. The
    // reader is created only after the initial fill, so that fill is not recorded.
    TWindowFixture f;
    auto d = Open(f, TLocateMode::lmUnit);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    d->txt_Search->setFocus();
    TScreenReader reader;
    // Ctrl+A selects the whole search text, so the typed text replaces it. For "emptied",
    // keyClicks with an empty string types nothing, and the following Delete removes the
    // selection.
    const auto select = [&](const char* text) {
        QTest::keyClick(d->txt_Search, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->txt_Search, text);
    };
    const std::vector<std::pair<QString, std::function<void()>>> steps{
        {"m", [&] { QTest::keyClicks(d->txt_Search, "m"); }},
        {"e", [&] { QTest::keyClicks(d->txt_Search, "e"); }},
        {"t", [&] { QTest::keyClicks(d->txt_Search, "t"); }},
        {"r", [&] { QTest::keyClicks(d->txt_Search, "r"); }},
        {"Backspace", [&] { QTest::keyClick(d->txt_Search, Qt::Key_Backspace); }},
        {"er", [&] { QTest::keyClicks(d->txt_Search, "er"); }},
        {"another case", [&] { select("  MILE "); }},
        {"emptied", [&] { select(""); QTest::keyClick(d->txt_Search, Qt::Key_Delete); }},
        {"nothing found", [&] { QTest::keyClicks(d->txt_Search, "qqq"); }},
        {"start of name", [&] { select("gal"); Tick(*d); reader.read.clear(); d->cmb_Style->setCurrentIndex(1); }},
    };
    // Each step must announce every row now shown, in display order, as inserted rows. This holds
    // even when the list shrinks or ends up empty.
    for (const auto& [step, keys] : steps) {
        reader.read.clear();
        keys();
        if (d->timer_Timer->isActive()) Tick(*d);
        QVERIFY2(reader.complaints.isEmpty(), qPrintable(step + ": " + reader.complaints.value(0)));
        QVERIFY2(reader.read == Rows(d->list_Results), qPrintable(step));
        // Emptying the field restores the whole catalogue, so every unit must have been read.
        if (step == "emptied") QCOMPARE(reader.read.size(), UnitCount());
    }
    QCOMPARE(d->FindStyle(), 2);

    // The reader is still installed when the window's unit lists are refilled for Mass. Those
    // events may arrive later, so QTRY_VERIFY polls until some rows have been read.
    reader.read.clear();
    f.Show("Mass");
    QTRY_VERIFY(!reader.read.isEmpty());
    QVERIFY2(reader.complaints.isEmpty(), qPrintable(reader.complaints.value(0)));
    QVERIFY(reader.read.contains("kilogram"));
}

QUANTARA_UI_TEST_MAIN(TestLocate)
#include "locate_test.moc"
