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
};

namespace {

TWordsBar& Bar(TWindowFixture& f) { return *f.W().WordsBar(); }

// Ctrl+K from the input field, the phrase typed key by key, Enter.
void TypePhrase(TWindowFixture& f, const QString& phrase) {
    f.P().txt_In->setFocus();
    QTest::keyClick(f.P().txt_In, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(Bar(f).isVisible());
    QTRY_VERIFY(Bar(f).txt_Words->hasFocus());
    QTest::keyClicks(Bar(f).txt_Words, phrase);
    QTest::keyClick(Bar(f).txt_Words, Qt::Key_Return);
}

QString Current(TWindowFixture& f) { return f.W().CategoryTabs()->TabTexts().value(f.W().CategoryTabs()->CurrentIndex()); }

} // namespace

void TestWords::enterShowsTheConversion_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("pressureIn");
    QTest::newRow("length") << "5 mi to km" << "Length" << "mile" << "kilometer" << "8.04672" << 0;
    QTest::newRow("gauge pressure") << "0 psig to kPa" << "Pressure" << "psi" << "kilopascal" << "101.325" << 1;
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
    f.Show(QStringLiteral("Area"));
    TypePhrase(f, phrase);
    QCOMPARE(Current(f), category);
    if (!from.isEmpty()) QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), from);
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), to);
    QCOMPARE(f.In(), phrase.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(f.Out(), result);
    QCOMPARE(f.P().cmb_PressureIn->currentIndex(), pressureIn);
    // The category remembers it, as if the user had picked the units.
    QCOMPARE(QString::fromStdString(Categories->Category(Categories->activecat).recent.lst2), to);
    // Esc goes back to the input field.
    QTest::keyClick(Bar(f).txt_Words, Qt::Key_Escape);
    QVERIFY(!Bar(f).isVisible());
    QTRY_VERIFY(f.P().txt_In->hasFocus());
}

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
    for (int i = 0; i < completer->completionModel()->rowCount(); ++i)
        shown << completer->completionModel()->index(i, 0).data().toString();
    QVERIFY2(shown.contains(QStringLiteral("mi \u2014 mile (Length)")), qPrintable(shown.join(u'|')));
    // Choosing an entry puts its word in place of the one being typed.
    completer->popup()->setCurrentIndex(completer->completionModel()->index(static_cast<int>(shown.indexOf(
                                                                                QStringLiteral("mile (Length)"))),
                                                                            0));
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(Bar(f).txt_Words->text(), QStringLiteral("5 mile"));
}

void TestWords::candidateClickResolves() {
    TWindowFixture f;
    TypePhrase(f, QStringLiteral("3 pt"));
    QVERIFY(Bar(f).lab_WordsMessage->text().contains(QStringLiteral("ambiguous")));
    const QList<QToolButton*> buttons = Bar(f).CandidateButtons();
    QStringList captions;
    for (QToolButton* b : buttons) captions << b->text();
    QCOMPARE(captions, (QStringList{QStringLiteral("point (Length)"), QStringLiteral("pint (Volume)")}));
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QCOMPARE(Current(f), QStringLiteral("Volume"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("pint"));
    QCOMPARE(f.In(), QStringLiteral("3"));
    QTRY_VERIFY(Bar(f).CandidateButtons().isEmpty());
}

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
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("answer");
    QTest::newRow("mixed") << "188 cm to ft in" << "Length" << "centimeter" << "foot" << "188" << "6.167979003"
                           << "6 ft 2.015748031 in";
    QTest::newRow("prefixed") << "5 GPa to MPa" << "Pressure" << "pascal" << "megapascal" << "5000000000" << "5000"
                              << "";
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
    QTest::keyClick(quick->txt_Quick, Qt::Key_Return);
    QVERIFY(!quick->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("188 centimeter = 6 ft 2.015748031 in"));
}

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
    TWindowFixture f;
    f.Show(QStringLiteral("Pressure"));
    f.P().cmb_PressureIn->setCurrentIndex(1);
    f.P().cmb_PressureOut->setCurrentIndex(1);
    f.Type("0");
    const QString shown = f.Out();
    const TUnitWords words(*Categories, BuiltinSpellings());
    QCOMPARE(QuickAnswer(words, QStringLiteral("0 psig to kPa")).shown, QStringLiteral("101.325 kilopascal"));
    QCOMPARE(QuickAnswer(words, QStringLiteral("0 psi to kPa")).shown, QStringLiteral("0 kilopascal"));
    QCOMPARE(QuickAnswer(words, QStringLiteral("1 atm gauge to psi")).copy,
             QStringLiteral("1 atmosphere = 29.39189755 psi"));
    QCOMPARE(f.P().cmb_PressureIn->currentIndex(), 1);
    QCOMPARE(f.P().cmb_PressureOut->currentIndex(), 1);
    QCOMPARE(f.Out(), shown);
}

QUANTARA_UI_TEST_MAIN(TestWords)
#include "words_test.moc"
