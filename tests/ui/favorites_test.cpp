// Favorites, hidden units and a category's own result format in the real window: the lists
// as views whose rows stand for units, and all of it across a restart.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QCheckBox>
#include <QTimer>

#include "frm_addcustunit.h"
#include "frm_custunits.h"
#include "displaynames.h"
#include "frm_hiddenunits.h"
#include "frm_locate.h"
#include "frm_preferences.h"
#include "quickconvert.h"
#include "modal.h"
#include "qsettingsstore.h"
#include "windowfixture.h"

namespace {

// Collects column 0 of every top-level row in display order. The tests compare these captions with
// expected unit names, so the order of the list is part of what they check.
QStringList Captions(const QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows.append(list->topLevelItem(i)->text(0));
    return rows;
}

// Collects column 1, the per-unit results shown beside each unit when all results are on. Its
// indices match Captions, so Values(list).value(Row(list, unit)) reads one unit's value, and an
// unknown row yields an empty string rather than a crash.
QStringList Values(const QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows.append(list->topLevelItem(i)->text(1));
    return rows;
}

// The rows marked as favorites.
QStringList Starred(const QTreeWidget* list) {
    QStringList rows;
    // A row counts as starred only when its column 0 icon is not null, so the favorite mark is
    // read from the view itself and not from the catalogue.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (!list->topLevelItem(i)->icon(0).isNull()) rows.append(list->topLevelItem(i)->text(0));
    return rows;
}

// Returns the catalogue entry of the active category rather than the list view. Tests use it to
// check the model behind the rows: unit order, hidden flags and the category's own format.
TUnits& Shown() { return Categories->Category(Categories->activecat); }

// Toggles each unit through the window's own handler, so calling it on a starred unit unstars it.
// The row is looked up by caption for each unit because every toggle can reorder the list.
void Star(TWindowFixture& f, const QStringList& units) {
    for (const QString& u : units) f.W().ToggleFavorite(f.P().list_In, TWindowFixture::Row(f.P().list_In, u));
}

// Hides through the window, as the context menu would. The unit's row is found by caption in the
// input list.
void Hide(TWindowFixture& f, const QString& unit) {
    f.W().HideUnit(f.P().list_In, TWindowFixture::Row(f.P().list_In, unit));
}

// Runs the action of the result field's context menu with that object name.
void ResultMenu(TWindowFixture& f, const char* name) {
    // A fresh menu is built on each call and deleted on return; its actions are found by object
    // name, not by text.
    const std::unique_ptr<QMenu> menu(f.W().CreateResultMenu());
    QAction* a = menu->findChild<QAction*>(QLatin1String(name));
    // On failure QVERIFY2 records the failure and returns from this helper only, so the calling
    // test carries on.
    QVERIFY2(a, name);
    QVERIFY(a->isEnabled());
    a->trigger();
}

// Read after copy actions; quickConvertPopup seeds it with a known text to prove that nothing was
// copied.
QString Clipboard() { return QGuiApplication::clipboard()->text(); }

} // namespace

// Each test builds its own TWindowFixture, and the dialog tests steer modal dialogs by setting
// ModalHooks::Exec before triggering an action.
class TestFavorites : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function. It clears the Exec hook so a lambda that captured a finished
    // test's locals can never be called by a later test; Message hooks are cleared by the tests
    // that set them.
    void cleanup() { ModalHooks::Exec = nullptr; }
    void favoritesComeFirstInStarredOrder_data();
    void favoritesComeFirstInStarredOrder();
    void contextMenuAndCtrlD();
    void rowsStandForUnits_data();
    void rowsStandForUnits();
    void locateJumpsThroughTheRows();
    void watchList();
    void firstFavoriteWithoutMemory();
    void hiddenMemoryFallsBackAndTwoStayShown();
    void hiddenUnitsDialogRestores();
    void hiddenUnitsByTheNamesShown();
    void formatOfOneCategory();
    void preferencesFormatOfOneCategory();
    void survivesARestart();
    void customUnitRenamesAndRemovals();
    void removalsLeavingOneShownBringTheHiddenBack();
    void quickConvertPopup();
};

// The first six captions are the three stars in the order starred, then the remaining units. These
// follow the catalogue's own order in one row and A–Z sorting in the other.
void TestFavorites::favoritesComeFirstInStarredOrder_data() {
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("head");
    QTest::newRow("sorted") << true
                            << QStringList{"inch", "foot", "millimeter", "angstrom", "arpent", "astronomical unit"};
    QTest::newRow("catalogue order")
        << false << QStringList{"inch", "foot", "millimeter", "kilometer", "hectometer", "dekameter"};
}

void TestFavorites::favoritesComeFirstInStarredOrder() {
    QFETCH(bool, sorted);
    QFETCH(QStringList, head);
    TWindowFixture f;
    // act_SortABC toggles Config->SortUnits, so it is triggered only when the current setting
    // differs from the row's.
    if (Config->SortUnits != sorted) f.W().Actions().act_SortABC->trigger();
    f.Show("Length");
    Star(f, {"inch", "foot", "millimeter"});
    // Both lists are checked; the casts give the initializer list one element type.
    for (const QTreeWidget* list : {static_cast<const QTreeWidget*>(f.P().list_In), static_cast<const QTreeWidget*>(f.P().list_Out)}) {
        QCOMPARE(Captions(list).mid(0, head.size()), head);
        QCOMPARE(Starred(list), (QStringList{"inch", "foot", "millimeter"}));
        // The row count stays at 37, the count with no star: starring moves a unit to the top but
        // never adds a duplicate row.
        QCOMPARE(Captions(list).size(), qsizetype(37));
    }
    // Unstarring puts the unit back in its place; sorting again keeps the starred order.
    Star(f, {"foot"});
    // After foot is unstarred, the other two stars close up at the top and foot drops back below
    // index 2.
    QCOMPARE(Captions(f.P().list_In).mid(0, 2), (QStringList{"inch", "millimeter"}));
    QVERIFY(Captions(f.P().list_In).indexOf("foot") > 2);
    // Toggling sorting rebuilds the list, and the stars must still lead in the order they were
    // starred.
    f.W().Actions().act_SortABC->trigger();
    QCOMPARE(Captions(f.P().list_In).mid(0, 2), (QStringList{"inch", "millimeter"}));
    // The category's own order is untouched.
    QCOMPARE(Shown().Unit(1).name, sorted ? std::string("kilometer") : std::string("angstrom"));
}

// Checks the unit context menu's labels, and that Ctrl+D acts on the list that has the focus.
void TestFavorites::contextMenuAndCtrlD() {
    TWindowFixture f;
    f.Show("Length");
    const int row = TWindowFixture::Row(f.P().list_Out, "yard");
    std::unique_ptr<QMenu> menu(f.W().CreateUnitMenu(f.P().list_Out, row));
    // The favorite action's label depends on the row's current state, Add before starring and
    // Remove after.
    QAction* star = menu->findChild<QAction*>("mnu_UnitFavorite");
    QCOMPARE(star->text(), QStringLiteral("Add to &Favorites"));
    QCOMPARE(menu->findChild<QAction*>("mnu_UnitHide")->text(), QStringLiteral("&Hide Unit"));
    star->trigger();
    QCOMPARE(Starred(f.P().list_Out), QStringList{"yard"});
    // Yard is now starred and sits at row 0 of the output list, so the menu for row 0 must offer
    // removal.
    menu.reset(f.W().CreateUnitMenu(f.P().list_Out, 0));
    QCOMPARE(menu->findChild<QAction*>("mnu_UnitFavorite")->text(), QStringLiteral("Remove from &Favorites"));

    // Ctrl+D stars the selected unit of the focused list, and does nothing of the kind in the input field.
    f.Units("mile", "meter");
    // The focus has to be on the list for Ctrl+D to star its selected unit, which is mile after
    // f.Units.
    f.P().list_In->setFocus();
    QTest::keyClick(f.P().list_In, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Starred(f.P().list_In), (QStringList{"yard", "mile"}));
    // Starring moves mile to the top but keeps it selected.
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("mile"));
    // With text typed and the caret moved, Ctrl+D goes to the input field; the stars must stay as
    // they were.
    f.Type("12");
    QTest::keyClick(f.P().txt_In, Qt::Key_Home);
    QTest::keyClick(f.P().txt_In, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Starred(f.P().list_In), (QStringList{"yard", "mile"}));
}

// Sets each case's expected output unit and result after inverting, with or without the
// favorites-only filter.
void TestFavorites::rowsStandForUnits_data() {
    QTest::addColumn<bool>("favoritesOnly");
    QTest::addColumn<QString>("invertedOut");
    QTest::addColumn<QString>("invertedResult");
    QTest::newRow("all units") << false << "mile" << "1";
    // The favorites alone lack the mile; the first favorite stands in.
    QTest::newRow("favorites only") << true << "inch" << "63360";
}

void TestFavorites::rowsStandForUnits() {
    QFETCH(bool, favoritesOnly);
    QFETCH(QString, invertedOut);
    QFETCH(QString, invertedResult);
    TWindowFixture f;
    f.Show("Length");
    // Hiding two units and starring two shifts every row index away from the unit positions. The
    // conversions and copies below must still use the right units, not the row numbers.
    Hide(f, "league");
    Hide(f, "angstrom");
    Star(f, {"inch", "foot"});
    if (favoritesOnly) f.W().Actions().act_FavoritesOnly->trigger();
    f.Units("mile", "foot");
    f.Type("1");
    // 1 mile is 5280 feet.
    QCOMPARE(f.Out(), QStringLiteral("5280"));
    // The all-results values sit beside their own units.
    QCOMPARE(Values(f.P().list_Out).value(TWindowFixture::Row(f.P().list_Out, "inch")), QStringLiteral("63360"));

    f.W().act_Edit_CopyConversionExecute();
    QCOMPARE(Clipboard(), QStringLiteral("1 mile = 5280 foot"));

    // Invert turns the output into the input: 5280 foot. Mile returns as output where it is
    // listed, giving 1. With favorites only it is missing, so inch takes its place: 5280 × 12 =
    // 63360.
    f.W().act_Action_InvertExecute();
    QCOMPARE(f.In(), QStringLiteral("5280"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("foot"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), invertedOut);
    QCOMPARE(f.Out(), invertedResult);
    f.W().act_Edit_CopyConversionExecute();
    QCOMPARE(Clipboard(), QStringLiteral("5280 foot = %1 %2").arg(invertedResult, invertedOut));
}

// Locate must switch category, show a hidden unit again, and tell the user about it.
void TestFavorites::locateJumpsThroughTheRows() {
    TWindowFixture f;
    f.Show("Length");
    Star(f, {"inch", "foot"});
    Hide(f, "league");
    // Length remembers mile to meter with input 2; Mass is then shown, so Locate has to switch
    // tabs.
    f.Units("mile", "meter");
    f.Type("2");
    f.Show("Mass");
    // Replaces the dialog's exec. Invoking the timer's timeout runs the search at once instead of
    // waiting, and the result chosen is the league row whose second column is Length.
    ModalHooks::Exec = [](QDialog& dialog) {
        auto& d = static_cast<Tfrm_Locate&>(dialog);
        d.txt_Search->setText("league");
        QMetaObject::invokeMethod(d.timer_Timer, "timeout");
        for (int i = 0; i < d.list_Results->topLevelItemCount(); ++i)
            if (d.list_Results->topLevelItem(i)->text(0) == "league" &&
                d.list_Results->topLevelItem(i)->text(1) == "Length")
                d.list_Results->setCurrentItem(d.list_Results->topLevelItem(i));
        d.cmd_OK->click();
        return d.result();
    };
    // The hook runs synchronously inside this trigger, so the checks below see the finished state.
    f.W().Actions().act_Action_LocateUnit->trigger();
    QCOMPARE(f.W().SelectedTab(), f.TabOf("Length"));
    // Found through Locate, the hidden unit is shown again and selected in its own row; the
    // user is told, and it is no longer hidden where the settings look.
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("league"));
    QVERIFY(Captions(f.P().list_Out).contains("league"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), QStringLiteral("meter"));
    // The input value 2 is kept and its unit becomes league, while the output stays meter: 2
    // leagues are 6 miles, 6 × 1609.344 = 9656.064.
    QCOMPARE(f.Out(), QStringLiteral("9656.064"));
    QCOMPARE(f.messages.size(), std::size_t(1));
    QVERIFY2(f.messages.front().text.contains("\"league\" was hidden"), qPrintable(f.messages.front().text));
    // The hidden flag is cleared in the catalogue itself, not only in the view.
    QVERIFY(!Shown().Unit(Shown().GetUnitPos("league")).hidden);

    // A unit in sight is located without a word.
    f.Show("Mass");
    // The hook is still set and league is now visible, so the message count must stay at 1.
    f.W().Actions().act_Action_LocateUnit->trigger();
    QCOMPARE(f.messages.size(), std::size_t(1));
}

void TestFavorites::watchList() {
    TWindowFixture f;
    // This test relies on all results being on by default.
    QVERIFY(Config->AllResults);
    f.Show("Length");
    f.Units("meter", "kilometer");
    f.Type("1");
    Star(f, {"millimeter", "inch", "foot"});
    f.W().Actions().act_FavoritesOnly->trigger();
    QVERIFY(Config->FavoritesOnly);
    QCOMPARE(Captions(f.P().list_Out), (QStringList{"millimeter", "inch", "foot"}));
    // 1 meter gives 1000 mm, 39.37007874 in and 3.280839895 ft.
    QCOMPARE(Values(f.P().list_Out), (QStringList{"1000", "39.37007874", "3.280839895"}));
    // The output moves to the first favorite; the input list keeps every unit.
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), QStringLiteral("millimeter"));
    QCOMPARE(f.Out(), QStringLiteral("1000"));
    QCOMPARE(Captions(f.P().list_In).size(), qsizetype(37));

    f.Show("Mass");
    // Mass has no favorites, so with favorites-only on its output still lists every unit of the
    // category.
    QCOMPARE(Captions(f.P().list_Out).size(), qsizetype(Shown().count));

    // Without all results the toggle has nothing to act on.
    f.Show("Length");
    // Turning all results off disables the favorites toggle and brings back the full 37-row output
    // list.
    f.W().Actions().act_AllResults->trigger();
    QVERIFY(!f.W().Actions().act_FavoritesOnly->isEnabled());
    QCOMPARE(Captions(f.P().list_Out).size(), qsizetype(37));
}

void TestFavorites::firstFavoriteWithoutMemory() {
    TWindowFixture f;
    f.Show("Length");
    Star(f, {"inch", "foot"});
    f.Show("Mass");
    // The category's memory is cleared while it is not shown, so showing it again has no
    // remembered output.
    Categories->Category(Categories->GetCatPos("Length")).recent = TRecent{};
    f.Show("Length");
    // With no memory, the output falls to the first favorite.
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), QStringLiteral("inch"));
}

void TestFavorites::hiddenMemoryFallsBackAndTwoStayShown() {
    TWindowFixture f;
    f.Show("Length");
    f.Units("league", "mile");
    f.Show("Mass");
    const int32_t length = Categories->GetCatPos("Length");
    TUnits& cat = Categories->Category(length);
    // Hides the remembered input unit in the catalogue while Length is not on screen, so showing
    // it must fall back.
    QVERIFY(cat.Hide(cat.GetUnitPos("league")));
    f.Show("Length");
    QVERIFY(!Captions(f.P().list_In).contains("league"));
    // The input falls back to whatever unit is now in the first row; the remembered output, mile,
    // is still visible and stays.
    QCOMPARE(f.W().SelectedUnit(true), cat.GetUnitPos(Captions(f.P().list_In).front().toStdString()));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), QStringLiteral("mile"));
    // The unit stays in the catalogue.
    QVERIFY(cat.GetUnitPos("league") > 0);

    // A new category with three units of factor 1 tests the floor on hidden units.
    const int32_t tiny = Categories->Add("Tiny");
    for (const char* u : {"one", "two", "three"}) Categories->Category(tiny).Add(u, "", 1);
    f.Show("Tiny");
    Hide(f, "one");
    // Hiding one leaves two units shown, the minimum, and it happens without a message.
    QCOMPARE(Captions(f.P().list_In), (QStringList{"three", "two"}));
    QVERIFY(f.messages.empty());
    // Hiding a second is refused: both rows remain and exactly one explanatory message appears.
    Hide(f, "two");
    QCOMPARE(Captions(f.P().list_In), (QStringList{"three", "two"}));
    QCOMPARE(f.messages.size(), std::size_t(1));
    QCOMPARE(f.messages.front().text,
             QStringLiteral("The unit \"two\" cannot be hidden: at least two units of a category stay shown."));
}

void TestFavorites::hiddenUnitsDialogRestores() {
    TWindowFixture f;
    f.Show("Mass");
    Hide(f, "grain");
    f.Show("Length");
    Hide(f, "league");
    Hide(f, "furlong");
    QStringList listed;
    bool restoreAtOpen = true;
    // The hook records each "Category: unit" pair and whether Restore is enabled before anything
    // is selected. It then selects Length's second child and restores it.
    ModalHooks::Exec = [&](QDialog& dialog) {
        auto& d = static_cast<Tfrm_HiddenUnits&>(dialog);
        for (int i = 0; i < d.list_Hidden->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* cat = d.list_Hidden->topLevelItem(i);
            for (int k = 0; k < cat->childCount(); ++k) listed.append(cat->text(0) + ": " + cat->child(k)->text(0));
        }
        restoreAtOpen = d.cmd_Restore->isEnabled();
        const QTreeWidgetItem* length = d.list_Hidden->findItems("Length", Qt::MatchExactly).value(0);
        // The listing is furlong then league, so child(1) is league.
        d.list_Hidden->setCurrentItem(length->child(1));
        d.cmd_Restore->click();
        d.cmd_OK->click();
        return d.result();
    };
    f.W().Actions().act_Customize_HiddenUnits->trigger();
    QCOMPARE(listed, (QStringList{"Length: furlong", "Length: league", "Mass: grain"}));
    // Restore starts disabled because no hidden unit is selected when the dialog opens.
    QVERIFY(!restoreAtOpen);
    QVERIFY(Captions(f.P().list_In).contains("league"));
    // Only the selected unit is restored; furlong and Mass's grain stay hidden.
    QVERIFY(!Captions(f.P().list_In).contains("furlong"));
    f.Show("Mass");
    QVERIFY(!Captions(f.P().list_In).contains("grain"));
}

// In another language the dialog names categories and units as the window does.
void TestFavorites::hiddenUnitsByTheNamesShown() {
    // The destructor of the local struct switches back to English on every exit from the test,
    // including an early return from a failed QVERIFY.
    SetDisplayLanguage(TLanguage::French);
    struct TEnglishAgain {
        ~TEnglishAgain() { SetDisplayLanguage(TLanguage::English); }
    } englishAgain;
    TWindowFixture f;
    f.Show("Length");
    // Units are hidden by their displayed French captions; the checks at the end show these are
    // mile and nautical mile.
    Hide(f, QStringLiteral("mille"));
    Hide(f, QStringLiteral("mille marin"));
    QStringList listed;
    ModalHooks::Exec = [&](QDialog& dialog) {
        auto& d = static_cast<Tfrm_HiddenUnits&>(dialog);
        for (int i = 0; i < d.list_Hidden->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* cat = d.list_Hidden->topLevelItem(i);
            for (int k = 0; k < cat->childCount(); ++k) listed.append(cat->text(0) + ": " + cat->child(k)->text(0));
        }
        // The category row is found by its French name; its child 0, mille, is restored.
        const QTreeWidgetItem* length = d.list_Hidden->findItems("Longueur", Qt::MatchExactly).value(0);
        d.list_Hidden->setCurrentItem(length->child(0));
        d.cmd_Restore->click();
        d.cmd_OK->click();
        return d.result();
    };
    f.W().Actions().act_Customize_HiddenUnits->trigger();
    QCOMPARE(listed, (QStringList{"Longueur: mille", "Longueur: mille marin"}));
    // The catalogue is checked by its English names: only mile lost its hidden flag.
    const TUnits& length = Categories->Category(Categories->GetCatPos("Length"));
    QVERIFY(!length.Unit(length.GetUnitPos("mile")).hidden);
    QVERIFY(length.Unit(length.GetUnitPos("nautical mile")).hidden);
}

void TestFavorites::formatOfOneCategory() {
    TWindowFixture f;
    f.Show("Length");
    f.Units("mile", "meter");
    f.Type("1");
    // Sets format 3 with 2 decimals for Length alone: 1609.344 m shows as 1609.34, and kilometer
    // 1.609344 as 1.61.
    ResultMenu(f, "mnu_CategoryFormat3");
    ResultMenu(f, "mnu_CategoryDecimals2");
    QCOMPARE(f.Out(), QStringLiteral("1609.34"));
    QCOMPARE(Values(f.P().list_Out).value(TWindowFixture::Row(f.P().list_Out, "kilometer")), QStringLiteral("1.61"));
    f.W().act_Edit_CopyConversionExecute();
    QCOMPARE(Clipboard(), QStringLiteral("1 mile = 1609.34 meter"));
    // The general settings stay at view type 1 with 4 decimals.
    QCOMPARE(Config->ViewType, 1);
    QCOMPARE(Config->Decimals, 4);

    f.Show("Mass");
    f.Units("kilogram", "pound");
    f.Type("1");
    // Mass keeps the general format and shows 2.204622622.
    QCOMPARE(f.Out(), QStringLiteral("2.204622622"));

    f.Show("Length");
    // Returning to Length keeps its own format until the general format is chosen again, which
    // gives 1609.344.
    QCOMPARE(f.Out(), QStringLiteral("1609.34"));
    ResultMenu(f, "mnu_CategoryFormatGeneral");
    QCOMPARE(f.Out(), QStringLiteral("1609.344"));
}

void TestFavorites::preferencesFormatOfOneCategory() {
    TWindowFixture f;
    f.Show("Length");
    f.Units("mile", "meter");
    f.Type("1");
    // Installs a hook that applies user to the dialog and presses OK. Capturing user by reference
    // holds because the trigger runs the dialog to completion before run returns.
    auto run = [&f](const std::function<void(Tfrm_Preferences&)>& user) {
        ModalHooks::Exec = [&user](QDialog& dialog) {
            auto& d = static_cast<Tfrm_Preferences&>(dialog);
            user(d);
            d.cmd_OK->click();
            return d.result();
        };
        f.W().Actions().act_Action_Preferences->trigger();
    };
    run([](Tfrm_Preferences& d) {
        // The per-category box starts unchecked; checking it, then choosing result option 2 with 2
        // decimals, sets Length's own format.
        QVERIFY(!d.chk_CategoryFormat->isChecked());
        d.chk_CategoryFormat->click();
        d.opt_Result2->click();
        d.spin_Decimal->setValue(2);
    });
    // Only Length changes: 1609.34, while the general settings stay at 1 and 4.
    QCOMPARE(f.Out(), QStringLiteral("1609.34"));
    QCOMPARE(Config->ViewType, 1);
    QCOMPARE(Config->Decimals, 4);

    // Opened again, the category shows its own format; unchecked, the general one comes back.
    run([](Tfrm_Preferences& d) {
        QVERIFY(d.chk_CategoryFormat->isChecked());
        QVERIFY(d.opt_Result2->isChecked());
        QCOMPARE(d.spin_Decimal->value(), 2);
        // Unchecking shows the general values again, option 0 and 4 decimals, and clears the
        // category's own format.
        d.chk_CategoryFormat->click();
        QVERIFY(d.opt_Result0->isChecked());
        QCOMPARE(d.spin_Decimal->value(), 4);
    });
    QVERIFY(!Shown().ownFormat);
    QCOMPARE(f.Out(), QStringLiteral("1609.344"));
}

void TestFavorites::survivesARestart() {
    // Removing the settings file first means only what the first window saves can be read back.
    QFile::remove(QString::fromStdString(UserSettingsLocation()));
    {
        TWindowFixture f(true);
        f.Show("Length");
        f.Units("meter", "kilometer");
        f.Type("1");
        Star(f, {"millimeter", "inch", "foot"});
        f.W().Actions().act_FavoritesOnly->trigger();
        Hide(f, "league");
        // Format 3 with 2 decimals, the same as the menu items, gives 1000.00, 39.37 and 3.28
        // after the restart.
        f.W().SetCategoryFormat(TResultFormat{3, 2});
    }
    // The first fixture was destroyed at the closing brace above, so this second one starts from
    // whatever it saved.
    TWindowFixture f(true);
    QVERIFY(Config->FavoritesOnly);
    QCOMPARE(f.W().SelectedTab(), f.TabOf("Length"));
    QCOMPARE(Captions(f.P().list_Out), (QStringList{"millimeter", "inch", "foot"}));
    QCOMPARE(Values(f.P().list_Out), (QStringList{"1000.00", "39.37", "3.28"}));
    QVERIFY(!Captions(f.P().list_In).contains("league"));
    f.Show("Mass");
    f.Units("kilogram", "pound");
    f.Type("1");
    // The category format must not leak into Mass after the restart.
    QCOMPARE(f.Out(), QStringLiteral("2.204622622"));
}

// The star and the hiding belong to the unit: a rename in the custom units dialog keeps them,
// a removal takes them away.
void TestFavorites::customUnitRenamesAndRemovals() {
    TWindowFixture f;
    f.Show("Length");
    TUnits& cat = Shown();
    // Adds two custom units with factor 0.5 through the positions Add returns, then refreshes the
    // category.
    for (const char* name : {"smoot", "cubit"}) cat.Unit(cat.Add(name, "", 0.5L)).custom = true;
    cat.Refresh();
    Star(f, {"smoot"});
    Hide(f, "cubit");
    const auto select = [](QTreeWidget* list, const QString& caption) {
        list->setCurrentItem(list->topLevelItem(TWindowFixture::Row(list, caption)));
    };
    // Answers Yes to every message box, which confirms the removal.
    ModalHooks::Message = [](const QString&, QMessageBox::Icon) { return QMessageBox::Yes; };
    // One hook serves both dialogs: the custom units dialog, and the edit dialog Modify opens
    // inside it, told apart by dynamic_cast. The reference cast throws if the dialog is neither.
    ModalHooks::Exec = [&](QDialog& dialog) {
        if (auto* edit = dynamic_cast<Tfrm_AddCustUnit*>(&dialog)) {
            edit->txt_Name->setText("smoot (MIT)");
            edit->cmd_OK->click();
            return edit->result();
        }
        auto& d = dynamic_cast<Tfrm_CustUnits&>(dialog);
        select(d.list_CustUnits, "smoot");
        d.cmd_Modify->click();
        select(d.list_CustUnits, "cubit");
        d.cmd_Remove->click();
        // Accepted is returned without pressing a button, since the rename and removal already
        // happened.
        return int(QDialog::Accepted);
    };
    f.W().Actions().act_Customize_Units->trigger();
    ModalHooks::Message = nullptr;
    QCOMPARE(Starred(f.P().list_In), QStringList{"smoot (MIT)"});
    // The renamed unit keeps its star and stays at the top.
    QCOMPARE(Captions(f.P().list_In).front(), QStringLiteral("smoot (MIT)"));
    // The removed unit is gone from the catalogue, and the loop over positions 1 to count finds no
    // hidden unit left.
    QCOMPARE(cat.GetUnitPos("cubit"), -1);
    for (int32_t i = 1; i <= cat.count; ++i) QVERIFY(!cat.Unit(i).hidden);
}

// Two units hidden of four custom ones, and one of the two in sight removed: the lists would
// hold a single unit and show no result, so the hidden ones come back.
void TestFavorites::removalsLeavingOneShownBringTheHiddenBack() {
    TWindowFixture f;
    const int32_t tiny = Categories->Add("Tiny");
    TUnits& cat = Categories->Category(tiny);
    // Four custom units of factor 1, so any conversion between them gives back its input.
    for (const char* name : {"one", "two", "three", "four"}) cat.Unit(cat.Add(name, "", 1)).custom = true;
    f.Show("Tiny");
    Hide(f, "one");
    Hide(f, "two");
    QCOMPARE(Captions(f.P().list_In).size(), qsizetype(2));
    ModalHooks::Message = [](const QString&, QMessageBox::Icon) { return QMessageBox::Yes; };
    ModalHooks::Exec = [&](QDialog& dialog) {
        auto& d = dynamic_cast<Tfrm_CustUnits&>(dialog);
        d.list_CustUnits->setCurrentItem(d.list_CustUnits->topLevelItem(TWindowFixture::Row(d.list_CustUnits, "three")));
        // Removing three would leave four as the only visible unit, so one and two are shown
        // again.
        d.cmd_Remove->click();
        return int(QDialog::Accepted);
    };
    f.W().Actions().act_Customize_Units->trigger();
    ModalHooks::Message = nullptr;
    QStringList shown = Captions(f.P().list_In);
    shown.sort();
    QCOMPARE(shown, (QStringList{"four", "one", "two"}));
    f.Units("four", "two");
    f.Type("3");
    // 3 of one factor-1 unit is 3 of another.
    QCOMPARE(f.Out(), QStringLiteral("3"));
}

// The popup takes the keyboard and reads words as the words field does; Enter copies only a
// conversion, Esc closes without copying.
void TestFavorites::quickConvertPopup() {
    // The quick convert popup must take the keyboard, act on Enter and Esc, and leave the main
    // window alone.
    TWindowFixture f;
    f.W().ShowQuickConvert();
    TQuickConvert* quick = f.W().QuickConvert();
    QVERIFY(quick);
    QVERIFY(QTest::qWaitForWindowExposed(quick));
    QVERIFY(quick->isVisible());
    QCOMPARE(QApplication::focusWidget(), quick->txt_Quick);
    QGuiApplication::clipboard()->setText("untouched");
    // "kx" is no unit, yet the label is not empty, and Enter neither closes the popup nor copies.
    QTest::keyClicks(quick->txt_Quick, "5 mi to kx");
    QVERIFY(!quick->lab_QuickResult->text().isEmpty());
    QTest::keyClick(quick->txt_Quick, Qt::Key_Return);
    QVERIFY(quick->isVisible());
    QCOMPARE(Clipboard(), QStringLiteral("untouched"));
    // Changing kx to km makes a conversion: 5 × 1.609344 = 8.04672 kilometer.
    QTest::keyClick(quick->txt_Quick, Qt::Key_Backspace);
    QTest::keyClick(quick->txt_Quick, Qt::Key_M);
    QCOMPARE(quick->lab_QuickResult->text(), QStringLiteral("8.04672 kilometer"));
    // Enter on a real conversion closes the popup and copies the full line.
    QTest::keyClick(quick->txt_Quick, Qt::Key_Return);
    QVERIFY(!quick->isVisible());
    QCOMPARE(Clipboard(), QStringLiteral("5 mile = 8.04672 kilometer"));

    // Opened again it keeps the text, selected, and Esc closes it without copying.
    QGuiApplication::clipboard()->setText("untouched");
    f.W().ShowQuickConvert();
    // Reopening keeps the last text, wholly selected, so typing replaces it.
    QCOMPARE(quick->txt_Quick->selectedText(), QStringLiteral("5 mi to km"));
    // Esc closes the popup, and the clipboard still holds the seeded text.
    QTest::keyClick(quick->txt_Quick, Qt::Key_Escape);
    QVERIFY(!quick->isVisible());
    QCOMPARE(Clipboard(), QStringLiteral("untouched"));
    // The main window was never involved.
    QVERIFY(f.W().isVisible());
}

QUANTARA_UI_TEST_MAIN(TestFavorites)
#include "favorites_test.moc"
