// The main window's shell: start-up, accessibility, category selection by tab, drop-down
// and keyboard, the catalogue dump keys, multi-row tabs and the settings round trip.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCollator>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QScopeGuard>
#include <QToolButton>
#include <QWidgetAction>

#include <thread>

#include "categorybutton.h"
#include "catalogue.h"
#include "categorytabs.h"
#include "programstyle.h"
#include "quitsignals.h"
#include "startahead.h"
#include "store.h"
#include "textwidths.h"
#include "translations.h"
#include "view.h"
#include "currency.h"
#include "windowfixture.h"

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheFirstSortedTab();
    void typingReachesTheInputFieldFromTheStart();
    void accessibleNames_data();
    void accessibleNames();
    void tabClickShowsCategory();
    void keyboardSwitching_data();
    void keyboardSwitching();
    void changeGroupsByName();
    void commandShortcutsWinOverTheField_data();
    void commandShortcutsWinOverTheField();
    void dropDownFollowsTabOrder();
    void dropDownOpensBelowItsButton();
    void dropDownMeasuresCaptionInItsFace();
    void dropDownWidthFollowsLongestName();
    void editMenuFromTheKeyboardActsOnTheField();
    void dumpKeys();
    void multilineTabsWrap();
    void tabsMeasureAsQtsOwnBar();
    void tabsPaintAsQtsOwnBar();
    void catalogueBuiltAheadShowsTheSame_data();
    void catalogueBuiltAheadShowsTheSame();
    void namesMeasuredAheadMatch();
    void tabOrder_data();
    void tabOrder();
    void windowBoundsAreTheFrame();
    void settingsSurviveARestart();
    void shutdownReleasesEverythingOnce();
    void windowDestroyedElsewhereEndsTheProgram_data();
    void windowDestroyedElsewhereEndsTheProgram();
    void everyCommandInAMenu();
    void menusGiveEachEntryItsOwnLetter_data();
    void menusGiveEachEntryItsOwnLetter();
    void exitEndsTheProgramWhileHidden_data();
    void exitEndsTheProgramWhileHidden();
    void toolbarOverflowButtonInSight();
    void plainNamesSortAsTheCollator();
};

void TestMainWindow::startsOnTheFirstSortedTab() {
    TWindowFixture f;
    Tfrm_Main& w = f.W();
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Quantara"));
    QCOMPARE(w.TabCount(), static_cast<int>(BuiltinCategoryNames().size()));
    const QStringList tabs = w.CategoryTabs()->TabTexts();
    for (int i = 1; i < tabs.size(); ++i)
        QVERIFY2(tabs[i - 1].compare(tabs[i], Qt::CaseInsensitive) < 0, qPrintable(tabs[i]));
    QCOMPARE(w.SelectedTab(), 0);
    QCOMPARE(QString::fromStdString(Categories->Category(Categories->activecat).name), tabs[0]);
    QCOMPARE(w.CategoryButton()->Caption(), tabs[0]);
    QVERIFY(f.P().list_In->topLevelItemCount() > 0);
    QCOMPARE(w.InputIndex(), 0);
    QCOMPARE(w.OutputIndex(), 0);
    QVERIFY(w.Toolbar()->isVisible());
    QVERIFY(w.Actions().act_SortABC->isChecked());
    QVERIFY(w.Actions().act_AllResults->isChecked());
    // It converts at once.
    f.Type("2");
    QCOMPARE(f.Out(), QStringLiteral("2"));
}

void TestMainWindow::typingReachesTheInputFieldFromTheStart() {
    TWindowFixture f;
    QCOMPARE(f.W().CategoryButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.W().focusWidget(), f.P().txt_In);
    // Keys go to the window, as the platform delivers them, not to a chosen control.
    for (const char c : {'1', '2'}) QTest::keyClick(f.W().windowHandle(), c);
    QCOMPARE(f.In(), QStringLiteral("12"));
    QCOMPARE(f.Out(), QStringLiteral("12"));
}

void TestMainWindow::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("txt_In") << "txt_In" << "Value to convert";
    QTest::newRow("txt_Out") << "txt_Out" << "Result";
    QTest::newRow("list_In") << "list_In" << "Convert from";
    QTest::newRow("list_Out") << "list_Out" << "Convert to";
    QTest::newRow("cmb_PressureIn") << "cmb_PressureIn" << "Input pressure kind";
    QTest::newRow("cmb_PressureOut") << "cmb_PressureOut" << "Output pressure kind";
    QTest::newRow("cat_Select") << "cat_Select" << "Categories";
    QTest::newRow("mnu_Categories") << "mnu_Categories" << "Category";
    QTest::newRow("toolbar_Main") << "toolbar_Main" << "Toolbar";
    QTest::newRow("ico_Arrow") << "ico_Arrow" << "Converts to";
    QTest::newRow("lab_Fractions") << "lab_Fractions" << "Fraction hint";
}

void TestMainWindow::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    TWindowFixture f;
    auto* widget = f.W().findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(widget->accessibleName(), name);
    // On Unix, Qt names a combo box by its current entry for assistive tools.
    if (qobject_cast<QComboBox*>(widget)) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestMainWindow::tabClickShowsCategory() {
    TWindowFixture f;
    TCategoryTabs* tabs = f.W().CategoryTabs();
    QVERIFY(!tabs->Multiline());
    QCOMPARE(tabs->focusPolicy(), Qt::NoFocus);
    const int length = f.TabOf("Length");
    auto* bar = qobject_cast<QTabBar*>(tabs->Bar());
    QVERIFY(bar);
    bar->setCurrentIndex(length); // brings the tab into view, as the scroll buttons would
    f.W().ChangeGroups(0);
    tabs->SetCurrentIndex(0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(length).center());
    QCOMPARE(f.W().SelectedTab(), length);
    QCOMPARE(f.W().CategoryButton()->Caption(), QStringLiteral("Length"));
    QVERIFY(TWindowFixture::Row(f.P().list_In, "mile") >= 0);
}

void TestMainWindow::keyboardSwitching_data() {
    QTest::addColumn<int>("start"); // -1: the last tab
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("modifiersUpFirst"); // the modifiers are let go before the key
    QTest::addColumn<int>("expected"); // -1: the last tab
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab") << 3 << int(Qt::Key_Tab) << ctrl << "txt_In" << false << 4;
    QTest::newRow("Ctrl+Tab wraps") << -1 << int(Qt::Key_Tab) << ctrl << "txt_In" << false << 0;
    QTest::newRow("Ctrl+Shift+Tab wraps") << 0 << int(Qt::Key_Backtab) << ctrl + shift << "txt_In" << false << -1;
    QTest::newRow("Ctrl+Shift+Tab as Tab") << 5 << int(Qt::Key_Tab) << ctrl + shift << "txt_In" << false << 4;
    QTest::newRow("Ctrl+PgDn on the last") << -1 << int(Qt::Key_PageDown) << ctrl << "list_Out" << false << 0;
    QTest::newRow("Ctrl+PgUp on the first") << 0 << int(Qt::Key_PageUp) << ctrl << "list_In" << false << -1;
    QTest::newRow("Ctrl+End") << 2 << int(Qt::Key_End) << ctrl << "txt_In" << false << -1;
    QTest::newRow("Ctrl+Home") << 7 << int(Qt::Key_Home) << ctrl << "txt_Out" << false << 0;
    QTest::newRow("Ctrl+Alt+PgDn") << 1 << int(Qt::Key_PageDown) << ctrl + int(Qt::AltModifier) << "txt_In" << false
                                   << 2;
    QTest::newRow("PgDn alone") << 1 << int(Qt::Key_PageDown) << 0 << "txt_In" << false << 1;
    QTest::newRow("Ctrl+PgDn, Ctrl up first") << 3 << int(Qt::Key_PageDown) << ctrl << "txt_In" << true << 4;
    QTest::newRow("Ctrl+Shift+Tab, both up first") << 3 << int(Qt::Key_Backtab) << ctrl + shift << "list_In" << true
                                                   << 2;
}

void TestMainWindow::keyboardSwitching() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(bool, modifiersUpFirst);
    QFETCH(int, expected);
    TWindowFixture f;
    const int n = f.W().TabCount();
    if (start < 0) start = n - 1;
    if (expected < 0) expected = n - 1;
    f.W().SelectTab(start);
    f.W().ChangeGroups(start);
    f.Units(f.P().list_In->topLevelItem(1)->text(0), f.P().list_Out->topLevelItem(1)->text(0));
    f.Type("12");
    const int32_t startCat = Categories->activecat;
    const TRecent before = Categories->Category(startCat).recent;
    auto* target = f.W().findChild<QWidget*>(focus);
    target->setFocus();
    if (modifiersUpFirst) {
        // The key comes up alone; without Shift the platform names Backtab's key Tab.
        QTest::keyPress(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
        QTest::keyRelease(target, key == Qt::Key_Backtab ? Qt::Key_Tab : static_cast<Qt::Key>(key));
    } else {
        QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    }
    QCOMPARE(f.W().SelectedTab(), expected);
    // The switching keys reach no control: the category left keeps its input and units.
    const TRecent& after = Categories->Category(startCat).recent;
    QCOMPARE(after.txt1, before.txt1);
    QCOMPARE(after.lst1, before.lst1);
    QCOMPARE(after.lst2, before.lst2);
    const std::string shown = Categories->Category(Categories->activecat).name;
    QCOMPARE(shown, f.W().TabText(expected));
    QCOMPARE(f.W().CategoryButton()->Caption().toStdString(), shown);
    // One switch per press.
    QTest::keyRelease(target, static_cast<Qt::Key>(key));
    QCOMPARE(f.W().SelectedTab(), expected);
}

void TestMainWindow::changeGroupsByName() {
    TWindowFixture f;
    f.W().ChangeGroupsByName("lENGTH");
    QCOMPARE(f.W().SelectedTab(), f.TabOf("Length"));
    QCOMPARE(Categories->Category(Categories->activecat).name, std::string("Length"));
    f.W().ChangeGroupsByName("No such category");
    QCOMPARE(f.W().SelectedTab(), 0);
    QCOMPARE(Categories->Category(Categories->activecat).name, f.W().TabText(0));
}

void TestMainWindow::commandShortcutsWinOverTheField_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+I") << "act_Action_Invert" << int(Qt::Key_I) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+F") << "act_Action_ClearInput" << int(Qt::Key_F) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+U") << "act_Action_LocateUnit" << int(Qt::Key_U) << int(Qt::ControlModifier);
    QTest::newRow("F1") << "act_Help_Contents" << int(Qt::Key_F1) << 0;
    QTest::newRow("Ctrl+R") << "act_AllResults" << int(Qt::Key_R) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+L") << "act_SortABC" << int(Qt::Key_L) << int(Qt::ControlModifier);
}

namespace {
// Claims every key for itself, as a text field does with Ctrl+U (delete the line) where the
// desktop uses the X11 key bindings.
class TClaimingField : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride) return false;
        e->accept();
        return true;
    }
};
} // namespace

void TestMainWindow::commandShortcutsWinOverTheField() {
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TWindowFixture f;
    f.Show("Length");
    f.Type("12");
    TClaimingField claiming;
    f.P().txt_In->installEventFilter(&claiming);
    auto* command = f.W().findChild<QAction*>(action);
    QVERIFY(command);
    QSignalSpy triggered(command, &QAction::triggered);
    QTest::keyClick(f.P().txt_In, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(triggered.count(), 1);
}

void TestMainWindow::dropDownFollowsTabOrder() {
    TWindowFixture f;
    Tfrm_Main& w = f.W();
    std::vector<std::string> order;
    for (int i = w.TabCount() - 1; i >= 0; --i) order.push_back(w.TabText(i));
    w.SetTabTexts(order);
    w.ChangeGroupsByName("Mass");

    // Opened by a click on the button; only the current category carries the mark.
    TCategoryButton* button = w.CategoryButton();
    TCategoryList* list = button->List();
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->count(), int(order.size()));
    for (int i = 0; i < list->count(); ++i) {
        const std::string& name = order[static_cast<std::size_t>(i)];
        QCOMPARE(list->item(i)->text().toStdString(), name);
        QCOMPARE(!list->item(i)->icon().isNull(), name == "Mass");
    }
    QCOMPARE(list->item(list->MarkedRow())->text(), QStringLiteral("Mass"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Mass"));

    QListWidgetItem* third = list->item(2);
    list->scrollToItem(third);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(third).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(w.SelectedTab(), 2);
    QCOMPARE(Categories->Category(Categories->activecat).name, order[2]);
    QCOMPARE(button->Caption().toStdString(), order[2]);

    // From the keyboard: Escape closes it unchanged, Enter takes the entry moved to.
    button->ShowList();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(w.SelectedTab(), 2);
    button->ShowList();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(w.SelectedTab(), 3);
}

// Below its button, no taller than the room down to the screen's edge, scrolling the rest.
void TestMainWindow::dropDownOpensBelowItsButton() {
    TWindowFixture f;
    TCategoryButton* button = f.W().CategoryButton();
    TCategoryList* list = button->List();
    f.W().ChangeGroupsByName(f.W().TabText(f.W().TabCount() - 1));
    button->ShowList();
    QTRY_VERIFY(list->isVisible());
    const QRect below(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QRect available = button->screen()->availableGeometry();
    const QRect g = list->frameGeometry();
    QCOMPARE(g.top(), below.bottom() + 1);
    QCOMPARE(g.left(), below.left());
    QVERIFY(g.width() >= below.width());
    QVERIFY(g.bottom() <= available.bottom());
    // The built-in categories do not fit the room under a toolbar on this screen: the list scrolls, with
    // the current entry in view.
    QVERIFY(list->verticalScrollBar()->maximum() > 0);
    QVERIFY(list->viewport()->rect().intersects(list->visualItemRect(list->item(list->count() - 1))));
    list->hide();
}

// The button measures its caption once, and again for a new caption or a new face.
void TestMainWindow::dropDownMeasuresCaptionInItsFace() {
    TCategoryButton button;
    button.SetMinWidth(0);
    const auto natural = [&button] {
        return button.WidthForCaption(button.fontMetrics().horizontalAdvance(button.Caption()));
    };
    button.SetCaption(QStringLiteral("Acceleration"));
    QCOMPARE(button.sizeHint().width(), natural());
    QFont big = button.font();
    big.setPointSize(big.pointSize() * 3);
    button.setFont(big);
    QCOMPARE(button.sizeHint().width(), natural());
    button.SetCaption(QStringLiteral("Area"));
    QCOMPARE(button.sizeHint().width(), natural());
}

// Every name, a custom one of 50 characters too, fits beside the arrow, and the button keeps
// one width for all, so the toolbar does not jump about.
void TestMainWindow::dropDownWidthFollowsLongestName() {
    TWindowFixture f;
    TCategoryButton* button = f.W().CategoryButton();
    const int minWidth = button->MinWidth();
    QTRY_VERIFY(button->width() >= minWidth);
    for (int i = 0; i < f.W().TabCount(); ++i) {
        f.W().ChangeGroups(i);
        QCOMPARE(button->sizeHint().width(), minWidth);
        QCOMPARE(button->ShownCaption(), button->Caption());
    }

    const QString longName = QString(50, QLatin1Char('W'));
    const int32_t pos = Categories->Add(longName.toStdString());
    Categories->Category(pos).custom = true;
    QVERIFY(button->MinWidth() > minWidth);
    QVERIFY(f.TabOf(longName) >= 0);
    f.Show(longName);
    QCOMPARE(button->Caption(), longName);
    QTRY_COMPARE(button->width(), button->MinWidth());
    QCOMPARE(button->ShownCaption(), longName);

    f.Show("Length");
    Categories->Remove(pos);
    QCOMPARE(button->MinWidth(), minWidth);
    QCOMPARE(f.TabOf(longName), -1);
}

void TestMainWindow::editMenuFromTheKeyboardActsOnTheField() {
    TWindowFixture f;
    const TMainActions& a = f.W().Actions();
    auto* editMenu = f.W().findChild<QMenu*>(QStringLiteral("mnu_Edit"));
    QVERIFY(editMenu);
    f.Show("Length");
    f.Type("12");
    f.P().txt_In->selectAll();

    // Alt+E hands the keyboard to the menu bar; the field keeps its selection for the menu.
    QTest::keyClick(f.P().txt_In, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(editMenu->isVisible());
    QCOMPARE(f.P().txt_In->selectedText(), QStringLiteral("12"));
    QVERIFY(a.act_Edit_Cut->isEnabled());
    QVERIFY(a.act_Edit_Copy->isEnabled());
    QTest::keyClick(editMenu, Qt::Key_T);
    QTRY_VERIFY(!editMenu->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QCOMPARE(f.In(), QString());

    QTest::keyClick(f.P().txt_In, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(editMenu->isVisible());
    QVERIFY(a.act_Edit_Paste->isEnabled());
    QVERIFY(!a.act_Edit_Copy->isEnabled());
    QTest::keyClick(editMenu, Qt::Key_P);
    QTRY_VERIFY(!editMenu->isVisible());
    QCOMPARE(f.In(), QStringLiteral("12"));

    // From a unit list the menu has no text to act on.
    f.P().list_In->setFocus();
    QTest::keyClick(f.P().list_In, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(editMenu->isVisible());
    QVERIFY(!a.act_Edit_Paste->isEnabled());
    QVERIFY(!a.act_Edit_SelectAll->isEnabled());
    QTest::keyClick(editMenu, Qt::Key_Escape);
}

void TestMainWindow::dumpKeys() {
    TWindowFixture f;
    QTemporaryDir dir;
    int asked = 0;
    const QString path = dir.filePath(QStringLiteral("dump.txt"));
    f.W().DumpFileNameProvider = [&]() -> std::optional<std::string> {
        ++asked;
        return QFile::encodeName(path).toStdString();
    };
    const auto ctrlAltShift = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

    QTest::keyClick(f.P().txt_In, Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(asked, 0);
    QVERIFY(!QFile::exists(path));

    QTest::keyClick(f.P().txt_In, Qt::Key_F12, ctrlAltShift);
    QCOMPARE(asked, 1);
    QFile plain(path);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    const QByteArray names = plain.readAll();
    plain.close();
    QVERIFY(names.contains("\r\nLength\r\n"));
    QVERIFY(names.contains("\r\nmile\r\n"));
    // Every category but "Currency", whose rates change daily.
    const int currencyUnits = Categories->Category(CurrencyCat).count;
    QVERIFY(names.contains(QStringLiteral("Total Categories = %1\r\n").arg(CategoryCount() - 1).toUtf8()));
    QVERIFY(names.contains(QStringLiteral("Total Units      = %1\r\n").arg(UnitCount() - currencyUnits).toUtf8()));

    QTest::keyClick(f.P().list_Out, Qt::Key_F11, ctrlAltShift);
    QCOMPARE(asked, 2);
    QFile withFactors(path);
    QVERIFY(withFactors.open(QIODevice::ReadOnly));
    QVERIFY(withFactors.readAll().contains("\r\nmile = 1609.344 meter\r\n"));

    // A file that cannot be written is reported, captioned like every message.
    f.W().DumpFileNameProvider = [&]() -> std::optional<std::string> {
        return QFile::encodeName(dir.filePath(QStringLiteral("missing/dump.txt"))).toStdString();
    };
    QTest::keyClick(f.P().txt_In, Qt::Key_F12, ctrlAltShift);
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].icon, QMessageBox::Critical);
}

// A plain tab bar with the category bar's settings, font and captions.
static void SetUpLike(QTabBar& plain, const QTabBar& bar) {
    plain.setFont(bar.font());
    plain.setShape(bar.shape());
    plain.setExpanding(bar.expanding());
    plain.setUsesScrollButtons(bar.usesScrollButtons());
    plain.setElideMode(bar.elideMode());
    plain.setDrawBase(bar.drawBase());
    for (int i = 0; i < bar.count(); ++i) plain.addTab(bar.tabText(i));
}

// The category bar measures its tabs itself (once each, along one line); the sizes must stay
// those a plain tab bar with the same settings works out, captions with "&" included.
void TestMainWindow::tabsMeasureAsQtsOwnBar() {
    TWindowFixture f;
    Tfrm_Main& w = f.W();
    Categories->Add("Ampersand && & Co");
    QTabBar* bar = w.CategoryTabs()->findChild<QTabBar*>();
    QVERIFY(bar);
    for (const QFont& font : {bar->font(), QFont(QStringLiteral("DejaVu Serif"), 17, QFont::Bold)}) {
        bar->setFont(font);
        QTabBar plain;
        SetUpLike(plain, *bar);
        plain.setCurrentIndex(bar->currentIndex());
        QCOMPARE(plain.count(), w.TabCount());
        for (int i = 0; i < bar->count(); ++i) QCOMPARE(bar->tabRect(i).size(), plain.tabRect(i).size());
    }
}

// The bar paints only the tabs in sight in full; what it shows is what Qt's own bar shows,
// scrolled to the same tab.
void TestMainWindow::tabsPaintAsQtsOwnBar() {
    TWindowFixture f;
    Tfrm_Main& w = f.W();
    QTabBar* bar = w.CategoryTabs()->findChild<QTabBar*>();
    QVERIFY(bar);
    QTabBar plain(&w);
    SetUpLike(plain, *bar);
    plain.setGeometry(QRect(QPoint(0, 0), bar->size()));
    plain.show();
    for (const int tab : {0, w.TabCount() / 2, w.TabCount() - 1}) {
        w.ChangeGroupsByName(w.CategoryTabs()->TabText(tab).toStdString());
        plain.setCurrentIndex(tab);
        QVERIFY(bar->tabRect(0).right() < 0 || tab == 0);
        QCOMPARE(bar->tabRect(tab), plain.tabRect(tab));
        QCOMPARE(bar->grab().toImage(), plain.grab().toImage());
    }
}

// The program builds the catalogue on another thread before the window exists; the window
// shows it as it shows the one it builds itself.
// At start-up the catalogue is built on a second thread before the window exists, sorted as
// the default settings sort, and the settings are read there too; a window given both shows
// what it shows when it builds and reads them itself, with the units sorted or not.
void TestMainWindow::catalogueBuiltAheadShowsTheSame_data() {
    QTest::addColumn<bool>("sortUnits");
    QTest::newRow("units sorted") << true;
    QTest::newRow("units as built") << false;
}

void TestMainWindow::catalogueBuiltAheadShowsTheSame() {
    QFETCH(bool, sortUnits);
    const Tfrm_Main::TOptions options{.readSettings = [sortUnits] {
        auto store = std::make_unique<TMemoryStore>();
        store->WriteBool("", "SortUnits", sortUnits);
        store->WriteString("", "ActiveCategory", "Length");
        return std::unique_ptr<TSettingsStore>(std::move(store));
    }};
    auto shown = [](TWindowFixture& f) {
        QStringList units;
        for (int i = 0; i < f.P().list_In->topLevelItemCount(); ++i) units << f.P().list_In->topLevelItem(i)->text(0);
        return QStringList{f.W().CategoryTabs()->TabTexts().join(u'|'), f.W().CategoryButton()->Caption(),
                           units.join(u'|')};
    };
    QStringList own, ahead;
    {
        TWindowFixture f(options);
        own = shown(f);
        QCOMPARE(f.W().CategoryTabs()->Count(), static_cast<int>(BuiltinCategoryNames().size()));
        QCOMPARE(own[1], QStringLiteral("Length"));
        QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In) == QStringLiteral("angstrom"), sortUnits);
    }
    QVERIFY(!Categories);
    std::thread([] { BuildCatalogueAhead(); }).join();
    QVERIFY(Categories);
    {
        TWindowFixture f(options);
        ahead = shown(f);
        QCOMPARE(Categories->count, static_cast<int32_t>(BuiltinCategoryNames().size()));
        f.Type("1");
        QVERIFY(!f.Out().isEmpty());
    }
    QCOMPARE(ahead, own);
}

// At start-up a second thread measures the category names in the faces the window starts
// with; the window's tabs and button must find those widths under their own faces, and they
// must be what the window would measure itself.
void TestMainWindow::namesMeasuredAheadMatch() {
    TWindowFixture f;
    Tfrm_Main& w = f.W();
    // Only what is measured ahead is kept from here on.
    ForgetTextWidths();
    const TStartFonts start = StartFonts();
    std::thread([&start] { PrepareFonts(start); }).join();
    QTabBar* bar = w.CategoryTabs()->findChild<QTabBar*>();
    const QWidget* widgets[] = {bar, w.CategoryButton()};
    for (const std::string_view name : BuiltinCategoryNames()) {
        const QString caption = QString::fromUtf8(name.data(), qsizetype(name.size()));
        for (const QWidget* widget : widgets) {
            const std::optional<TTextWidth> ahead = KeptWidth(widget->font(), widget->logicalDpiY(), caption);
            QVERIFY2(ahead, qPrintable(caption));
            const QFontMetricsF fm(widget->font());
            QCOMPARE(ahead->advance, fm.horizontalAdvance(caption));
            QCOMPARE(ahead->lastBearing, fm.rightBearing(caption.back()));
        }
    }
}

void TestMainWindow::multilineTabsWrap() {
    TWindowFixture f;
    Tfrm_Main& w = f.W();
    w.resize(700, 500);
    Config->Multiline = true;
    w.ApplyConfig();
    TCategoryTabs* tabs = w.CategoryTabs();
    QVERIFY(tabs->Multiline());
    QWidget* rows = tabs->Bar();
    QTRY_VERIFY(rows->isVisible());
    QVERIFY(!tabs->findChild<QTabBar*>()->isVisible());
    // The built-in names do not fit on one row of 700 pixels. The selected first tab's row lies next
    // to the panel, and every row fills the width.
    const int lastTab = w.TabCount() - 1;
    const QRect last = tabs->TabRect(lastTab);
    QCOMPARE(tabs->TabRect(0).top(), 0);
    QVERIFY(last.top() > 0);
    QVERIFY(rows->height() >= last.bottom());
    const auto checkRowsFill = [&] {
        QMap<int, QPair<int, int>> rowEdges; // top -> leftmost left, rightmost right
        for (int i = 0; i <= lastTab; ++i) {
            const QRect r = tabs->TabRect(i);
            auto it = rowEdges.find(r.top());
            if (it == rowEdges.end()) rowEdges.insert(r.top(), {r.left(), r.right()});
            else *it = {std::min(it->first, r.left()), std::max(it->second, r.right())};
        }
        QVERIFY(rowEdges.size() > 1);
        for (const auto& [left, right] : rowEdges) {
            QCOMPARE(left, 0);
            QCOMPARE(right, rows->width() - 1);
        }
    };
    checkRowsFill();

    // Selecting a tab on another row brings that row next to the panel.
    QTest::mouseClick(rows, Qt::LeftButton, {}, last.center());
    QCOMPARE(w.SelectedTab(), lastTab);
    QCOMPARE(Categories->Category(Categories->activecat).name, w.TabText(lastTab));
    QCOMPARE(tabs->TabRect(lastTab).top(), 0);
    QVERIFY(tabs->TabRect(0).top() > 0);
    checkRowsFill();

    Config->Multiline = false;
    w.ApplyConfig();
    QTRY_VERIFY(tabs->findChild<QTabBar*>()->isVisible());
    QCOMPARE(qobject_cast<QTabBar*>(tabs->Bar())->currentIndex(), w.TabCount() - 1);
}

void TestMainWindow::tabOrder_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<QStringList>("order");
    const QStringList plain{"txt_In", "list_In", "list_Out", "txt_Out"};
    QTest::newRow("Pressure") << "Pressure" << false
                              << QStringList{"txt_In", "cmb_PressureIn", "list_In", "cmb_PressureOut", "list_Out", "txt_Out"};
    QTest::newRow("Length") << "Length" << false << plain;
    QTest::newRow("Length, tabs on several rows") << "Length" << true << plain;
    QTest::newRow("Fractions") << "Fractions" << false << QStringList{"txt_In", "list_Out", "txt_Out"};
}

// Tab goes round the conversion controls only; the tab strip, even with its scroll arrows
// showing in a narrow window, is no stop.
void TestMainWindow::tabOrder() {
    QFETCH(QString, category);
    QFETCH(bool, multiline);
    QFETCH(QStringList, order);
    TWindowFixture f;
    f.W().resize(400, 400);
    Config->Multiline = multiline;
    f.W().ApplyConfig();
    f.Show(category);
    f.P().txt_In->setFocus();
    QTRY_VERIFY(f.P().txt_In->hasFocus());
    for (const bool back : {false, true}) {
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            seen << QApplication::focusWidget()->objectName();
        }
        QStringList expected = order;
        if (back) std::reverse(expected.begin() + 1, expected.end());
        expected << order.front();
        QCOMPARE(seen, expected);
    }
}

// The stored position and size and the minimum size all describe the frame.
void TestMainWindow::windowBoundsAreTheFrame() {
    TWindowFixture f;
    Tfrm_Main& w = f.W();
    const QMargins m = w.windowHandle()->frameMargins();
    QVERIFY(!m.isNull());
    // The first start: the frame, known only once shown, has 80 % of the screen at 4 % from
    // its corner.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTRY_COMPARE(w.frameGeometry(), QRect(int(0.04 * screen.width()), int(0.04 * screen.height()),
                                          int(0.8 * screen.width()), int(0.8 * screen.height())));

    w.SetBounds({40, 30, 600, 420});
    QTRY_COMPARE(w.frameGeometry(), QRect(40, 30, 600, 420));
    QCOMPARE(w.size(), QSize(600 - m.left() - m.right(), 420 - m.top() - m.bottom()));
    const TWindowRect r = w.Bounds();
    QCOMPARE(QRect(r.left, r.top, r.width, r.height), QRect(40, 30, 600, 420));

    w.SetBounds({40, 30, 100, 100});
    QTRY_COMPARE(w.frameGeometry().size(), QSize(350, 250));
}

void TestMainWindow::settingsSurviveARestart() {
    {
        TWindowFixture f(true);
        QVERIFY(Config->AllResults);
        f.W().Actions().act_AllResults->trigger();
        f.Show("Mass");
        f.Type("42");
    }
    TWindowFixture again(true);
    QVERIFY(!Config->AllResults);
    QCOMPARE(again.W().TabText(again.W().SelectedTab()), std::string("Mass"));
    QCOMPARE(again.In(), QStringLiteral("42"));
}

void TestMainWindow::shutdownReleasesEverythingOnce() {
    TWindowFixture f;
    f.W().FormDestroy();
    QVERIFY(!Config);
    QVERIFY(!Categories);
    QVERIFY(!MainView);
    // Events after the shutdown find nothing to act on.
    f.P().txt_In->setText(QStringLiteral("5"));
    f.W().FormDestroy();
}

void TestMainWindow::windowDestroyedElsewhereEndsTheProgram_data() {
    QTest::addColumn<QByteArray>("eventType");
    QTest::addColumn<int>("responseType");
    QTest::addColumn<bool>("ourWindow");
    QTest::addColumn<bool>("gone");
    QTest::newRow("destroyed") << QByteArray("xcb_generic_event_t") << 17 << true << true;
    QTest::newRow("destroyed, sent by a client") << QByteArray("xcb_generic_event_t") << 0x80 + 17 << true << true;
    QTest::newRow("another window destroyed") << QByteArray("xcb_generic_event_t") << 17 << false << false;
    QTest::newRow("unmapped only") << QByteArray("xcb_generic_event_t") << 18 << true << false;
    QTest::newRow("not an X event") << QByteArray("windows_generic_MSG") << 17 << true << false;
}

void TestMainWindow::windowDestroyedElsewhereEndsTheProgram() {
    QFETCH(QByteArray, eventType);
    QFETCH(int, responseType);
    QFETCH(bool, ourWindow);
    QFETCH(bool, gone);
    QWidget window;
    const auto id = static_cast<quint32>(window.winId());
    QVERIFY(id != 0);
    int calls = 0;
    TWindowGoneFilter filter(&window, [&calls] { ++calls; });
    // An X DestroyNotify: type, pad, sequence, the event window, the destroyed window.
    struct {
        quint8 type;
        quint8 pad;
        quint16 sequence;
        quint32 event;
        quint32 window;
        quint8 rest[20];
    } ev{static_cast<quint8>(responseType), 0, 1, id, ourWindow ? id : id + 1, {}};
    QVERIFY(!filter.nativeEventFilter(eventType, &ev, nullptr));
    QCOMPARE(calls, gone ? 1 : 0);
}

namespace {
// The menu and its submenus, depth first.
QList<QMenu*> WithSubmenus(QMenu* menu) {
    QList<QMenu*> all{menu};
    for (QAction* a : menu->actions())
        if (a->menu()) all += WithSubmenus(a->menu());
    return all;
}
} // namespace

// The toolbar cannot be reached from the keyboard: every command is in a menu as well.
void TestMainWindow::everyCommandInAMenu() {
    TWindowFixture f;
    QList<QAction*> inMenus;
    for (QAction* top : f.W().menuBar()->actions())
        for (QMenu* menu : WithSubmenus(top->menu())) inMenus += menu->actions();
    for (QAction* tool : f.W().Toolbar()->actions())
        if (!tool->isSeparator() && !qobject_cast<QWidgetAction*>(tool))
            QVERIFY2(inMenus.contains(tool), qPrintable(tool->objectName()));
    const TMainActions& a = f.W().Actions();
    QCOMPARE(a.act_AllResults->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QCOMPARE(a.act_SortABC->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(a.act_Action_Exit->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Q")),
                                                                    QKeySequence(QStringLiteral("Alt+F4"))}));
}

// Alt and a letter picks one entry: no two entries of a menu share their letter, and the
// program's own entries all have one, in every language shipped. (The result field's menu
// starts with Qt's standard entries, some of which have none.)
void TestMainWindow::menusGiveEachEntryItsOwnLetter_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : ShippedLanguages()) QTest::newRow(qPrintable(language)) << language;
}

void TestMainWindow::menusGiveEachEntryItsOwnLetter() {
    QFETCH(QString, language);
    QVERIFY(InstallTranslations(language));
    struct TEnglishAfter {
        ~TEnglishAfter() { InstallTranslations(QStringLiteral("en")); }
    } englishAfter;
    TWindowFixture f;
    f.Show("Length");
    QList<QMenu*> menus;
    for (QAction* top : f.W().menuBar()->actions()) menus += WithSubmenus(top->menu());
    const std::unique_ptr<QMenu> unit(f.W().CreateUnitMenu(f.P().list_In, 0));
    const std::unique_ptr<QMenu> result(f.W().CreateResultMenu());
    QVERIFY(unit && result);
    menus += WithSubmenus(unit.get());
    const QList<QMenu*> resultMenus = WithSubmenus(result.get());
    menus += resultMenus;
    auto* bar = new QMenu; // the menu bar's own entries, as one more menu
    bar->addActions(f.W().menuBar()->actions());
    const std::unique_ptr<QMenu> barMenu(bar);
    menus += bar;
    for (QMenu* menu : menus) {
        QMap<QKeySequence, QString> taken;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QKeySequence letter = QKeySequence::mnemonic(a->text());
            if (letter.isEmpty()) {
                QVERIFY2(menu == result.get(), qPrintable(a->text()));
                continue;
            }
            QVERIFY2(!taken.contains(letter),
                     qPrintable(QStringLiteral("%1 and %2").arg(taken.value(letter), a->text())));
            taken.insert(letter, a->text());
        }
    }
}

// Exit ends the program also while the window is out of sight (hidden into the tray) or
// another window of it is open.
void TestMainWindow::exitEndsTheProgramWhileHidden_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("window hidden") << true;
    QTest::newRow("window shown") << false;
}

void TestMainWindow::exitEndsTheProgramWhileHidden() {
    QFETCH(bool, hidden);
    TWindowFixture f;
    if (hidden) f.W().hide();
    QTimer::singleShot(0, &f.W(), [&f] { f.W().Actions().act_Action_Exit->trigger(); });
    // Bounded: a program that stays is ended with another code.
    QTimer bound;
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    bound.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

// At the window's least width the toolbar's overflow button shows inside the window, with the
// whole of its picture, in the program's style (mainwindow_test_200 runs this at 200 %, where
// the styles' own button cut the "»" in half).
void TestMainWindow::toolbarOverflowButtonInSight() {
    const QString before = QApplication::style()->name();
    InstallProgramStyle();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    TWindowFixture f;
    Tfrm_Main& w = f.W();
    w.resize(w.minimumWidth(), 500);
    QCOMPARE(w.width(), w.minimumWidth());
    const auto* more = w.Toolbar()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(more);
    QTRY_VERIFY(more->isVisible());
    const QRect button(more->mapTo(&w, QPoint(0, 0)), more->size());
    QVERIFY2(w.rect().contains(button), qPrintable(QStringLiteral("%1,%2 %3x%4 in a window %5 wide")
                                                       .arg(button.x()).arg(button.y())
                                                       .arg(button.width()).arg(button.height()).arg(w.width())));
    const QSize picture = more->icon().actualSize(more->iconSize());
    QVERIFY(!picture.isEmpty());
    QVERIFY2(picture.width() <= more->width() && picture.height() <= more->height(),
             qPrintable(QStringLiteral("a picture %1 wide in a button %2 wide").arg(picture.width()).arg(more->width())));
}

QUANTARA_UI_TEST_MAIN(TestMainWindow)
// Names of plain letters, digits, blanks and hyphens are ordered without the collator, the
// same as it orders them; every other name is left to it.
void TestMainWindow::plainNamesSortAsTheCollator() {
    TWindowFixture f;
    QStringList names;
    for (int32_t c = 1; c <= Categories->count; ++c) {
        const TUnits& cat = Categories->Category(c);
        names.append(QString::fromStdString(cat.name));
        for (int32_t u = 1; u <= cat.count; ++u) names.append(QString::fromStdString(cat.Unit(u).name));
    }
    names << QStringLiteral("Volume - Dry") << QStringLiteral("volume") << QStringLiteral("A-B") << QStringLiteral("A B")
          << QStringLiteral("a1") << QStringLiteral("A10") << QStringLiteral("a9") << QStringLiteral("");
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "es_ES"}) {
        QCollator collator{QLocale(QString::fromLatin1(locale))};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        int plain = 0;
        for (const QString& a : names)
            for (const QString& b : names) {
                const std::optional<int> fast = PlainCollated(a, b);
                if (!fast) continue;
                ++plain;
                const int slow = collator.compare(a, b);
                QVERIFY2((*fast > 0) == (slow > 0) && (*fast < 0) == (slow < 0),
                         qPrintable(QStringLiteral("%1 | %2 in %3").arg(a, b, QString::fromLatin1(locale))));
            }
        QVERIFY(plain > names.size() * names.size() / 2);
    }
    QVERIFY(!PlainCollated(QStringLiteral("foot\u00b2"), QStringLiteral("foot")));
    QVERIFY(!PlainCollated(QStringLiteral("meter/second"), QStringLiteral("meter")));
}

#include "mainwindow_test.moc"

