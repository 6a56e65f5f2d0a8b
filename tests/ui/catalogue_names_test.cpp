// The window in German, French and Spanish: categories and units are shown by the names of the
// language and found by them and by their English names, while the catalogue's English names
// stay what the window selects, remembers and stores.
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <deque>
#include <functional>

#include "categorybutton.h"
#include "displaynames.h"
#include "frm_addcustcat.h"
#include "frm_addcustunit.h"
#include "frm_custcats.h"
#include "frm_custunits.h"
#include "frm_locate.h"
#include "qsettingsstore.h"
#include "quickconvert.h"
#include "windowfixture.h"
#include "wordsfield.h"

namespace {

// The display language for one test, English again after it.
class TLanguageScope {
public:
    // The constructor switches language and the destructor switches back to English, so English
    // returns even when a QCOMPARE ends the test early.
    explicit TLanguageScope(TLanguage language) { SetDisplayLanguage(language); }
    ~TLanguageScope() { SetDisplayLanguage(TLanguage::English); }
    // The scope cannot be copied, so one scope makes exactly one restore.
    TLanguageScope(const TLanguageScope&) = delete;
    TLanguageScope& operator=(const TLanguageScope&) = delete;
};

// Answers the modal dialogs in the order they come up; message boxes are recorded.
class TScript {
public:
    using TStep = std::function<void(QDialog&)>;
    // Saves the current hooks and installs its own: each modal dialog is shown, given the next
    // step if any, and rejected if the step left it open, so an unscripted dialog never blocks;
    // each message box is recorded and answered with Ok.
    TScript() : m_exec(ModalHooks::Exec), m_message(ModalHooks::Message) {
        ModalHooks::Exec = [this](QDialog& d) {
            d.show();
            if (!steps.empty()) {
                // The step is moved out and popped before it runs, so a dialog it opens in turn,
                // such as the add dialog opened from a customize dialog, takes the following step.
                const TStep step = std::move(steps.front());
                steps.pop_front();
                step(d);
            }
            if (d.isVisible()) d.reject();
            return d.result();
        };
        ModalHooks::Message = [this](const QString& text, QMessageBox::Icon) {
            messages.append(text);
            return QMessageBox::Ok;
        };
    }
    // Restores the hooks saved at construction, so a script's replacements last only for its own
    // scope.
    ~TScript() {
        ModalHooks::Exec = m_exec;
        ModalHooks::Message = m_message;
    }
    TScript& Then(TStep step) {
        steps.push_back(std::move(step));
        return *this;
    }
    std::deque<TStep> steps;
    QStringList messages;

private:
    std::function<int(QDialog&)> m_exec;
    std::function<QMessageBox::StandardButton(const QString&, QMessageBox::Icon)> m_message;
};

void Click(QPushButton* b) {
    // A disabled button fails the test, labelled with its object name, instead of being clicked
    // without effect.
    QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Returns the texts of the top-level items in one column, in display order.
QStringList Rows(QTreeWidget* list, int column = 0) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows.append(list->topLevelItem(i)->text(column));
    return rows;
}

// Returns an empty string when the bar is not a QTabBar, so the comparison fails instead of the
// test crashing.
QString TabCaption(TWindowFixture& f, const QString& category) {
    auto* bar = qobject_cast<QTabBar*>(f.W().CategoryTabs()->Bar());
    return bar ? bar->tabText(f.TabOf(category)) : QString();
}

// Returns the catalogue name of the current tab, not its caption; value() gives an empty string
// for an index out of range.
QString Current(TWindowFixture& f) {
    return f.W().CategoryTabs()->TabTexts().value(f.W().CategoryTabs()->CurrentIndex());
}

// Ctrl+K, the phrase, Enter.
void TypePhrase(TWindowFixture& f, const QString& phrase) {
    f.P().txt_In->setFocus();
    QTest::keyClick(f.P().txt_In, Qt::Key_K, Qt::ControlModifier);
    // QTRY_VERIFY waits until the shortcut has moved focus to the words field before the field is
    // filled.
    QTRY_VERIFY(f.W().WordsBar()->txt_Words->hasFocus());
    f.W().WordsBar()->txt_Words->setText(phrase);
    QTest::keyClick(f.W().WordsBar()->txt_Words, Qt::Key_Return);
}

QStringList CandidateCaptions(TWindowFixture& f) {
    QStringList captions;
    // Only buttons that are not hidden count; each is named by its accessible name, in
    // findChildren order.
    for (QToolButton* b : f.W().WordsBar()->pan_WordsCandidates->findChildren<QToolButton*>())
        if (!b->isHidden()) captions.append(b->accessibleName());
    return captions;
}

// A user's own unit as the settings bring it back.
void AddOwnUnit(const char* category, const char* name, Extended factor) {
    // The unit goes straight into the catalogue, past the customize dialogs and the checks they
    // make on names.
    TUnits& cat = Categories->Category(Categories->GetCatPos(category));
    TUnitRec& u = cat.Unit(cat.Add(name, "", factor));
    u.custom = true;
}

QByteArray ReadSettings() {
    QFile file(QString::fromStdString(UserSettingsLocation()));
    // Returns an empty array when the file cannot be opened, which the caller treats as a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCatalogueNames : public QObject {
    Q_OBJECT
private slots:
    void tabsListsAndCaptionInTheLanguage_data();
    void tabsListsAndCaptionInTheLanguage();
    void categoryListChoosesByName();
    void locateFindsByEitherName();
    void wordsAndQuickConversionInTheLanguage();
    void ownNamesOfBuiltinsAreRefused();
    void ownUnitStoredEarlierStaysReachable();
    void settingsLoadUnchangedInAnotherLanguage();
};

void TestCatalogueNames::tabsListsAndCaptionInTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("firstTab");   // tabs and units sorted by the names shown
    QTest::addColumn<QString>("firstUnit");
    // The first tab and the first unit differ by language because the lists sort by the names
    // shown; only English leaves the ring off angstrom.
    QTest::newRow("German") << int(TLanguage::German) << "Länge" << "Meile" << "Kilometer" << "Hydrometer"
                            << "Ångström";
    QTest::newRow("French") << int(TLanguage::French) << "Longueur" << "mille" << "kilomètre" << "Acceleration"
                            << "ångström";
    QTest::newRow("Spanish") << int(TLanguage::Spanish) << "Longitud" << "milla" << "kilómetro" << "Acceleration"
                             << "ångström";
    QTest::newRow("English") << int(TLanguage::English) << "Length" << "mile" << "kilometer" << "Acceleration"
                             << "angstrom";
}

void TestCatalogueNames::tabsListsAndCaptionInTheLanguage() {
    QFETCH(int, language);
    QFETCH(QString, tab);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, firstTab);
    QFETCH(QString, firstUnit);
    // The scope is made before the fixture, so the window is built in the language, and it
    // outlives the fixture, so English returns only after the window is gone.
    const TLanguageScope scope(static_cast<TLanguage>(language));
    TWindowFixture f;
    // Show and Current take the catalogue's English names even while captions are translated,
    // whereas Units takes the names shown.
    f.Show(QStringLiteral("Length"));
    QCOMPARE(f.W().CategoryTabs()->TabText(0), firstTab);
    QCOMPARE(Rows(f.P().list_In).value(0), firstUnit);
    QCOMPARE(TabCaption(f, QStringLiteral("Length")), tab);
    QCOMPARE(f.W().CategoryButton()->Caption(), tab);
    QCOMPARE(Current(f), QStringLiteral("Length"));
    f.Units(from, to);
    f.Type(QStringLiteral("5"));
    // 5 miles × 1.609344 km per mile = 8.04672 km.
    QCOMPARE(f.Out(), QStringLiteral("8.04672"));
    // What the window selected and remembers is the catalogue's unit.
    QCOMPARE(f.W().SelectedUnitName(true), std::string("mile"));
    QCOMPARE(f.W().SelectedUnitName(false), std::string("kilometer"));
}

void TestCatalogueNames::categoryListChoosesByName() {
    const TLanguageScope scope(TLanguage::German);
    TWindowFixture f;
    f.Show(QStringLiteral("Length"));
    TCategoryButton* button = f.W().CategoryButton();
    button->ShowList();
    TCategoryList* list = button->List();
    // The list offers only the German name, and exactly one row matches it.
    QList<QListWidgetItem*> found = list->findItems(QStringLiteral("Energie"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QVERIFY(list->findItems(QStringLiteral("Energy"), Qt::MatchExactly).isEmpty());
    list->setCurrentItem(found.front());
    // Return picks the row: the tab selected is the English "Energy", while the button shows the
    // German caption.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(Current(f), QStringLiteral("Energy"));
    QCOMPARE(button->Caption(), QStringLiteral("Energie"));
}

void TestCatalogueNames::locateFindsByEitherName() {
    const TLanguageScope scope(TLanguage::French);
    TWindowFixture f;
    Tfrm_Locate d;
    d.SetMode(TLocateMode::lmUnit);
    // The name shown, its upper-case form and the English name all find the French unit.
    for (const QString& typed : {QStringLiteral("pied"), QStringLiteral("PIED"), QStringLiteral("foot")}) {
        d.txt_Search->setText(typed);
        d.PopulateList();
        const QStringList units = Rows(d.list_Results);
        QVERIFY2(units.contains(QStringLiteral("pied")), qPrintable(typed + ": " + units.join(", ")));
    }
    // Accents may be left out.
    d.txt_Search->setText(QStringLiteral("annee-lumiere"));
    d.PopulateList();
    QCOMPARE(Rows(d.list_Results), QStringList{QStringLiteral("année-lumière")});
    QCOMPARE(Rows(d.list_Results, 1), QStringList{QStringLiteral("Longueur")});
    // The rows show French names, while RowName returns the English ones the window selects by.
    QCOMPARE(Tfrm_Locate::RowName(d.list_Results->topLevelItem(0), 0), QStringLiteral("light year"));
    QCOMPARE(Tfrm_Locate::RowName(d.list_Results->topLevelItem(0), 1), QStringLiteral("Length"));

    d.SetMode(TLocateMode::lmCategory);
    d.txt_Search->setText(QStringLiteral("Pression"));
    d.PopulateList();
    QCOMPARE(Rows(d.list_Results), QStringList{QStringLiteral("Pression")});

    // The command jumps to the row chosen.
    TScript s;
    // The script answers the modal locate dialog the action opens: it searches, selects the first
    // row and accepts.
    s.Then([](QDialog& dialog) {
        auto& l = dynamic_cast<Tfrm_Locate&>(dialog);
        l.txt_Search->setText(QStringLiteral("brasse"));
        l.PopulateList();
        l.list_Results->setCurrentItem(l.list_Results->topLevelItem(0));
        l.accept();
    });
    f.W().Actions().act_Action_LocateUnit->trigger();
    // Accepting switches to the row's category and selects its unit as the input unit.
    QCOMPARE(Current(f), QStringLiteral("Length"));
    QCOMPARE(f.W().SelectedUnitName(true), std::string("fathom"));
}

void TestCatalogueNames::wordsAndQuickConversionInTheLanguage() {
    const TLanguageScope scope(TLanguage::Spanish);
    TWindowFixture f;
    f.Show(QStringLiteral("Area"));
    TypePhrase(f, QStringLiteral("10 libras a kilogramos"));
    QCOMPARE(Current(f), QStringLiteral("Mass"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("libra"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), QStringLiteral("kilogramo"));
    QCOMPARE(f.Out(), QStringLiteral("4.5359237"));
    // English still works beside the language.
    TypePhrase(f, QStringLiteral("5 mi to km"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), QStringLiteral("kilómetro"));
    TypePhrase(f, QStringLiteral("5 oz"));
    QCOMPARE(CandidateCaptions(f), (QStringList{QStringLiteral("onza líquida (Volumen)"), QStringLiteral("onza (Masa)")}));

    const std::unique_ptr<TUnitWords> words = DisplayUnitWords();
    const TQuickAnswer answer = QuickAnswer(*words, QStringLiteral("3 pies a metros"));
    QCOMPARE(answer.shown, QStringLiteral("0.9144 metro"));
    QCOMPARE(answer.copy, QStringLiteral("3 pie = 0.9144 metro"));
}

void TestCatalogueNames::ownNamesOfBuiltinsAreRefused() {
    const QString unique = QStringLiteral("The unit name you have chosen already belongs to another unit in this "
                                          "category.  You must choose a unique name for this unit.");
    const TLanguageScope scope(TLanguage::German);
    TWindowFixture f;
    f.Show(QStringLiteral("Length"));
    const int32_t before = Categories->Category(Categories->GetCatPos("Length")).count;
    // The exact name shown, a different case of it, and a third name must all be refused with the
    // same English message.
    for (const QString& name : {QStringLiteral("Meile"), QStringLiteral("meile"), QStringLiteral("Seemeile")}) {
        // A fresh script for each name keeps each message list to that one attempt.
        TScript s;
        // The first step answers the customize dialog by clicking Add; the add dialog that opens
        // inside that step takes the second step.
        s.Then([](QDialog& d) { Click(dynamic_cast<Tfrm_CustUnits&>(d).cmd_Add); }).Then([name](QDialog& dialog) {
            auto& d = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
            d.txt_Name->setText(name);
            d.txt_Val->setText(QStringLiteral("2"));
            Click(d.cmd_OK);
        });
        f.W().Actions().act_Customize_Units->trigger();
        QCOMPARE(s.messages, QStringList{unique});
    }
    // No refused name may have added a unit.
    QCOMPARE(Categories->Category(Categories->GetCatPos("Length")).count, before);

    TScript s;
    // The German caption of a built-in category is refused as a new category name too.
    s.Then([](QDialog& d) { Click(dynamic_cast<Tfrm_CustCats&>(d).cmd_Add); }).Then([](QDialog& dialog) {
        auto& d = dynamic_cast<Tfrm_AddCustCat&>(dialog);
        d.txt_Name->setText(QStringLiteral("Länge"));
        Click(d.cmd_OK);
    });
    const int32_t cats = Categories->count;
    f.W().Actions().act_Customize_Categories->trigger();
    QCOMPARE(s.messages.size(), 1);
    QVERIFY2(s.messages.front().contains(QStringLiteral("unique")), qPrintable(s.messages.front()));
    QCOMPARE(Categories->count, cats);
}

void TestCatalogueNames::ownUnitStoredEarlierStaysReachable() {
    const TLanguageScope scope(TLanguage::German);
    TWindowFixture f;
    AddOwnUnit("Length", "Meile", 1 / 1000.0L); // a kilometer, made while the window spoke English
    // Leaving and showing Length again lists the unit that was added after the window was built.
    f.Show(QStringLiteral("Energy"));
    f.Show(QStringLiteral("Length"));
    const QStringList rows = Rows(f.P().list_In);
    QVERIFY(rows.contains(QStringLiteral("Meile")));
    // The own unit keeps the bare name shown; the built-in unit with the same shown name is told
    // apart by its English name in parentheses.
    QVERIFY(rows.contains(QStringLiteral("Meile (mile)")));

    TypePhrase(f, QStringLiteral("1 Meile in m"));
    // Both candidates come up, the own unit first, each with its category in German.
    QCOMPARE(CandidateCaptions(f), (QStringList{QStringLiteral("Meile \u2192 Meter (L\u00e4nge)"),
                                                QStringLiteral("Meile (mile) \u2192 Meter (L\u00e4nge)")}));

    Tfrm_Locate d;
    d.SetMode(TLocateMode::lmUnit);
    d.txt_Search->setText(QStringLiteral("Meile"));
    d.PopulateList();
    QVERIFY(Rows(d.list_Results).contains(QStringLiteral("Meile")));
    QVERIFY(Rows(d.list_Results).contains(QStringLiteral("Meile (mile)")));
}

// The settings keep the catalogue's English names: what one language wrote, another reads and
// writes back byte for byte, the order of tabs sorted by the names shown too.
void TestCatalogueNames::settingsLoadUnchangedInAnotherLanguage() {
    QByteArray written;
    {
        const TLanguageScope scope(TLanguage::German);
        TWindowFixture f(true);
        f.Show(QStringLiteral("Length"));
        f.Units(QStringLiteral("Meile"), QStringLiteral("Kilometer"));
        f.Type(QStringLiteral("5"));
        // Marks the foot as a favourite in the output list; the French session later finds it
        // heading that list.
        f.W().ToggleFavorite(f.P().list_Out, TWindowFixture::Row(f.P().list_Out, QStringLiteral("Fuß")));
        AddOwnUnit("Length", "Schritt", 1 / 0.75L);
        f.Show(QStringLiteral("Pressure"));
        f.Units(QStringLiteral("Bar"), QStringLiteral("Pascal"));
    }
    // The file is read only after the block, when the fixture and the German scope are both gone.
    written = ReadSettings();
    QVERIFY(!written.isEmpty());
    // The file names the catalogue's English units and categories, never their German captions.
    QVERIFY(written.contains("mile"));
    QVERIFY(written.contains("Pressure"));
    QVERIFY(!written.contains("Meile"));
    QVERIFY(!written.contains("Druck"));
    {
        const TLanguageScope scope(TLanguage::French);
        TWindowFixture f(true);
        // The French window starts where the German one stopped: the Pressure tab, with bar as the
        // input unit.
        QCOMPARE(Current(f), QStringLiteral("Pressure"));
        QCOMPARE(f.W().SelectedUnitName(true), std::string("bar"));
        f.Show(QStringLiteral("Length"));
        QCOMPARE(f.W().SelectedUnitName(true), std::string("mile"));
        QCOMPARE(f.W().SelectedUnitName(false), std::string("kilometer"));
        QCOMPARE(f.In(), QStringLiteral("5"));
        // The favourite now heads the output list under its French name.
        QCOMPARE(Rows(f.P().list_Out).value(0), QStringLiteral("pied"));
        QVERIFY(Rows(f.P().list_In).contains(QStringLiteral("Schritt")));
        // The French session ends on Pressure, as the German one did, so the file written on the
        // way out can match byte for byte.
        f.Show(QStringLiteral("Pressure"));
    }
    // Line by line, for a failure to name the line.
    QCOMPARE(ReadSettings().split('\n'), written.split('\n'));
}

QUANTARA_UI_TEST_MAIN(TestCatalogueNames)
#include "catalogue_names_test.moc"
