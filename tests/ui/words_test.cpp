// The quick conversion: a conversion typed in words into the field that Ctrl+K opens.
#include <QAbstractItemView>
#include <QClipboard>
#include <QAction>
#include <QCompleter>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "phrase.h"
#include "quickconvert.h"
#include "symbols.h"
#include "windowfixture.h"
#include "wordsfield.h"

// Each slot ending in _data fills a table of rows, and QtTest runs the slot of the same name
// without that suffix once per row, reading the row's columns with QFETCH.
class TestWords : public QObject {
    Q_OBJECT
private slots:
    void enterShowsTheConversion_data();
    void enterShowsTheConversion();
    void completionNamesUnitAndCategory();
    void candidateClickResolves();
    void errorsStayBesideTheField();
    void composedAnswerStandsBesideTheField_data();
    void composedAnswerStandsBesideTheField();
    void quickPopupGivesTheMixedAnswer();
    void menuAndToolbarOpenIt();
    void convertFromOutside();
    void quickAnswerTakesThePhrasesPressureKinds();
    void messagesAndChoicesInSight_data();
    void messagesAndChoicesInSight();
    void otherDecimalSeparatorIsNamed_data();
    void otherDecimalSeparatorIsNamed();
    void quickSuggestionsLeaveTheResultInSight();
};

namespace {

// Reaches the words bar through the window; every test types its phrase into this bar's field and
// reads the replies from its message label and candidate buttons.
TWordsBar& Bar(TWindowFixture& f) { return *f.W().WordsBar(); }

// Ctrl+K from the input field, the phrase typed key by key, Enter.
void TypePhrase(TWindowFixture& f, const QString& phrase) {
    // The focus must be in the input field first, because the Ctrl+K click is sent to that field
    // and the bar has to open from there.
    f.P().txt_In->setFocus();
    QTest::keyClick(f.P().txt_In, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(Bar(f).isVisible());
    // Visibility is checked right away, but the focus reaches the words field only once events
    // have been processed, so that check is polled with QTRY_VERIFY.
    QTRY_VERIFY(Bar(f).txt_Words->hasFocus());
    QTest::keyClicks(Bar(f).txt_Words, phrase);
    QTest::keyClick(Bar(f).txt_Words, Qt::Key_Return);
}

// Names the selected category tab; QList::value gives an empty string for an index outside the
// list, so a missing selection compares as empty and does not crash.
QString Current(TWindowFixture& f) { return f.W().CategoryTabs()->TabTexts().value(f.W().CategoryTabs()->CurrentIndex()); }

} // namespace

// One row per kind of phrase: the category and units it should select, the output text, and the
// index the input pressure-kind box should end at; 0 is expected wherever the phrase names no
// gauge pressure.
void TestWords::enterShowsTheConversion_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("pressureIn");
    QTest::newRow("length") << "5 mi to km" << "Length" << "mile" << "kilometer" << "8.04672" << 0;
    // A gauge reading of 0 psi stands for atmospheric pressure, so the output is 101.325 kPa and
    // the input box moves to index 1.
    QTest::newRow("gauge pressure") << "0 psig to kPa" << "Pressure" << "psi" << "kilopascal" << "101.325" << 1;
    // The fraction row has no input unit, so its empty "from" skips the input-list check in the
    // test.
    QTest::newRow("fraction") << "0.375 as fraction" << "Fractions" << "" << "fraction" << "3/8" << 0;
}

void TestWords::enterShowsTheConversion() {
    QFETCH(QString, phrase);
    QFETCH(QString, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, result);
    QFETCH(int, pressureIn);
    TWindowFixture f;
    // The window starts on Area, a category none of the rows ends in, so each expected category
    // has to come from the phrase itself.
    f.Show(QStringLiteral("Area"));
    TypePhrase(f, phrase);
    QCOMPARE(Current(f), category);
    if (!from.isEmpty()) QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), from);
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), to);
    // The input field holds only the phrase's first word, the number: "5 mi to km" gives "5" and
    // "0.375 as fraction" gives "0.375".
    QCOMPARE(f.In(), phrase.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(f.Out(), result);
    QCOMPARE(f.P().cmb_PressureIn->currentIndex(), pressureIn);
    // The category remembers it, as if the user had picked the units.
    QCOMPARE(QString::fromStdString(Categories->Category(Categories->activecat).recent.lst2), to);
    // Esc goes back to the input field.
    QTest::keyClick(Bar(f).txt_Words, Qt::Key_Escape);
    // The bar hides as soon as Esc is pressed; the focus goes back to the input field only after
    // events run, so that part is polled.
    QVERIFY(!Bar(f).isVisible());
    QTRY_VERIFY(f.P().txt_In->hasFocus());
}

// Opening the bar shows an example phrase in its message before anything is typed; the completer
// is found as a child of the bar, and its popup appears only after events run.
void TestWords::completionNamesUnitAndCategory() {
    TWindowFixture f;
    f.P().txt_In->setFocus();
    QTest::keyClick(f.P().txt_In, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(Bar(f).lab_WordsMessage->text().contains(QStringLiteral("5 mi to km")));
    QTest::keyClicks(Bar(f).txt_Words, QStringLiteral("5 mi"));
    QCompleter* completer = Bar(f).findChild<QCompleter*>();
    QVERIFY(completer);
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList shown;
    // The completion model holds only the entries that match the typed word, in the order the
    // popup shows them.
    for (int i = 0; i < completer->completionModel()->rowCount(); ++i)
        shown << completer->completionModel()->index(i, 0).data().toString();
    // An entry reads as "abbreviation — unit (category)"; if the check fails, every shown entry is
    // printed, joined with '|'.
    QVERIFY2(shown.contains(QStringLiteral("mi \u2014 mile (Length)")), qPrintable(shown.join(u'|')));
    // Choosing an entry puts its word in place of the one being typed.
    completer->popup()->setCurrentIndex(completer->completionModel()->index(static_cast<int>(shown.indexOf(
                                                                                QStringLiteral("mile (Length)"))),
                                                                            0));
    // Return on the popup accepts its current entry, the one chosen above, so "5 mi" becomes "5
    // mile" and the number is kept.
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(Bar(f).txt_Words->text(), QStringLiteral("5 mile"));
}

// "3 pt" fits units in two categories, so the bar calls it ambiguous and offers one button per
// reading, in a fixed order: Length first, then Volume.
void TestWords::candidateClickResolves() {
    TWindowFixture f;
    TypePhrase(f, QStringLiteral("3 pt"));
    QVERIFY(Bar(f).lab_WordsMessage->text().contains(QStringLiteral("ambiguous")));
    const QList<QToolButton*> buttons = Bar(f).CandidateButtons();
    QStringList captions;
    for (QToolButton* b : buttons) captions << b->text();
    QCOMPARE(captions, (QStringList{QStringLiteral("point (Length)"), QStringLiteral("pint (Volume)")}));
    // Clicking the second button, pint, switches to Volume, selects pint as the input unit and
    // puts the number 3 in the field.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QCOMPARE(Current(f), QStringLiteral("Volume"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("pint"));
    QCOMPARE(f.In(), QStringLiteral("3"));
    // The buttons go away once a reading is chosen; the removal is polled because it may happen
    // only after events run.
    QTRY_VERIFY(Bar(f).CandidateButtons().isEmpty());
}

// A misspelled unit gets a suggestion in the bar's message; the category stays as it was, and no
// message box is raised, which the empty list of caught messages proves.
void TestWords::errorsStayBesideTheField() {
    TWindowFixture f;
    f.Show(QStringLiteral("Mass"));
    TypePhrase(f, QStringLiteral("5 milez to km"));
    QVERIFY(Bar(f).lab_WordsMessage->text().contains(QStringLiteral("\"mile\"")));
    QCOMPARE(Current(f), QStringLiteral("Mass"));
    QVERIFY(f.messages.empty());
}

// A mixed answer, or a unit the catalogue lacks: the lists show the units it is made of,
// the answer stands beside the field.
void TestWords::composedAnswerStandsBesideTheField_data() {
    // The "input" column is what the input field holds after the phrase, and it can differ from
    // the typed number when the unit carries a prefix; an empty "answer" skips the check of the
    // bar's message.
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("answer");
    // 188 cm is 6.167979003 ft; the 0.167979003 ft left over after 6 whole feet, times 12, makes
    // 2.015748031 in.
    QTest::newRow("mixed") << "188 cm to ft in" << "Length" << "centimeter" << "foot" << "188" << "6.167979003"
                           << "6 ft 2.015748031 in";
    // 5 GPa goes in as 5000000000 pascal, and the megapascal target is itself in the list, so the
    // output field alone holds the result.
    QTest::newRow("prefixed") << "5 GPa to MPa" << "Pressure" << "pascal" << "megapascal" << "5000000000" << "5000"
                              << "";
    // With a prefixed target, the output list holds pascal (1000000), and the bar states the
    // answer in the unit asked for: 0.001 GPa.
    QTest::newRow("prefixed target") << "1 MPa to GPa" << "Pressure" << "megapascal" << "pascal" << "1" << "1000000"
                                     << "0.001 GPa";
}

void TestWords::composedAnswerStandsBesideTheField() {
    QFETCH(QString, phrase);
    QFETCH(QString, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QString, answer);
    TWindowFixture f;
    f.Show(QStringLiteral("Area"));
    TypePhrase(f, phrase);
    QCOMPARE(Current(f), category);
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), from);
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), to);
    QCOMPARE(f.In(), input);
    QCOMPARE(f.Out(), result);
    if (!answer.isEmpty()) QCOMPARE(Bar(f).lab_WordsMessage->text(), answer);
}

// The quick popup updates its result while the text is typed, with no Enter; 6'2" is 74 inches,
// and 74 × 2.54 gives 187.96 cm.
void TestWords::quickPopupGivesTheMixedAnswer() {
    TWindowFixture f;
    f.W().ShowQuickConvert();
    TQuickConvert* quick = f.W().QuickConvert();
    QVERIFY(quick);
    QVERIFY(QTest::qWaitForWindowExposed(quick));
    QTest::keyClicks(quick->txt_Quick, QStringLiteral("6'2\" to cm"));
    QCOMPARE(quick->lab_QuickResult->text(), QStringLiteral("187.96 centimeter"));
    quick->txt_Quick->clear();
    QTest::keyClicks(quick->txt_Quick, QStringLiteral("188 cm to ft in"));
    QCOMPARE(quick->lab_QuickResult->text(), QStringLiteral("6 ft 2.015748031 in"));
    // Enter hides the popup and copies "input = answer" to the clipboard, with the input unit
    // spelled out in full.
    QTest::keyClick(quick->txt_Quick, Qt::Key_Return);
    QVERIFY(!quick->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("188 centimeter = 6 ft 2.015748031 in"));
}

// The action sits in the menu whose object name is mnu_Action and on the toolbar; its toolbar
// button takes the action's text without the "&" and the "..." as its accessible name.
void TestWords::menuAndToolbarOpenIt() {
    TWindowFixture f;
    QAction* act = f.W().Actions().act_Action_ConvertWords;
    QCOMPARE(act->text(), QStringLiteral("Convert &Words..."));
    auto* menu = f.W().menuBar()->findChild<QMenu*>(QStringLiteral("mnu_Action"));
    QVERIFY(menu && menu->actions().contains(act));
    QVERIFY(f.W().Toolbar()->actions().contains(act));
    QWidget* button = f.W().Toolbar()->widgetForAction(act);
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), QStringLiteral("Convert Words"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(Bar(f).isVisible());
}

// quantara --convert (the desktop's search opens the window so): the phrase in the field and
// its conversion shown; a category named picks among several readings.
void TestWords::convertFromOutside() {
    // ConvertWords takes the phrase and a category name; the name chooses among the phrase's
    // readings, and an empty name is used for a phrase that has only one reading.
    TWindowFixture f;
    f.Show(QStringLiteral("Area"));
    f.W().ConvertWords(QStringLiteral("3 pt"), QStringLiteral("Volume"));
    QVERIFY(Bar(f).isVisible());
    QCOMPARE(Bar(f).txt_Words->text(), QStringLiteral("3 pt"));
    QCOMPARE(Current(f), QStringLiteral("Volume"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("pint"));
    QCOMPARE(f.In(), QStringLiteral("3"));
    QVERIFY(Bar(f).CandidateButtons().isEmpty());

    f.W().ConvertWords(QStringLiteral("5 mi to km"), QString());
    QCOMPARE(Current(f), QStringLiteral("Length"));
    QCOMPARE(f.Out(), QStringLiteral("8.04672"));

    // No such category among the readings: the choice stays with the user.
    f.W().ConvertWords(QStringLiteral("3 pt"), QStringLiteral("Mass"));
    QCOMPARE(Current(f), QStringLiteral("Length"));
    QCOMPARE(Bar(f).CandidateButtons().size(), 2);
}

// The quick popup converts in the kinds its text names, whatever the window shows, and leaves
// the window as it was.
void TestWords::quickAnswerTakesThePhrasesPressureKinds() {
    // The panel is set to gauge on both sides and given 0, and its output is kept so the check at
    // the end can show that QuickAnswer left the window untouched.
    TWindowFixture f;
    f.Show(QStringLiteral("Pressure"));
    f.P().cmb_PressureIn->setCurrentIndex(1);
    f.P().cmb_PressureOut->setCurrentIndex(1);
    f.Type("0");
    const QString shown = f.Out();
    // QuickAnswer works on a TUnitWords built from the catalogue and the built-in spellings, not
    // on the window, so only the phrase decides the pressure kind.
    const TUnitWords words(*Categories, BuiltinSpellings());
    QCOMPARE(QuickAnswer(words, QStringLiteral("0 psig to kPa")).shown, QStringLiteral("101.325 kilopascal"));
    QCOMPARE(QuickAnswer(words, QStringLiteral("0 psi to kPa")).shown, QStringLiteral("0 kilopascal"));
    // A gauge reading of 1 atm is 2 atm absolute, which is 29.39189755 psi; .copy is the clipboard
    // form, "input = answer".
    QCOMPARE(QuickAnswer(words, QStringLiteral("1 atm gauge to psi")).copy,
             QStringLiteral("1 atmosphere = 29.39189755 psi"));
    QCOMPARE(f.P().cmb_PressureIn->currentIndex(), 1);
    QCOMPARE(f.P().cmb_PressureOut->currentIndex(), 1);
    QCOMPARE(f.Out(), shown);
}

// The message, the readings to choose from and Close stay in sight inside the bar, at the
// width of a 1280-pixel screen's window, at the window's least width and between; also once
// the field has the focus again. None of them goes into the toolbar's overflow.
void TestWords::messagesAndChoicesInSight_data() {
    // A width of 0 stands for the window's least width, because the test resizes to the larger of
    // the width and minimumWidth; the height is fixed at 700.
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("1024, ambiguous") << 1024 << "5 oz";
    QTest::newRow("1024, a typo") << 1024 << "5 milez to km";
    QTest::newRow("640, ambiguous") << 640 << "5 oz";
    QTest::newRow("least width, ambiguous") << 0 << "5 oz";
    QTest::newRow("least width, a typo") << 0 << "5 milez to km";
}

void TestWords::messagesAndChoicesInSight() {
    QFETCH(int, width);
    QFETCH(QString, phrase);
    TWindowFixture f;
    f.W().resize(std::max(width, f.W().minimumWidth()), 700);
    TypePhrase(f, phrase);
    TWordsBar& bar = Bar(f);
    // Pass 0 checks the layout right after Enter, and pass 1 checks it again after the words field
    // has the focus back; processEvents lets the layout settle first.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            bar.txt_Words->setFocus();
            QTRY_VERIFY(bar.txt_Words->hasFocus());
        }
        QApplication::processEvents();
        // This is the toolbar's overflow button; if it exists and is visible, some part of the bar
        // has been pushed out of sight.
        const auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(!more || !more->isVisible());
        QList<QWidget*> parts{bar.txt_Words, bar.lab_WordsMessage, bar.cmd_WordsClose};
        for (QToolButton* b : bar.CandidateButtons()) parts.append(b);
        // "5 oz" is ambiguous, so at least two candidate buttons join the field, the message and
        // Close, which makes more than four parts.
        if (phrase == "5 oz") QVERIFY(parts.size() > 4);
        QVERIFY(!bar.lab_WordsMessage->text().isEmpty());
        QVERIFY(QRect(QPoint(0, 0), f.W().size()).contains(bar.geometry()));
        QList<QRect> placed;
        for (QWidget* w : parts) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            // Each part's rectangle is mapped into the bar's coordinates; it must lie inside the
            // bar and overlap none of the parts checked before it.
            const QRect r(w->mapTo(&bar, QPoint(0, 0)), w->size());
            QVERIFY2(bar.rect().contains(r), qPrintable(w->objectName() + " " + w->accessibleName()));
            for (const QRect& other : placed) QVERIFY2(!other.intersects(r), qPrintable(w->accessibleName()));
            placed.append(r);
        }
        // The message is not cut.
        const QLabel* message = bar.lab_WordsMessage;
        // The label must be at least as tall as word wrap needs at its width, and the wrapped text
        // must be no wider than its contents, so no line is clipped.
        QVERIFY(message->height() >= message->heightForWidth(message->width()));
        QVERIFY(message->fontMetrics().boundingRect(message->contentsRect(), Qt::TextWordWrap, message->text()).width() <=
                message->contentsRect().width());
    }
}

// The other one of full stop and comma than the decimal separator is named in the bar, and
// nothing is shown; the quick popup says the same.
void TestWords::otherDecimalSeparatorIsNamed_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("right"); // the phrase as the separators want it
    QTest::addColumn<QString>("result");
    // Each row uses the separator that is not the decimal one; "right" is the same phrase written
    // with the decimal separator, and 2.5 mi is 4.02336 km.
    QTest::newRow("full stop where the comma is") << "," << "." << "2.5 mi to km" << "2,5 mi to km" << "4,02336";
    QTest::newRow("comma where the full stop is") << "." << "," << "2,5 mi to km" << "2.5 mi to km" << "4.02336";
}

void TestWords::otherDecimalSeparatorIsNamed() {
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(QString, phrase);
    QFETCH(QString, right);
    QFETCH(QString, result);
    TWindowFixture f;
    // The separators are set after the fixture is built, since its constructor sets "." and ",";
    // they are global, so the end of the test puts those back for the tests that follow.
    TWindowFixture::SetSeparators(decimal, thousands);
    f.Show(QStringLiteral("Mass"));
    TypePhrase(f, phrase);
    const QString said = Bar(f).lab_WordsMessage->text();
    // The message must name the decimal separator in use; the category stays Mass and no message
    // box is raised.
    QVERIFY2(said.contains(QStringLiteral("the decimal separator is \"%1\"").arg(decimal)), qPrintable(said));
    QCOMPARE(Current(f), QStringLiteral("Mass"));
    QVERIFY(f.messages.empty());

    // The corrected phrase then converts, and the output uses the decimal separator set for this
    // row.
    Bar(f).txt_Words->clear();
    QTest::keyClicks(Bar(f).txt_Words, right);
    QTest::keyClick(Bar(f).txt_Words, Qt::Key_Return);
    QCOMPARE(f.Out(), result);

    f.W().ShowQuickConvert();
    TQuickConvert* quick = f.W().QuickConvert();
    // The quick popup's result is read right after setText with no Enter; it must also mention the
    // decimal separator.
    quick->txt_Quick->setText(phrase);
    QVERIFY2(quick->lab_QuickResult->text().contains(QStringLiteral("decimal separator")),
             qPrintable(quick->lab_QuickResult->text()));
    quick->close();
    TWindowFixture::SetSeparators(QStringLiteral("."), QStringLiteral(","));
}

// The quick popup's unit suggestions leave its result in sight; Esc closes them first, then
// the popup.
void TestWords::quickSuggestionsLeaveTheResultInSight() {
    // "5 mi to k" leaves the target unit half typed, so the completer's popup opens; both
    // rectangles are taken in screen coordinates because the popup is a separate window.
    TWindowFixture f;
    f.W().ShowQuickConvert();
    TQuickConvert* quick = f.W().QuickConvert();
    QTRY_VERIFY(quick->txt_Quick->hasFocus());
    quick->txt_Quick->clear();
    QTest::keyClicks(quick->txt_Quick, QStringLiteral("5 mi to k"));
    auto* completer = quick->findChild<QCompleter*>();
    QVERIFY(completer);
    QTRY_VERIFY(completer->popup()->isVisible());
    QVERIFY(!quick->lab_QuickResult->text().isEmpty());
    const QRect result(quick->lab_QuickResult->mapToGlobal(QPoint(0, 0)), quick->lab_QuickResult->size());
    const QRect list(completer->popup()->mapToGlobal(QPoint(0, 0)), completer->popup()->size());
    QVERIFY2(!result.intersects(list), qPrintable(QStringLiteral("result %1,%2 %3x%4, list %5,%6 %7x%8")
                                                      .arg(result.x()).arg(result.y()).arg(result.width())
                                                      .arg(result.height()).arg(list.x()).arg(list.y())
                                                      .arg(list.width()).arg(list.height())));

    // The first Esc goes to the suggestion list and closes only that list; the second Esc, sent to
    // the field, closes the quick popup.
    QTest::keyClick(completer->popup(), Qt::Key_Escape);
    QTRY_VERIFY(!completer->popup()->isVisible());
    QVERIFY(quick->isVisible());
    QTRY_VERIFY(quick->txt_Quick->hasFocus());
    QTest::keyClick(quick->txt_Quick, Qt::Key_Escape);
    QVERIFY(!quick->isVisible());
}

// Builds main with HOME and the configuration folder inside a temporary directory, then runs every
// slot of TestWords.
QUANTARA_UI_TEST_MAIN(TestWords)
#include "words_test.moc"
