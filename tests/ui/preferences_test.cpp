// The Preferences dialog: its preview, its controls' rules, and what the window takes from
// it on OK and keeps on Cancel.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include "categorybutton.h"
#include "displaynames.h"
#include "frm_preferences.h"
#include "help.h"
#include "modal.h"
#include "windowfixture.h"

namespace {

using TUser = std::function<void(Tfrm_Preferences&)>;

// Runs the window's Preferences command; user acts on the dialog and then OK or Cancel.
void RunPreferences(TWindowFixture& f, const TUser& user, bool ok) {
    // Replaces running the dialog modally: the Preferences command hands its dialog to this hook,
    // the user callback acts on it, OK or Cancel is clicked, and whatever result the dialog then
    // holds is returned in place of exec's. The lambda captures user and ok by reference, so it is
    // only meant to run during the trigger below.
    ModalHooks::Exec = [&](QDialog& dialog) {
        // Precondition: while this hook is set, the only dialog run through it is the one the
        // Preferences command opens, since the cast does not check the type.
        auto& d = static_cast<Tfrm_Preferences&>(dialog);
        // The callback runs before the button click, so any check it makes sees the dialog as the
        // command filled it from the settings, and any change it makes is what OK applies or
        // Cancel drops.
        user(d);
        (ok ? d.cmd_OK : d.cmd_Cancel)->click();
        return d.result();
    };
    // The command runs the hook before this returns, so every test can check Config and the window
    // right after RunPreferences.
    f.W().Actions().act_Action_Preferences->trigger();
}

// Makes the row found by caption the current item, as a user's click would, so Up and Down act on
// that category.
void SelectRow(QTreeWidget* list, const QString& caption) {
    // Row looks the caption up by the text the list shows, so the caption must match a row's
    // displayed text.
    list->setCurrentItem(list->topLevelItem(TWindowFixture::Row(list, caption)));
}

// Category names in the order of Categories->allcats; Default in the Category Order page gives
// back this order, as categoryOrderButtons and categoryOrderInTheLanguageShown check.
QStringList CatalogueOrder() {
    QStringList names;
    for (const std::string& n : Categories->allcats) names.append(QString::fromStdString(n));
    return names;
}

} // namespace

// Each slot builds its own TWindowFixture, and each slot named with _data supplies the rows for
// the slot of the same name without the suffix.
class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void preview_data();
    void preview();
    void decimalsOnlyByTheArrows();
    void filledFromTheSettings();
    void okAppliesTheSettings();
    void cancelKeepsEverything();
    void viewTypeOutOfRange();
    void categoryOrderButtons();
    void categoryOrderInTheLanguageShown();
    void sortCheckBoxLocksTheOrder();
    void categoryOrderApplied_data();
    void categoryOrderApplied();
    void calculatorChoice_data();
    void calculatorChoice();
    void browseTakesExistingFilesOnly();
    void fonts();
    void tabFontRemeasuresEveryTab();
    void fontColours();
    void categoryFormatInEitherOrder_data();
    void categoryFormatInEitherOrder();
    void helpFollowsThePage();
    void accessibleNames();
    void formatSurvivesARestart();
};

// View types run 1 to 4: auto, scientific, fixed, and fixed with thousands separators. The number
// shown is 1234567.8987654321; for example, "fixed 0" rounds it to 1234568, and "thousands 9"
// keeps nine decimals as 1,234,567.898765432.
void TestPreferences::preview_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<int>("viewType");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("preview");
    QTest::newRow("auto") << "." << "," << 1 << 4 << "1234567.899";
    QTest::newRow("scientific 4") << "." << "," << 2 << 4 << "1.235E+006";
    QTest::newRow("fixed 4") << "." << "," << 3 << 4 << "1234567.8988";
    QTest::newRow("thousands 4") << "." << "," << 4 << 4 << "1,234,567.8988";
    QTest::newRow("scientific 0") << "." << "," << 2 << 0 << "1.2E+006";
    QTest::newRow("fixed 0") << "." << "," << 3 << 0 << "1234568";
    QTest::newRow("thousands 0") << "." << "," << 4 << 0 << "1,234,568";
    QTest::newRow("thousands 9") << "." << "," << 4 << 9 << "1,234,567.898765432";
    QTest::newRow("comma auto") << "," << "." << 1 << 4 << "1234567,899";
    QTest::newRow("comma scientific") << "," << "." << 2 << 4 << "1,235E+006";
    QTest::newRow("comma fixed") << "," << "." << 3 << 4 << "1234567,8988";
    QTest::newRow("comma thousands") << "," << "." << 4 << 4 << "1.234.567,8988";
}

void TestPreferences::preview() {
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(int, viewType);
    QFETCH(int, decimals);
    QFETCH(QString, preview);
    // The fixture is built before the separators are set, so the dialog and the result field both
    // pick up this row's separators.
    TWindowFixture f;
    TWindowFixture::SetSeparators(decimal, thousands);
    QString shown, shownAfterArrow;
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        d.SetViewType(viewType);
        // The decimals value is set after the view type, and the sample text is read only after
        // both changes have been made.
        d.spin_Decimal->setValue(decimals);
        shown = d.lab_Sample->text();
    }, true);
    QCOMPARE(shown, preview);
    // The result field formats the same way.
    f.Show("Length");
    f.Units("meter", "meter");
    // The typed value uses the row's decimal separator so the input field reads the same number
    // the sample shows.
    f.Type(decimal == "," ? "1234567,8987654321" : "1234567.8987654321");
    // A conversion from meter to meter leaves the value unchanged, so the result field must print
    // exactly the dialog's sample.
    QCOMPARE(f.Out(), preview);
}

void TestPreferences::decimalsOnlyByTheArrows() {
    TWindowFixture f;
    // The dialog is built directly rather than through the command, so its sample is refreshed by
    // calling UpdateSample by hand.
    Tfrm_Preferences d(&f.W());
    d.SetViewType(1);
    d.spin_Decimal->setValue(4);
    d.UpdateSample();
    // Under auto (view type 1) the decimals box is disabled, and 4 decimals give 1234567.899,
    // matching the "auto" preview row.
    QVERIFY(!d.spin_Decimal->isEnabled());
    QCOMPARE(d.lab_Sample->text(), QStringLiteral("1234567.899"));
    d.show();
    d.tab_Tabs->setCurrentIndex(1);
    // opt_Result2 stands for view type 3, fixed, as filledFromTheSettings shows, and choosing it
    // enables the decimals box.
    d.opt_Result2->click();
    QVERIFY(d.spin_Decimal->isEnabled());
    QCOMPARE(d.lab_Sample->text(), QStringLiteral("1234567.8988"));
    QTest::keyClick(d.spin_Decimal, Qt::Key_Up);
    // One Up press raises 4 to 5 decimals, giving 1234567.89877.
    QCOMPARE(d.lab_Sample->text(), QStringLiteral("1234567.89877"));
    // Typing does not change the number.
    QTest::keyClick(d.spin_Decimal, Qt::Key_Backspace);
    QTest::keyClick(d.spin_Decimal, '7');
    // If typing were accepted, Backspace and '7' would give 7; the value stays 5, so only the
    // arrows change it.
    QCOMPARE(d.spin_Decimal->value(), 5);
    // It stops at both ends.
    for (int i = 0; i < 12; ++i) QTest::keyClick(d.spin_Decimal, Qt::Key_Up);
    // Twelve presses are more than the range needs: from 5 the value stops at 9, then at 0.
    QCOMPARE(d.spin_Decimal->value(), 9);
    for (int i = 0; i < 12; ++i) QTest::keyClick(d.spin_Decimal, Qt::Key_Down);
    QCOMPARE(d.spin_Decimal->value(), 0);
    // At fixed with 0 decimals the sample rounds to 1234568.
    QCOMPARE(d.lab_Sample->text(), QStringLiteral("1234568"));
}

void TestPreferences::filledFromTheSettings() {
    TWindowFixture f;
    // Settings are written before the command runs, so the dialog must reflect them when it opens;
    // Cancel at the end leaves them as they were.
    Config->ViewType = 3;
    Config->Decimals = 2;
    Config->Multiline = true;
    Config->Toolbar = false;
    Config->CalcProg = "/usr/bin/true";
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(d.tab_Tabs->currentIndex(), 0);
        QCOMPARE(d.tab_Tabs->count(), 4);
        QVERIFY(d.opt_Result2->isChecked());
        QCOMPARE(d.spin_Decimal->value(), 2);
        // Fixed with 2 decimals rounds the sample to 1234567.90.
        QCOMPARE(d.lab_Sample->text(), QStringLiteral("1234567.90"));
        QVERIFY(d.chk_Multiline->isChecked());
        QVERIFY(!d.chk_ShowTB->isChecked());
        QVERIFY(d.chk_SortUnits->isChecked());
        QVERIFY(d.chk_SortCats->isChecked());
        QVERIFY(d.chk_AllResults->isChecked());
        // A non-empty CalcProg selects Other and enables the file field that holds the program's
        // name.
        QVERIFY(d.opt_CalcOther->isChecked());
        QVERIFY(d.file_Calc->isEnabled());
        QCOMPARE(d.file_Calc->FileName(), QStringLiteral("/usr/bin/true"));
        // The order offered on the Category Order page is the window's current tab order.
        QCOMPARE(d.CategoryOrder(), f.W().CategoryTabs()->TabTexts());
        QCOMPARE(d.Font1(), f.P().font());
        QCOMPARE(d.lab_Font1->font().family(), f.P().font().family());
        // Font1 is the panel font and Font2 the category tabs' font.
        QCOMPARE(d.Font2(), f.W().CategoryTabs()->font());
#ifndef Q_OS_WIN
        QCOMPARE(d.opt_CalcDefault->text(), QStringLiteral("&Default Calculator"));
#endif
    }, false);
}

void TestPreferences::okAppliesTheSettings() {
    TWindowFixture f;
    f.Show("Length");
    f.Units("mile", "meter");
    f.Type("1");
    // One mile is 1609.344 meters under the fixture's starting format.
    QCOMPARE(f.Out(), QStringLiteral("1609.344"));
    RunPreferences(f, [](Tfrm_Preferences& d) {
        d.opt_Result3->setChecked(true);
        d.spin_Decimal->setValue(4);
        d.chk_ShowTB->setChecked(false);
        d.chk_AllResults->setChecked(false);
        d.chk_Multiline->setChecked(true);
        d.chk_SortUnits->setChecked(false);
    }, true);
    // opt_Result3 stores view type 4, one more than its suffix, just as opt_Result2 reads as 3.
    QCOMPARE(Config->ViewType, 4);
    QCOMPARE(Config->Decimals, 4);
    QVERIFY(!Config->Toolbar);
    QVERIFY(!Config->AllResults);
    QVERIFY(Config->Multiline);
    QVERIFY(!Config->SortUnits);
    QVERIFY(!f.W().Toolbar()->isVisible());
    QVERIFY(f.W().CategoryTabs()->Multiline());
    QVERIFY(!f.W().Actions().act_SortABC->isChecked());
    QCOMPARE(f.W().CategoryButton()->Caption(), QStringLiteral("Length"));
    // With view type 4 and 4 decimals, 1609.344 is shown as 1,609.3440.
    QCOMPARE(f.Out(), QStringLiteral("1,609.3440"));
    // Catalogue order again: kilometer comes first.
    QCOMPARE(f.P().list_In->topLevelItem(0)->text(0), QStringLiteral("kilometer"));
}

void TestPreferences::cancelKeepsEverything() {
    TWindowFixture f;
    f.Show("Mass");
    const QStringList tabs = f.W().CategoryTabs()->TabTexts();
    const QFont font = f.P().font();
    // Every page gets changed here, and the font dialog is swapped for AskFont so no real dialog
    // opens; Cancel then has to drop all of it.
    RunPreferences(f, [](Tfrm_Preferences& d) {
        d.opt_Result1->setChecked(true);
        d.chk_ShowTB->setChecked(false);
        d.chk_SortCats->setChecked(false);
        d.cmd_Default->click();
        d.AskFont = [](const QFont&) { return QFont(QStringLiteral("Courier"), 20); };
        d.cmd_Font1->click();
        d.opt_CalcOther->setChecked(true);
        d.file_Calc->SetFileName(QStringLiteral("/usr/bin/true"));
    }, false);
    // These are the values the fixture starts with: view type 1, toolbar shown, categories sorted,
    // no calculator program.
    QCOMPARE(Config->ViewType, 1);
    QVERIFY(Config->Toolbar);
    QVERIFY(Config->SortCats);
    QVERIFY(Config->CalcProg.empty());
    QCOMPARE(f.W().CategoryTabs()->TabTexts(), tabs);
    QCOMPARE(f.P().font(), font);
    QCOMPARE(f.W().CategoryButton()->Caption(), QStringLiteral("Mass"));
}

void TestPreferences::viewTypeOutOfRange() {
    TWindowFixture f;
    // 7 lies outside the range 1 to 4 of the four result buttons.
    Config->ViewType = 7;
    bool noneChecked = false;
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        noneChecked = !d.opt_Result0->isChecked() && !d.opt_Result1->isChecked() && !d.opt_Result2->isChecked() &&
                      !d.opt_Result3->isChecked();
    }, true);
    QVERIFY(noneChecked);
    // With no button checked, OK stores view type 1.
    QCOMPARE(Config->ViewType, 1);
}

void TestPreferences::categoryOrderButtons() {
    TWindowFixture f;
    Tfrm_Preferences d(&f.W());
    // A directly built dialog starts with no categories; they are loaded here from the window's
    // tab order.
    d.SetCategories(f.W().CategoryTabs()->TabTexts());
    const QStringList start = d.CategoryOrder();
    QTreeWidget* list = d.list_Categories;
    // With nothing selected, Up and Down are both disabled.
    QVERIFY(!d.cmd_Up->isEnabled());
    QVERIFY(!d.cmd_Down->isEnabled());
    list->setCurrentItem(list->topLevelItem(0));
    // The first row cannot move up; the last row, below, cannot move down.
    QVERIFY(!d.cmd_Up->isEnabled());
    QVERIFY(d.cmd_Down->isEnabled());
    d.cmd_Down->click();
    QCOMPARE(d.CategoryOrder().value(1), start.value(0));
    // The selection follows the moved row, so clicking Down again would keep moving the same
    // category.
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
    QVERIFY(d.cmd_Up->isEnabled());
    d.cmd_Up->click();
    QCOMPARE(d.CategoryOrder(), start);
    list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
    QVERIFY(d.cmd_Up->isEnabled());
    QVERIFY(!d.cmd_Down->isEnabled());

    // Default gives the catalogue order, Sort the alphabetical one; neither leaves a selection.
    d.cmd_Up->click();
    d.cmd_Default->click();
    QCOMPARE(d.CategoryOrder(), CatalogueOrder());
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!d.cmd_Up->isEnabled());
    d.cmd_Sort->click();
    // Sort gives back the starting order, so the window's tabs start out sorted alphabetically.
    QCOMPARE(d.CategoryOrder(), start);
    QVERIFY(list->selectedItems().isEmpty());
}

// In another language the list shows the names of that language and sorts by them, while the
// order it gives keeps the catalogue's names.
void TestPreferences::categoryOrderInTheLanguageShown() {
    // The language change is undone in TEnglishAgain's destructor, so English returns even when a
    // failed check leaves the function early.
    SetDisplayLanguage(TLanguage::German);
    struct TEnglishAgain {
        ~TEnglishAgain() { SetDisplayLanguage(TLanguage::English); }
    } englishAgain;
    TWindowFixture f;
    Tfrm_Preferences d(&f.W());
    // Default first puts the list in a known order, whatever the order was before.
    d.cmd_Default->click();
    QCOMPARE(d.CategoryOrder(), CatalogueOrder());
    QStringList shown;
    for (int i = 0; i < d.list_Categories->topLevelItemCount(); ++i) shown.append(d.list_Categories->topLevelItem(i)->text(0));
    QVERIFY2(shown.contains("Masse") && shown.contains("Druck") && !shown.contains("Mass"), qPrintable(shown.join(", ")));
    // "Druck" before "Masse", though "Mass" comes before "Pressure".
    d.cmd_Sort->click();
    const QStringList sorted = d.CategoryOrder();
    QVERIFY(sorted.contains("Mass"));
    // Sorting uses the German names, so Pressure (Druck) comes before Mass (Masse), while
    // CategoryOrder still returns the catalogue's English names.
    QVERIFY(sorted.indexOf("Pressure") < sorted.indexOf("Mass"));
}

void TestPreferences::sortCheckBoxLocksTheOrder() {
    TWindowFixture f;
    Tfrm_Preferences d(&f.W());
    d.SetCategories(f.W().CategoryTabs()->TabTexts());
    // Row 3 is selected first to show that ticking the box clears the selection.
    d.list_Categories->setCurrentItem(d.list_Categories->topLevelItem(3));
    d.chk_SortCats->setChecked(true);
    QVERIFY(d.list_Categories->selectedItems().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{d.list_Categories, d.cmd_Up, d.cmd_Down, d.cmd_Sort,
                                                      d.cmd_Default})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    d.chk_SortCats->setChecked(false);
    QVERIFY(d.list_Categories->isEnabled());
    QVERIFY(d.cmd_Sort->isEnabled());
    QVERIFY(d.cmd_Default->isEnabled());
    // After unticking, the list and the Sort and Default buttons are enabled again, but Up and
    // Down wait for a new selection.
    QVERIFY(!d.cmd_Up->isEnabled());
    QVERIFY(!d.cmd_Down->isEnabled());
    d.list_Categories->setCurrentItem(d.list_Categories->topLevelItem(3));
    // Row 3 lies between the first and the last rows, so both directions are open.
    QVERIFY(d.cmd_Up->isEnabled());
    QVERIFY(d.cmd_Down->isEnabled());
}

void TestPreferences::categoryOrderApplied_data() {
    QTest::addColumn<bool>("sortCats");
    QTest::addColumn<bool>("useDefault");
    QTest::newRow("moved, sorting off") << false << false;
    QTest::newRow("default, sorting off") << false << true;
    QTest::newRow("moved, sorting on") << true << false;
}

// The box is unticked first so the list can be edited, then set to the row's value just before OK.
void TestPreferences::categoryOrderApplied() {
    QFETCH(bool, sortCats);
    QFETCH(bool, useDefault);
    TWindowFixture f;
    f.Show("Mass");
    const QStringList sorted = f.W().CategoryTabs()->TabTexts();
    QStringList arranged;
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        d.chk_SortCats->setChecked(false);
        if (useDefault) {
            d.cmd_Default->click();
        } else {
            // Mass is moved up twice; for example, if Mass is at index 5 in the sorted tabs, it
            // ends at index 3, which needs Mass at index 2 or later.
            SelectRow(d.list_Categories, "Mass");
            d.cmd_Up->click();
            d.cmd_Up->click();
        }
        arranged = d.CategoryOrder();
        d.chk_SortCats->setChecked(sortCats);
    }, true);
    QCOMPARE(Config->SortCats, sortCats);
    // With sorting ticked, the tabs keep the sorted order and the arranged order is dropped.
    QCOMPARE(f.W().CategoryTabs()->TabTexts(), sortCats ? sorted : arranged);
    if (useDefault) QCOMPARE(arranged, CatalogueOrder());
    else QCOMPARE(arranged.indexOf("Mass"), sorted.indexOf("Mass") - 2);
    // The category on display stays on display wherever its tab went.
    QCOMPARE(f.W().CategoryButton()->Caption(), QStringLiteral("Mass"));
    // The selected tab index follows Mass to its new position.
    QCOMPARE(f.W().SelectedTab(), f.TabOf("Mass"));
}

// before is CalcProg at opening, other tells whether Other is still chosen at OK, typed is the
// name entered, and stored is the value CalcProg must hold afterwards; going back to Default
// stores an empty name even when one was typed or already stored.
void TestPreferences::calculatorChoice_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("other");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("other, empty name") << "" << true << "" << "";
    QTest::newRow("other, a name") << "" << true << "/usr/bin/true" << "/usr/bin/true";
    QTest::newRow("name typed, back to default") << "" << false << "/usr/bin/true" << "";
    QTest::newRow("stored, back to default") << "/usr/bin/true" << false << "/usr/bin/true" << "";
}

void TestPreferences::calculatorChoice() {
    QFETCH(QString, before);
    QFETCH(bool, other);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TWindowFixture f;
    Config->CalcProg = before.toStdString();
    bool fieldFollowsTheChoice = false;
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        d.opt_CalcOther->setChecked(true);
        const bool enabled = d.file_Calc->isEnabled();
        d.file_Calc->SetFileName(typed);
        if (!other) d.opt_CalcDefault->setChecked(true);
        // The field is enabled under Other, is disabled again under Default, and keeps the typed
        // name in both cases.
        fieldFollowsTheChoice = enabled && d.file_Calc->isEnabled() == other && d.file_Calc->FileName() == typed;
    }, true);
    QVERIFY(fieldFollowsTheChoice);
    QCOMPARE(QString::fromStdString(Config->CalcProg), stored);
}

void TestPreferences::browseTakesExistingFilesOnly() {
    TWindowFixture f;
    Tfrm_Preferences d(&f.W());
    QCOMPARE(d.file_Calc->DialogTitle, QStringLiteral("Select Calculator Program"));
    // Opening the temporary file creates it on disk, so its name refers to a file that exists.
    QTemporaryFile program;
    QVERIFY(program.open());
    QString offered;
    QString answer = program.fileName() + QStringLiteral(".missing");
    // Chooser takes the place of the file dialog; it receives the field's current name and returns
    // the answer.
    d.file_Calc->Chooser = [&](const QString& current) {
        offered = current;
        return answer;
    };
    d.opt_CalcOther->setChecked(true);
    d.file_Calc->SetFileName(QStringLiteral("old"));
    d.file_Calc->Browse->click();
    QCOMPARE(offered, QStringLiteral("old"));
    // The answer with ".missing" appended names no file, so the field keeps "old".
    QCOMPARE(d.file_Calc->FileName(), QStringLiteral("old"));
    answer = program.fileName();
    d.file_Calc->Browse->click();
    QCOMPARE(d.file_Calc->FileName(), program.fileName());
}

void TestPreferences::fonts() {
    TWindowFixture f;
    // The chosen font has underline, strike-out and bold set; only bold and the size 14 should
    // reach the sample and the panel.
    QFont styled(QStringLiteral("Courier"), 14);
    styled.setUnderline(true);
    styled.setStrikeOut(true);
    styled.setBold(true);
    QFont offered;
    QFont panelAfterChange;
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        d.AskFont = [&](const QFont& current) {
            offered = current;
            return std::optional<QFont>(styled);
        };
        d.cmd_Font1->click();
        panelAfterChange = d.lab_Font1->font();
        // Cancelled: the font stays.
        d.AskFont = [](const QFont&) { return std::optional<QFont>(); };
        d.cmd_Font1->click();
        d.cmd_Font2->click();
    }, true);
    // AskFont was first offered the panel's default font, so the fixture starts with it.
    QCOMPARE(offered, f.W().DefaultFont1());
    QVERIFY(!panelAfterChange.underline());
    QVERIFY(!panelAfterChange.strikeOut());
    QVERIFY(panelAfterChange.bold());
    QCOMPARE(panelAfterChange.pointSize(), 14);
    QCOMPARE(f.P().font().pointSize(), 14);
    QVERIFY(f.P().font().bold());
    QVERIFY(!f.P().font().underline());
    // The tab font is still the default because its one request was cancelled.
    QCOMPARE(f.W().CategoryTabs()->font(), f.W().DefaultFont2());

    // The Default buttons give back the default fonts.
    QFont defaulted;
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        d.cmd_Default1->click();
        defaulted = d.Font1();
    }, true);
    QCOMPARE(defaulted, f.W().DefaultFont1());
    QCOMPARE(f.P().font().pointSize(), f.W().DefaultFont1().pointSize());
    // Default1 gives back the default panel font, which is not bold.
    QVERIFY(!f.P().font().bold());
}

// A colour that came with the settings shows on the sample; Default gives the window-text
// colour back, and OK applies it.
// A tab font chosen in Preferences measures every caption again in it, on one row and on
// several rows, both of which were laid out in the font before: no caption is cut.
void TestPreferences::tabFontRemeasuresEveryTab() {
    TWindowFixture f;
    Tfrm_Main& w = f.W();
    // The window gets a fixed size, so the one-row and several-row layouts are measured at the
    // same width.
    w.resize(700, 500);
    TCategoryTabs* tabs = w.CategoryTabs();
    // bar is the tab bar waited on when one row is shown; tabs->Bar() is waited on after switching
    // to several rows.
    auto* bar = tabs->findChild<QTabBar*>();
    QTRY_VERIFY(bar->isVisible());
    Config->Multiline = true;
    w.ApplyConfig();
    QTRY_VERIFY(tabs->Bar()->isVisible());
    // A valid rect for the last tab shows that every tab was laid out in the old font before the
    // change.
    QVERIFY(tabs->TabRect(w.TabCount() - 1).isValid());

    // Three times the current point size, in bold, so each caption grows wider than the tab it
    // had.
    const QFont large(QStringLiteral("DejaVu Sans"), 3 * tabs->font().pointSize(), QFont::Bold);
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        d.AskFont = [&](const QFont&) { return std::optional<QFont>(large); };
        d.cmd_Font2->click();
    }, true);
    QCOMPARE(tabs->font().pointSize(), large.pointSize());
    const auto everyCaptionFits = [&] {
        const QFontMetrics fm(tabs->Bar()->font());
        for (int i = 0; i < w.TabCount(); ++i)
            QVERIFY2(tabs->TabRect(i).width() > fm.horizontalAdvance(tabs->Caption(i)), qPrintable(tabs->Caption(i)));
    };
    everyCaptionFits();
    // A failed QVERIFY only returns from the lambda, so the failure is checked here before the
    // one-row case is tried.
    if (QTest::currentTestFailed()) return;
    Config->Multiline = false;
    w.ApplyConfig();
    QTRY_VERIFY(bar->isVisible());
    everyCaptionFits();
}

void TestPreferences::fontColours() {
    TWindowFixture f;
    TFontSpec panel = f.W().PanelFont();
    // The settings hold colours with red in the lowest byte, so 0x0000FF is red and 0xFF0000 is
    // blue.
    panel.color = 0x0000FF; // red, as the settings keep colours
    f.W().SetPanelFont(panel);
    TFontSpec tabs = f.W().TabFont();
    tabs.color = 0xFF0000; // blue
    f.W().SetTabFont(tabs);
    // Reads the colour a label draws its text in, taken from its foreground role.
    const auto sampleColour = [](const QLabel* sample) { return sample->palette().color(sample->foregroundRole()); };
    const QColor windowText = f.W().palette().color(QPalette::WindowText);

    QColor shown1, shown2, defaulted1;
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        shown1 = sampleColour(d.lab_Font1);
        shown2 = sampleColour(d.lab_Font2);
        d.cmd_Default1->click();
        defaulted1 = sampleColour(d.lab_Font1);
    }, true);
    QCOMPARE(shown1, QColor(Qt::red));
    QCOMPARE(shown2, QColor(Qt::blue));
    QCOMPARE(defaulted1, windowText);
    // Default stores this value for the panel, and the input field then uses the application's own
    // text colour.
    QCOMPARE(f.W().PanelFont().color, int64_t(0x80000008));
    QCOMPARE(f.P().txt_In->palette().color(QPalette::Text), QApplication::palette(f.P().txt_In).color(QPalette::Text));
    QCOMPARE(f.W().TabFont().color, int64_t(0xFF0000));
    QCOMPARE(f.W().CategoryTabs()->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // Cancel keeps the colour the sample lost.
    RunPreferences(f, [](Tfrm_Preferences& d) { d.cmd_Default2->click(); }, false);
    QCOMPARE(f.W().TabFont().color, int64_t(0xFF0000));
    RunPreferences(f, [](Tfrm_Preferences& d) { d.cmd_Default2->click(); }, true);
    // OK stores the same value Default gives the panel, and the tabs fall back to the window-text
    // colour.
    QCOMPARE(f.W().TabFont().color, int64_t(0x80000008));
    QCOMPARE(f.W().CategoryTabs()->palette().color(QPalette::WindowText), windowText);
}

// With the general format Scientific 4 and Speed on display, Fixed 6 with the box ticked goes
// to Speed alone, whether the box or the format comes first.
void TestPreferences::categoryFormatInEitherOrder_data() {
    QTest::addColumn<bool>("ownAtOpen"); // Speed has a format of its own (Fixed with separators, 2)
    QTest::addColumn<QStringList>("steps");
    // "tick" clicks the category box; "fixed 6" picks fixed (opt_Result2) with 6 decimals.
    QTest::newRow("format, then the box") << false << QStringList{"fixed 6", "tick"};
    QTest::newRow("the box, then the format") << false << QStringList{"tick", "fixed 6"};
    QTest::newRow("own format: off, format, on") << true << QStringList{"tick", "fixed 6", "tick"};
    QTest::newRow("own format: format only") << true << QStringList{"fixed 6"};
}

void TestPreferences::categoryFormatInEitherOrder() {
    QFETCH(bool, ownAtOpen);
    QFETCH(QStringList, steps);
    TWindowFixture f;
    Config->ViewType = 2;
    Config->Decimals = 4;
    f.Show("Speed");
    // speed refers to the catalogue's entry for the category on display, so the changes made by OK
    // can be read from it directly.
    TUnits& speed = Categories->Category(Categories->activecat);
    speed.ownFormat = ownAtOpen;
    // A format of view type 4 with 2 decimals is preset whether or not it is in use, so the
    // own-format rows open with it.
    speed.format = TResultFormat{4, 2};
    bool shownAtOk = false;
    RunPreferences(f, [&](Tfrm_Preferences& d) {
        d.tab_Tabs->setCurrentIndex(1);
        for (const QString& step : steps) {
            if (step == "tick") {
                d.chk_CategoryFormat->click();
            } else {
                d.opt_Result2->click();
                d.spin_Decimal->setValue(6);
            }
        }
        shownAtOk = d.chk_CategoryFormat->isChecked() && d.opt_Result2->isChecked() && d.spin_Decimal->value() == 6;
    }, true);
    QVERIFY(shownAtOk);
    QVERIFY(speed.ownFormat);
    // Speed gets fixed, view type 3, with 6 decimals, while the general format stays scientific
    // with 4.
    QCOMPARE(speed.format.ViewType, 3);
    QCOMPARE(speed.format.Decimals, 6);
    QCOMPARE(Config->ViewType, 2);
    QCOMPARE(Config->Decimals, 4);
    f.Show("Length");
    f.Units("mile", "meter");
    f.Type("1");
    // Length has no format of its own, so scientific with 4 decimals shows 1609.344 as 1.609E+003.
    QCOMPARE(f.Out(), QStringLiteral("1.609E+003"));
}

void TestPreferences::helpFollowsThePage() {
    TWindowFixture f;
    Tfrm_Preferences d(&f.W());
    // Page indices 0 to 3 in order: General, Result Format, Fonts, Category Order.
    const int contexts[] = {HelpContext::PreferencesGeneral, HelpContext::PreferencesResultFormat,
                            HelpContext::PreferencesFonts, HelpContext::PreferencesCategoryOrder};
    const QStringList pages{"General", "Result Format", "Fonts", "Category Order"};
    for (int page = 0; page < 4; ++page) {
        d.tab_Tabs->setCurrentIndex(page);
        QCOMPARE(d.tab_Tabs->tabText(page), pages[page]);
        QCOMPARE(d.HelpContext(), contexts[page]);
        // The Help button stays visible on every page.
        QVERIFY(d.cmd_Help->isVisibleTo(&d));
    }
}

void TestPreferences::accessibleNames() {
    TWindowFixture f;
    Tfrm_Preferences d(&f.W());
    // Fonts are set and the sample updated so the three value labels hold text for the checks at
    // the end.
    d.SetFonts(f.P().font(), f.W().CategoryTabs()->font(), f.W().DefaultFont1(), f.W().DefaultFont2());
    d.UpdateSample();
    const QList<std::pair<const char*, const char*>> names{
        {"chk_ShowTB", "Show Toolbar"},
        {"chk_AllResults", "Show All Results"},
        {"chk_Multiline", "Multiline Category Selection Index Tabs"},
        {"chk_SortUnits", "Sort Units Alphabetically"},
        {"chk_SortCats", "Sort Categories Alphabetically"},
        {"opt_CalcOther", "Other Program:"},
        {"file_Calc", "Calculator program file"},
        {"opt_Result0", "AutoFormat"},
        {"opt_Result3", "Fixed with Thousands Separators"},
        {"lab_Decimal", "Decimal Places to Display:"},
        {"spin_Decimal", "Decimal Places to Display"},
        {"cmd_Font1", "Change..."},
        {"cmd_Default1", "Default"},
        {"cmd_Font2", "Change..."},
        {"cmd_Default2", "Default"},
        {"list_Categories", "Category order"},
        {"cmd_Up", "Up"},
        {"cmd_Down", "Down"},
        {"cmd_Sort", "Sort"},
        {"cmd_Default", "Default"},
        {"cmd_OK", "OK"},
        {"cmd_Cancel", "Cancel"},
        {"cmd_Help", "Help"}};
    for (const auto& [control, name] : names) {
        auto* w = d.findChild<QWidget*>(control);
        QVERIFY2(w, control);
        QCOMPARE(w->accessibleName(), QString::fromUtf8(name));
    }
    // Every control is named; the value labels by their text.
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // Windows and widgets that take no focus are skipped, and so are those with no
        // accessibility interface or whose interface has the Client role.
        if (w->isWindow() || w->focusPolicy() == Qt::NoFocus) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->role() == QAccessible::Client) continue;
        // Tab bars are the only controls allowed to have no name.
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty() || qobject_cast<QTabBar*>(w),
                 qPrintable(w->objectName() + " " + w->metaObject()->className()));
    }
    for (QLabel* value : {d.lab_Sample, d.lab_Font1, d.lab_Font2}) {
        // A value label has no accessible name of its own; its name comes from the text it shows,
        // and its description says what the value is.
        QVERIFY(value->accessibleName().isEmpty());
        QVERIFY(!value->accessibleDescription().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name), value->text());
    }
}

void TestPreferences::formatSurvivesARestart() {
    {
        // The first fixture ends with this scope before the second is built.
        TWindowFixture f(true);
        RunPreferences(f, [](Tfrm_Preferences& d) {
            d.opt_Result3->setChecked(true);
            d.spin_Decimal->setValue(4);
        }, true);
    }
    TWindowFixture f(true);
    // The second fixture must read back what OK stored through the first.
    QCOMPARE(Config->ViewType, 4);
    QCOMPARE(Config->Decimals, 4);
    f.Show("Length");
    f.Units("mile", "meter");
    f.Type("1");
    QCOMPARE(f.Out(), QStringLiteral("1,609.3440"));
}

QUANTARA_UI_TEST_MAIN(TestPreferences)
#include "preferences_test.moc"
