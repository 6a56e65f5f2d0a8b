// Typing, selecting and the conversion commands of the main window.
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include "windowfixture.h"

class TestConversion : public QObject {
    Q_OBJECT
private slots:
    void keyFilter_data();
    void keyFilter();
    void pastingIsNotFiltered();
    void editingKeysPassTheFilter_data();
    void editingKeysPassTheFilter();
    void memoryFollowsCategorySwitches();
    void selectionStays_data();
    void selectionStays();
    void allResults();
    void numbersShowWhole();
    void lastColumnReachesTheEdgeWithoutScrollBar();
    void rowsLeaveRoomAroundTheText();
    void invert_data();
    void invert();
    void invertPressureSwapsKinds();
    void invertFractionsRefuses();
    void clearInputAndMemory();
    void copyConversion_data();
    void copyConversion();
    void sortToggle();
    void editActionsFollowTheFocusedField();
};

// With "." as the decimal separator a typed comma is dropped, and the other way round; digits,
// operators, parentheses, e and E pass, while other letters, blanks and any character above 255
// are dropped, except a separator above 255 that is the chosen one.
void TestConversion::keyFilter_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letter after a digit") << "Length" << "." << "2x" << "2";
    QTest::newRow("comma refused with a full stop") << "Length" << "." << "1,5" << "15";
    QTest::newRow("full stop refused with a comma") << "Length" << "," << "1.5" << "15";
    QTest::newRow("comma as separator") << "Length" << "," << "1,5" << "1,5";
    QTest::newRow("expression characters") << "Length" << "." << "(1+2)*3^2/4-5e2E1" << "(1+2)*3^2/4-5e2E1";
    QTest::newRow("blanks and other letters") << "Length" << "." << "1 pi" << "1";
    QTest::newRow("latin-1 letter") << "Length" << "." << QString::fromLatin1("4\xe9") << "4";
    QTest::newRow("above 255") << "Length" << "." << QStringLiteral("4\u20ac\u00b2") << "4";
    QTest::newRow("separator above 255") << "Length" << QStringLiteral("\u066b") << QStringLiteral("1\u066b5")
                                          << QStringLiteral("1\u066b5");
    // Numbers keeps letters and digits but drops the minus sign, the operators and the decimal
    // point.
    QTest::newRow("numbers: no minus") << "Numbers" << "." << "-1" << "1";
    QTest::newRow("numbers: letters and digits") << "Numbers" << "." << "ff0Z" << "ff0Z";
    QTest::newRow("numbers: no operators") << "Numbers" << "." << "1.5*2" << "152";
}

void TestConversion::keyFilter() {
    QFETCH(QString, category);
    QFETCH(QString, decimal);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    TWindowFixture f;
    // The thousands separator is set to the other of comma and full stop; it is a comma when the
    // decimal separator is U+066B.
    TWindowFixture::SetSeparators(decimal, decimal == "," ? QStringLiteral(".") : QStringLiteral(","));
    f.Show(category);
    f.Type(typed);
    QCOMPARE(f.In(), kept);
}

void TestConversion::pastingIsNotFiltered() {
    TWindowFixture f;
    f.Show("Length");
    f.Units("meter", "meter");
    // A paste skips the key filter, so the letters of "PI" stay, and meter to meter gives 2π as
    // 6.283185307.
    QGuiApplication::clipboard()->setText(QStringLiteral("2*PI"));
    f.P().txt_In->setFocus();
    f.P().txt_In->clear();
    QTest::keyClick(f.P().txt_In, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.In(), QStringLiteral("2*PI"));
    QCOMPARE(f.Out(), QStringLiteral("6.283185307"));
}

void TestConversion::editingKeysPassTheFilter_data() {
    QTest::addColumn<QString>("category");
    QTest::newRow("Length") << "Length";
    QTest::newRow("Numbers") << "Numbers";
}

// The Delete key carries the character DEL on some platforms; it still deletes.
void TestConversion::editingKeysPassTheFilter() {
    QFETCH(QString, category);
    TWindowFixture f;
    f.Show(category);
    f.Type("1001");
    // Home then Delete removes the leading 1 of "1001"; End then Backspace removes the trailing 1.
    QTest::keyClick(f.P().txt_In, Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, f.P().txt_In, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    QCOMPARE(f.In(), QStringLiteral("001"));
    QTest::keyClick(f.P().txt_In, Qt::Key_End);
    QTest::keyClick(f.P().txt_In, Qt::Key_Backspace);
    QCOMPARE(f.In(), QStringLiteral("00"));
}

void TestConversion::memoryFollowsCategorySwitches() {
    TWindowFixture f;
    f.Show("Length");
    f.Units("mile", "meter");
    f.Type("5");
    // 5 miles × 1609.344 m = 8046.72 m.
    QCOMPARE(f.Out(), QStringLiteral("8046.72"));

    f.Show("Mass");
    // A category that has not been typed in yet starts empty.
    QCOMPARE(f.In(), QString());
    f.Type("3");

    f.Show("Length");
    // Back on Length, the input, both units and the result are as they were left.
    QCOMPARE(f.In(), QStringLiteral("5"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("mile"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), QStringLiteral("meter"));
    QCOMPARE(f.Out(), QStringLiteral("8046.72"));

    f.Show("Mass");
    QCOMPARE(f.In(), QStringLiteral("3"));
    // The input is kept in the category's recent record, here "3" for Mass.
    const TRecent& mass = Categories->Category(Categories->GetCatPos("Mass")).recent;
    QCOMPARE(mass.txt1, std::string("3"));
}

void TestConversion::selectionStays_data() {
    QTest::addColumn<bool>("outputList");
    QTest::addColumn<QString>("gesture");
    // Six rows: each list with each of the three gestures.
    for (const bool out : {false, true}) {
        const char* side = out ? "output list: " : "input list: ";
        for (const char* gesture : {"click below the units", "Ctrl+click on the selected unit", "Ctrl+Space"})
            QTest::newRow(qPrintable(QString::fromLatin1(side) + QLatin1String(gesture))) << out << QString::fromLatin1(gesture);
    }
}

// A list box keeps its selection: neither gesture may leave a list without a unit.
void TestConversion::selectionStays() {
    QFETCH(bool, outputList);
    QFETCH(QString, gesture);
    TWindowFixture f;
    f.Show("Capacitance"); // three units: empty space below them
    QTreeWidget* in = f.P().list_In;
    QTreeWidget* out = f.P().list_Out;
    // The first input unit and the second output unit are chosen so that the two sides differ.
    const QString from = in->topLevelItem(0)->text(0), to = out->topLevelItem(1)->text(0);
    f.Units(from, to);
    f.Type("2");
    const QString result = f.Out();
    QVERIFY(!result.isEmpty());

    QTreeWidget* list = outputList ? out : in;
    const QString selected = TConversionPanel::SelectedCaption(list);
    // The rectangle of the selected row, where the Ctrl+click lands.
    const QRect row = list->visualItemRect(list->selectedItems().front());
    if (gesture.startsWith(QLatin1String("click"))) {
        const QRect last = list->visualItemRect(list->topLevelItem(list->topLevelItemCount() - 1));
        const QPoint below(last.center().x(), last.bottom() + 10);
        // The point must lie inside the viewport, or the click would test nothing.
        QVERIFY(list->viewport()->rect().contains(below));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    } else if (gesture.startsWith(QLatin1String("Ctrl+click"))) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    } else {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    }
    QCOMPARE(TConversionPanel::SelectedCaption(list), selected);

    // The result keeps following the input, in the field and in the "Value" column.
    f.Type("4");
    QCOMPARE(f.In(), QStringLiteral("4"));
    QVERIFY(f.Out() != result);
    QVERIFY(!f.Out().isEmpty());
    QCOMPARE(out->topLevelItem(TWindowFixture::Row(out, to))->text(1), f.Out());

    // Invert makes the old result the input and swaps the units, so converting back gives the 4
    // that was typed.
    f.W().Actions().act_Action_Invert->trigger();
    QCOMPARE(TConversionPanel::SelectedCaption(in), to);
    QCOMPARE(TConversionPanel::SelectedCaption(out), from);
    QCOMPARE(f.Out(), QStringLiteral("4"));
}

void TestConversion::allResults() {
    TWindowFixture f;
    // Wide enough for every number in half a list.
    f.W().resize(1200, 600);
    // The fixture starts with all results on.
    QVERIFY(Config->AllResults);
    f.Show("Length");
    f.Units("mile", "meter");
    f.Type("1");
    QTreeWidget* out = f.P().list_Out;
    QVERIFY(!out->isColumnHidden(1));
    QVERIFY(out->header()->sectionSize(1) > 0);
    // QTRY waits for the layout; with all results shown, the unit column and the value column end
    // up equal in width.
    QTRY_COMPARE(out->header()->sectionSize(0), out->header()->sectionSize(1));
    // 1 mile = 1609.344 m = 1.609344 km, and the output field shows the value of the selected
    // unit.
    QCOMPARE(out->topLevelItem(TWindowFixture::Row(out, "meter"))->text(1), QStringLiteral("1609.344"));
    QCOMPARE(out->topLevelItem(TWindowFixture::Row(out, "mile"))->text(1), QStringLiteral("1"));
    QCOMPARE(out->topLevelItem(TWindowFixture::Row(out, "kilometer"))->text(1), QStringLiteral("1.609344"));
    QCOMPARE(f.Out(), QStringLiteral("1609.344"));
    // A value cut short in its column can still be read whole.
    QCOMPARE(out->topLevelItem(TWindowFixture::Row(out, "meter"))->toolTip(1), QStringLiteral("1609.344"));

    // An empty input empties every cell.
    f.Type("");
    for (int i = 0; i < out->topLevelItemCount(); ++i) QCOMPARE(out->topLevelItem(i)->text(1), QString());

    // Turning all results off hides the value column but leaves the result field working.
    f.W().Actions().act_AllResults->trigger();
    QVERIFY(!Config->AllResults);
    QVERIFY(!f.W().Actions().act_AllResults->isChecked());
    QVERIFY(out->isColumnHidden(1));
    f.Type("1");
    QCOMPARE(f.Out(), QStringLiteral("1609.344"));
}

// In a narrow window (a 1280-pixel screen at 200 %) the "Value" column takes what the widest
// number needs from the unit names; a message in the cells does not push them aside.
void TestConversion::numbersShowWhole() {
    TWindowFixture f;
    f.W().resize(640, 480);
    f.Show("Length");
    f.Units("angstrom", "meter");
    f.Type("123456789");
    QTreeWidget* out = f.P().list_Out;
    QTRY_VERIFY(out->header()->sectionSize(1) > out->header()->sectionSize(0));
    const QFontMetrics fm(out->font());
    // Allows four times the focus frame margin plus one, on top of the text's own width.
    const int margins = 4 * (out->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, out) + 1);
    for (int i = 0; i < out->topLevelItemCount(); ++i) {
        const QString value = out->topLevelItem(i)->text(1);
        // Each value must fit whole in its column.
        QVERIFY2(fm.horizontalAdvance(value) + margins <= out->header()->sectionSize(1), qPrintable(value));
    }
    // 123456789 angstroms is a tiny number of astronomical units, shown with a negative exponent.
    QVERIFY(out->topLevelItem(TWindowFixture::Row(out, "astronomical unit"))->text(1).contains("E-"));
    // Both columns together must still fit in the viewport.
    QVERIFY(out->header()->sectionSize(0) + out->header()->sectionSize(1) <= out->viewport()->width());

    // No numbers: two equal columns again.
    f.Type("");
    QTRY_COMPARE(out->header()->sectionSize(0), out->header()->sectionSize(1));
    // A failed conversion's message is no number to make room for.
    f.P().txt_In->setText("(2");
    QCOMPARE(out->topLevelItem(0)->text(1), QStringLiteral("invalid or incomplete expression"));
    QCOMPARE(out->header()->sectionSize(0), out->header()->sectionSize(1));
}

// Without a vertical scroll bar the highlight of the selected row reaches the right edge;
// with one, the columns leave its room.
void TestConversion::lastColumnReachesTheEdgeWithoutScrollBar() {
    TWindowFixture f;
    f.W().resize(900, 600);
    // Sums the widths of the visible columns.
    const auto columnsWidth = [](QTreeWidget* list) {
        int sum = 0;
        for (int c = 0; c < list->columnCount(); ++c)
            if (!list->isColumnHidden(c)) sum += list->header()->sectionSize(c);
        return sum;
    };
    for (const bool all : {true, false}) {
        // All results is toggled only when it differs, so the loop checks it on and then off.
        if (Config->AllResults != all) f.W().Actions().act_AllResults->trigger();
        // Capacitance's three units need no vertical scroll bar, so the columns fill the viewport
        // exactly.
        f.Show("Capacitance");
        for (QTreeWidget* list : {f.P().list_In, f.P().list_Out}) {
            QTRY_VERIFY(!list->verticalScrollBar()->isVisible());
            QTRY_COMPARE(columnsWidth(list), list->viewport()->width());
            QTRY_VERIFY(!list->horizontalScrollBar()->isVisible());
        }
        // Length's list needs a vertical scroll bar; in neither case may a horizontal one appear.
        f.Show("Length");
        for (QTreeWidget* list : {f.P().list_In, f.P().list_Out}) {
            QTRY_VERIFY(list->verticalScrollBar()->isVisible());
            QTRY_VERIFY(columnsWidth(list) < list->viewport()->width());
            QTRY_VERIFY(!list->horizontalScrollBar()->isVisible());
        }
    }
}

// Rows as high as the style's ordinary list items: at the usual size the text keeps a few
// pixels above and below inside the highlight; a large font makes the rows grow with it.
void TestConversion::rowsLeaveRoomAroundTheText() {
    TWindowFixture f;
    f.Show("Length");
    // At 9 pt a row must exceed the text height by at least 4 pixels, at 24 pt by at least 2.
    for (const auto& [points, room] : {std::pair{9, 4}, std::pair{24, 2}}) {
        QFont font = f.P().font();
        font.setPointSize(points);
        f.P().setFont(font);
        for (QTreeWidget* list : {f.P().list_In, f.P().list_Out}) {
            const int row = list->visualItemRect(list->topLevelItem(0)).height();
            const int text = list->fontMetrics().height();
            QVERIFY2(row >= text + room, qPrintable(QStringLiteral("%1 pt: row %2, text %3").arg(points).arg(row).arg(text)));
        }
    }
}

void TestConversion::invert_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("newInput");
    QTest::addColumn<QString>("after");
    // before is the output, newInput is the input after inverting, and after is the new output.
    QTest::newRow("mile to meter") << "Length" << "mile" << "meter" << "1" << 1 << "1609.344" << "1609.344" << "1";
    QTest::newRow("thousands separators stripped")
        << "Length" << "mile" << "meter" << "1" << 4 << "1,609.3440" << "1609.344" << "1.0000";
    QTest::newRow("numbers copy the text") << "Numbers" << "decimal" << "hexadecimal" << "255" << 1 << "FF"
                                           << "FF" << "255";
    // A failed conversion leaves nothing to invert, so the input and the output both end empty.
    QTest::newRow("no number: empty input")
        << "Length" << "mile" << "meter" << "(" << 1 << "invalid or incomplete expression" << "" << "";
    QTest::newRow("numbers: an error gives an empty input")
        << "Numbers" << "binary" << "decimal" << "12" << 1 << "invalid binary number" << "" << "";
}

void TestConversion::invert() {
    QFETCH(QString, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, typed);
    QFETCH(int, viewType);
    QFETCH(QString, before);
    QFETCH(QString, newInput);
    QFETCH(QString, after);
    TWindowFixture f;
    Config->ViewType = viewType;
    f.Show(category);
    f.Units(from, to);
    f.Type(typed);
    QCOMPARE(f.Out(), before);

    QTest::keyClick(f.P().txt_In, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(f.In(), newInput);
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), to);
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), from);
    QCOMPARE(f.Out(), after);
    // The active category's memory records the swapped units, and no message box came up.
    const TRecent& memory = Categories->Category(Categories->activecat).recent;
    QCOMPARE(QString::fromStdString(memory.lst1), to);
    QCOMPARE(QString::fromStdString(memory.lst2), from);
    QVERIFY(f.messages.empty());
}

void TestConversion::invertPressureSwapsKinds() {
    TWindowFixture f;
    f.Show("Pressure");
    QVERIFY(!f.P().cmb_PressureIn->isHidden());
    // The lists make room for the selectors.
    QVERIFY(f.P().list_In->y() >= f.P().cmb_PressureIn->y() + f.P().cmb_PressureIn->height());
    f.Units("psi", "psi");
    // Going by the captions checked after the swap, index 1 of the output kind selector is gauge
    // pressure.
    f.P().cmb_PressureOut->setCurrentIndex(1);
    f.Type("0");
    // 0 psi absolute is about -14.696 psi gauge, one standard atmosphere below zero.
    QVERIFY2(f.Out().startsWith(QStringLiteral("-14.69")), qPrintable(f.Out()));

    f.W().Actions().act_Action_Invert->trigger();
    QCOMPARE(f.P().cmb_PressureIn->currentText(), QStringLiteral("Gauge Pressure"));
    QCOMPARE(f.P().cmb_PressureOut->currentText(), QStringLiteral("Absolute Pressure"));
    // The old result becomes the input, and the kinds swap along with the units.
    QVERIFY2(f.In().startsWith(QStringLiteral("-14.69")), qPrintable(f.In()));
    // Same unit on both sides: the result must still follow the swapped kinds.
    QVERIFY2(std::abs(f.Out().toDouble()) < 1e-6, qPrintable(f.Out()));

    f.Show("Length");
    // The pressure selectors show only in Pressure.
    QVERIFY(f.P().cmb_PressureIn->isHidden());
}

void TestConversion::invertFractionsRefuses() {
    TWindowFixture f;
    f.Show("Fractions");
    // Fractions has no input unit list; a label takes its place.
    QVERIFY(f.P().list_In->isHidden());
    QVERIFY(!f.P().lab_Fractions->isHidden());
    QCOMPARE(f.P().lab_Fractions->text(), QStringLiteral("Enter a decimal number or a fraction"));
    f.Click(f.P().list_Out, "decimal number");
    f.Type("3/4");
    QCOMPARE(f.Out(), QStringLiteral("0.75"));

    f.W().Actions().act_Action_Invert->trigger();
    // Inverting is refused with one information message, and the input and the result stay as they
    // were.
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].text, QStringLiteral("You cannot invert conversions in this category."));
    QCOMPARE(f.messages[0].icon, QMessageBox::Information);
    QCOMPARE(f.In(), QStringLiteral("3/4"));
    QCOMPARE(f.Out(), QStringLiteral("0.75"));
}

void TestConversion::clearInputAndMemory() {
    TWindowFixture f;
    f.Show("Pressure");
    f.Units("psi", "bar");
    f.P().cmb_PressureIn->setCurrentIndex(1);
    f.Type("12");
    f.Show("Mass");
    f.Type("7");

    // Ctrl+F clears the input and the result and keeps the focus in the input field.
    QTest::keyClick(f.P().txt_In, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(f.In(), QString());
    QCOMPARE(f.Out(), QString());
    QVERIFY(f.P().txt_In->hasFocus());

    f.Type("7");
    // Clearing the memory goes back to the first tab and its first units.
    f.W().Actions().act_Action_ClearMemory->trigger();
    QCOMPARE(f.W().SelectedTab(), 0);
    const std::string first = f.W().TabText(0);
    QCOMPARE(Categories->Category(Categories->activecat).name, first);
    QCOMPARE(f.In(), QString());
    QCOMPARE(f.W().InputIndex(), 0);
    QCOMPARE(f.W().OutputIndex(), 0);
    QCOMPARE(f.P().cmb_PressureIn->currentIndex(), 0);
    // Categories are numbered from 1 to count; every typed input is cleared, and only the now
    // active category keeps remembered units, the first of its list on both sides.
    for (int32_t i = 1; i <= Categories->count; ++i) {
        const TUnits& c = Categories->Category(i);
        QVERIFY(c.recent.txt1.empty());
        if (i == Categories->activecat) {
            QCOMPARE(c.recent.lst1, c.allunits.front());
            QCOMPARE(c.recent.lst2, c.allunits.front());
        } else {
            QVERIFY2(c.recent.lst1.empty() && c.recent.lst2.empty(), c.name.c_str());
        }
    }
    // Pressure, typed in before, comes back empty.
    f.Show("Pressure");
    QCOMPARE(f.In(), QString());
}

void TestConversion::copyConversion_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    // The copied line is the input and its unit, " = ", then the result and its unit; Fractions
    // has no unit names.
    QTest::newRow("linear") << "Length" << "mile" << "meter" << "1" << "1 mile = 1609.344 meter";
    QTest::newRow("fractions") << "Fractions" << "" << "decimal number" << "3/4" << "3/4 = 0.75";
    QTest::newRow("nothing typed: clipboard untouched") << "Length" << "mile" << "meter" << "" << "untouched";
    // Errors are not conversions: nothing is copied.
    QTest::newRow("invalid expression") << "Length" << "mile" << "meter" << "(" << "untouched";
    // The number is too large for the conversion, so it fails and nothing is copied.
    QTest::newRow("too large") << "Numbers" << "decimal" << "binary" << "99999999999999999999" << "untouched";
    // 3 is not a digit in base 3, so the input is invalid.
    QTest::newRow("invalid number of a base") << "Numbers" << "base- 3" << "decimal" << "3" << "untouched";
    QTest::newRow("invalid binary number") << "Numbers" << "binary" << "decimal" << "2" << "untouched";
    // 90 degrees is a vertical slope, which has no finite percent grade.
    QTest::newRow("out of range") << "Angle" << "degree" << "percent grade" << "90" << "untouched";
    QTest::newRow("numbers") << "Numbers" << "decimal" << "hexadecimal" << "255" << "255 decimal = FF hexadecimal";
    // The fraction that cannot be found is shown as a plain number: a value, and copied.
    QTest::newRow("fractions: number instead of a fraction")
        << "Fractions" << "" << "fraction" << "PI" << "PI = 3.141592654";
}

void TestConversion::copyConversion() {
    QFETCH(QString, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    TWindowFixture f;
    // A marker text: finding it afterwards shows that nothing was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    f.Show(category);
    if (!from.isEmpty()) f.Click(f.P().list_In, from);
    f.Click(f.P().list_Out, to);
    // setText bypasses the key filter that Type goes through, so any text arrives as written.
    f.P().txt_In->setText(typed);
    f.W().Actions().act_Edit_CopyConversion->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
}

void TestConversion::sortToggle() {
    TWindowFixture f;
    f.Show("Length");
    QVERIFY(Config->SortUnits);
    // Units are sorted by default, so angstrom heads the list.
    QCOMPARE(f.P().list_In->topLevelItem(0)->text(0), QStringLiteral("angstrom"));
    f.Units("mile", "meter");

    f.W().Actions().act_SortABC->trigger();
    QVERIFY(!Config->SortUnits);
    QVERIFY(!Categories->sorted);
    QVERIFY(!f.W().Actions().act_SortABC->isChecked());
    // Unsorted, the catalogue's own order puts kilometer first.
    QCOMPARE(f.P().list_In->topLevelItem(0)->text(0), QStringLiteral("kilometer"));
    // The category is shown again with its selections.
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_In), QStringLiteral("mile"));
    QCOMPARE(TConversionPanel::SelectedCaption(f.P().list_Out), QStringLiteral("meter"));
}

void TestConversion::editActionsFollowTheFocusedField() {
    TWindowFixture f;
    const TMainActions& a = f.W().Actions();
    f.Show("Length");
    f.P().txt_In->setFocus();
    // With nothing selected in the input, cut and copy are off.
    QVERIFY(!a.act_Edit_Cut->isEnabled());
    QVERIFY(!a.act_Edit_Copy->isEnabled());

    f.Type("12");
    // Typing makes undo and select all available.
    QVERIFY(a.act_Edit_Undo->isEnabled());
    QVERIFY(a.act_Edit_SelectAll->isEnabled());
    a.act_Edit_SelectAll->trigger();
    QCOMPARE(f.P().txt_In->selectedText(), QStringLiteral("12"));
    QVERIFY(a.act_Edit_Cut->isEnabled());
    QVERIFY(a.act_Edit_Delete->isEnabled());
    a.act_Edit_Copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    // Delete empties the selection, which leaves nothing to cut.
    a.act_Edit_Delete->trigger();
    QCOMPARE(f.In(), QString());
    QVERIFY(!a.act_Edit_Cut->isEnabled());

    // The result field is read-only: copy, never cut.
    f.Type("3");
    f.P().txt_Out->setFocus();
    f.P().txt_Out->selectAll();
    QVERIFY(a.act_Edit_Copy->isEnabled());
    QVERIFY(!a.act_Edit_Cut->isEnabled());
    QVERIFY(!a.act_Edit_Paste->isEnabled());
    QVERIFY(!a.act_Edit_Undo->isEnabled());

    // A unit list has no text to edit.
    f.P().list_In->setFocus();
    QVERIFY(!a.act_Edit_Copy->isEnabled());
    QVERIFY(!a.act_Edit_SelectAll->isEnabled());
}

QUANTARA_UI_TEST_MAIN(TestConversion)
#include "conversion_test.moc"
