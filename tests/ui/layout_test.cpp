// The conversion panel's pixel arithmetic, without widgets.
#include <QTest>

#include "layout.h"

// Registers TRect with Qt's meta-type system, so that dropDown_data can declare TRect columns and
// dropDown can QFETCH them.
Q_DECLARE_METATYPE(TRect)

namespace QTest {
// When a QCOMPARE on two TRects fails, QTest prints each one through this specialisation as
// "left,top widthxheight". QTest frees the returned string with delete[], which is why the text is
// copied with qstrdup.
template <>
char* toString(const TRect& r) {
    return qstrdup(QStringLiteral("%1,%2 %3x%4").arg(r.left).arg(r.top).arg(r.width).arg(r.height).toUtf8().constData());
}
} // namespace QTest

// Each slot ending in _data fills a row table, and QTest then runs the slot of the same name once
// per row. Every layout function is called directly, so no widget is ever created.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void designSize();
    void listWidth_data();
    void listWidth();
    void arrowRoundsHalvesToEven_data();
    void arrowRoundsHalvesToEven();
    void pressureSelectorsPushListsDown();
    void columns_data();
    void columns();
    void dropDown_data();
    void dropDown();
};

namespace {
// Gives the panel's input at its design size. Every test starts from this and changes only the
// fields it is about.
TPanelLayoutInput Design() {
    TPanelLayoutInput in;
    in.width = 943;
    in.height = 416;
    in.inputHeight = 22;
    in.arrowWidth = 32;
    in.arrowHeight = 32;
    in.pressureHeight = 22;
    in.scrollBarWidth = 16;
    in.listFrameWidth = 4;
    return in;
}
} // namespace

// At 943 wide, each field gets 439 pixels: the panel width less the 8-pixel margins and gaps and
// the 32-pixel arrow leaves 879, which halves to 439 after truncation. The lists sit 30 pixels in
// from the field's left edge, so they end where the field ends. They start below it at 8 + 22 + 6
// = 36 and keep an 8-pixel margin at the bottom.
void TestLayout::designSize() {
    const TPanelLayout out = LayoutPanel(Design());
    QCOMPARE(out.input, (TRect{8, 8, 439, 22}));
    QCOMPARE(out.output, (TRect{496, 8, 439, 22}));
    // 456 is 943 - 32 = 911 halved with halves rounded to even, the same value as the "911 -> 456"
    // row.
    QCOMPARE(out.arrow.left, 456);
    QCOMPARE(out.arrow.top, 3); // 8 + (22 - 32) / 2, truncated toward zero
    QCOMPARE(out.listIn, (TRect{38, 36, 409, 416 - 36 - 8}));
    QCOMPARE(out.listOut, (TRect{526, 36, 409, 416 - 36 - 8}));
    QCOMPARE(out.fractions, (TRect{8, 36, 439, 416 - 36 - 8}));
    QCOMPARE(out.pressureIn.left, out.listIn.left);
    QCOMPARE(out.pressureOut.left, out.listOut.left);
    QCOMPARE(out.pressureIn.width, 409);
}

// Taken together, the rows pin ListWidth down to max(min(field, 200), field - 30). For example,
// 215 gives max(200, 185) = 200, and 240 gives max(200, 210) = 210.
void TestLayout::listWidth_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("list");
    QTest::newRow("narrow field: as wide") << 199 << 199;
    QTest::newRow("at 200") << 200 << 200;
    QTest::newRow("between: 200") << 215 << 200;
    QTest::newRow("just under 230") << 229 << 200;
    QTest::newRow("from 230: 30 narrower") << 230 << 200;
    QTest::newRow("wide") << 240 << 210;
}

void TestLayout::listWidth() {
    QFETCH(int, field);
    QFETCH(int, list);
    QCOMPARE(ListWidth(field), list);
    // The same through the whole layout: a panel width that gives this field width.
    TPanelLayoutInput in = Design();
    // This width holds two fields, four 8-pixel margins or gaps and the 32-pixel arrow. Because
    // the total is even, each field gets exactly `field` pixels back; for 199 the panel is 398 +
    // 64 = 462 wide.
    in.width = 2 * field + 4 * 8 + 32;
    const TPanelLayout out = LayoutPanel(in);
    QCOMPARE(out.input.width, field);
    QCOMPARE(out.listIn.width, list);
    // The list's right edge must meet the field's right edge, so any width the list gives up is
    // taken from its left side.
    QCOMPARE(out.listIn.left + out.listIn.width, out.input.left + out.input.width); // right-aligned
    QCOMPARE(out.listOut.left + out.listOut.width, out.output.left + out.output.width);
}

// Each row halves x and rounds a .5 result to the even neighbour. So 5 gives 2 (from 2.5), 7 gives
// 4 (from 3.5), -3 gives -2 (from -1.5) and -5 gives -2 (from -2.5). -1 gives 0, while even inputs
// halve exactly.
void TestLayout::arrowRoundsHalvesToEven_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("half");
    QTest::newRow("even") << 10 << 5;
    QTest::newRow("911 -> 456") << 911 << 456;
    QTest::newRow("913 -> 456") << 913 << 456;
    QTest::newRow("5 -> 2") << 5 << 2;
    QTest::newRow("7 -> 4") << 7 << 4;
    QTest::newRow("-1 -> 0") << -1 << 0;
    QTest::newRow("-3 -> -2") << -3 << -2;
    QTest::newRow("-5 -> -2") << -5 << -2;
}

void TestLayout::arrowRoundsHalvesToEven() {
    QFETCH(int, x);
    QFETCH(int, half);
    QCOMPARE(HalfToEven(x), half);
}

// Showing the pressure selectors puts each one where its list used to start. The list then moves
// down by the 22-pixel selector height plus a 6-pixel gap. It also shrinks by the same 28 pixels,
// so its bottom stays put. The fractions box follows the list's new top.
void TestLayout::pressureSelectorsPushListsDown() {
    TPanelLayoutInput in = Design();
    const TPanelLayout plain = LayoutPanel(in);
    in.pressureVisible = true;
    const TPanelLayout pressure = LayoutPanel(in);
    QCOMPARE(pressure.listIn.top, plain.listIn.top + 22 + 6);
    QCOMPARE(pressure.listOut.top, plain.listOut.top + 22 + 6);
    QCOMPARE(pressure.listIn.height, plain.listIn.height - 28);
    QCOMPARE(pressure.fractions.top, pressure.listIn.top);
    // The selectors sit where the lists were.
    QCOMPARE(pressure.pressureIn.top, plain.listIn.top);
    QCOMPARE(pressure.pressureOut.top, plain.listOut.top);
}

// In each row, inUnit and outUnit are the widths of the unit-name columns, and outValue is the
// width of the number column in the output list. A value of 0 means the column is hidden.
void TestLayout::columns_data() {
    QTest::addColumn<bool>("allResults");
    QTest::addColumn<bool>("inBar");
    QTest::addColumn<bool>("outBar");
    QTest::addColumn<int>("valueText"); // the widest number's width
    QTest::addColumn<int>("inUnit");
    QTest::addColumn<int>("outUnit");
    QTest::addColumn<int>("outValue");
    // List width 409, scroll bar 16, so s = 20; the frame takes 4, so 405 are inside.
    const int half = (409 - 20) / 2 - 1;
    QTest::newRow("one result: value column hidden")
        << false << true << true << 0 << 409 - 20 - 2 << 409 - 20 - 2 - 2 << 0;
    QTest::newRow("one result: a long number changes nothing")
        << false << true << true << 300 << 409 - 20 - 2 << 409 - 20 - 2 - 2 << 0;
    QTest::newRow("all results: two equal columns") << true << true << true << 0 << 409 - 20 - 2 << half << half;
    QTest::newRow("all results: numbers that fit half") << true << true << true << half << 409 - 20 - 2 << half << half;
    // Without a scroll bar the last column takes the room kept for it, up to the frame.
    QTest::newRow("one result, no scroll bars") << false << false << false << 0 << 405 << 405 << 0;
    QTest::newRow("all results, no scroll bars") << true << false << false << 0 << 405 << half << 405 - half;
    QTest::newRow("all results, scroll bar on the left only")
        << true << true << false << 0 << 409 - 20 - 2 << half << 405 - half;
    // A number is never cut: the unit names give way, down to their least width; beyond
    // that the list scrolls sideways.
    QTest::newRow("all results: a long number") << true << true << true << 260 << 409 - 20 - 2 << 2 * half - 260 << 260;
    QTest::newRow("all results: a long number, no scroll bars")
        << true << false << false << 260 << 405 << 2 * half - 260 << 405 - (2 * half - 260);
    // 500 is more than the list holds, so the unit column stops at minUnitColumn, which columns()
    // sets to 40. The number stays whole at 500.
    QTest::newRow("all results: a number wider than the list") << true << true << true << 500 << 409 - 20 - 2 << 40 << 500;
}

// minUnitColumn is set to 40 here because the data rows' numbers assume that least width for the
// unit column.
void TestLayout::columns() {
    QFETCH(bool, allResults);
    QFETCH(bool, inBar);
    QFETCH(bool, outBar);
    QFETCH(int, valueText);
    QFETCH(int, inUnit);
    QFETCH(int, outUnit);
    QFETCH(int, outValue);
    TPanelLayoutInput in = Design();
    in.allResults = allResults;
    in.listInScrollBar = inBar;
    in.listOutScrollBar = outBar;
    in.valueTextWidth = valueText;
    in.minUnitColumn = 40;
    const TPanelLayout out = LayoutPanel(in);
    QCOMPARE(out.listInUnitColumn, inUnit);
    QCOMPARE(out.listOutUnitColumn, outUnit);
    QCOMPARE(out.listOutValueColumn, outValue);
}

// The button rects are in screen coordinates. A drop-down placed below the button starts at the
// button's bottom, which is 50 + 22 = 72 or 600 + 22 = 622.
void TestLayout::dropDown_data() {
    QTest::addColumn<TRect>("button");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<TRect>("placed");
    // The screen's available part is 0,0 1000 x 800 throughout.
    QTest::newRow("fits below") << TRect{100, 50, 150, 22} << 200 << 500 << TRect{100, 72, 200, 500};
    QTest::newRow("too tall: below, cut to the room, scrolling")
        << TRect{100, 50, 150, 22} << 200 << 1000 << TRect{100, 72, 200, 728};
    QTest::newRow("never narrower than the button") << TRect{100, 50, 150, 22} << 80 << 100 << TRect{100, 72, 150, 100};
    // Below, 622 + 400 = 1022 overshoots 800. The 600 pixels above are enough, so the top becomes
    // 600 - 400 = 200.
    QTest::newRow("no fit below, more room above: above")
        << TRect{100, 600, 150, 22} << 200 << 400 << TRect{100, 200, 200, 400};
    // 622 + 178 lands exactly on 800, so the space below is preferred even though more room lies
    // above.
    QTest::newRow("fits below although there is more room above")
        << TRect{100, 600, 150, 22} << 200 << 178 << TRect{100, 622, 200, 178};
    QTest::newRow("fits nowhere, more room above: above, cut")
        << TRect{100, 600, 150, 22} << 200 << 900 << TRect{100, 0, 200, 600};
    // The right edge 900 + 300 would pass 1000, so the list is shifted left to 1000 - 300 = 700.
    // It keeps its width.
    QTest::newRow("kept on the screen sideways") << TRect{900, 50, 150, 22} << 300 << 100 << TRect{700, 72, 300, 100};
}

void TestLayout::dropDown() {
    QFETCH(TRect, button);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(TRect, placed);
    QCOMPARE(PlaceDropDown(button, {0, 0, 1000, 800}, width, height), placed);
}

// QTEST_APPLESS_MAIN builds no QApplication, which only works because nothing here creates a
// widget.
QTEST_APPLESS_MAIN(TestLayout)
#include "layout_test.moc"
