// Window snapping: the arithmetic over rectangles, the component's properties, and the hook
// that adjusts a window once a move has come to rest.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <stdexcept>

#include "snapwindow.h"
#include "windowfixture.h"

// Registered so both types can fill data columns and be compared by QCOMPARE.
Q_DECLARE_METATYPE(TSnapBounds)
Q_DECLARE_METATYPE(TSnapArea)

char* toString(const TSnapBounds& b) {
    // Prints bounds as the position, then width x height, when a comparison fails.
    return QTest::toString(QStringLiteral("(%1, %2, %3 x %4)").arg(b.x).arg(b.y).arg(b.cx).arg(b.cy));
}

namespace {

// TSnapArea holds left, top, right and bottom, as the second monitor spanning 1000 to 2000 below
// shows; this one is 1000 x 800 at the origin.
const TSnapArea Screen{0, 0, 1000, 800};

// A scene of one monitor whose work area is area; the window was at current before.
TSnapScene OneMonitor(const TSnapBounds& current, const TSnapArea& area = Screen) {
    TSnapScene s;
    s.current = current;
    s.workArea = area;
    // This is the only monitor, so keeping the window on screen is bounded by this same area.
    s.workAreas = {area};
    return s;
}

// The proposal after the previous one, which the track remembers.
TSnapBounds Snap(const TSnapRules& rules, const TSnapScene& scene, const TSnapBounds& previous,
                 const TSnapBounds& proposal) {
    TSnapTrack track;
    // Seeds the track with the earlier bounds, against which the proposal is judged to be a move
    // or a resize.
    Classify(track, scene.sizeable, previous);
    return SnapProposal(track, rules, scene, proposal);
}

// Shows a 300 x 200 window with its frame 100 pixels from the work area's top left corner;
// returns the work area.
QRect ShowInWorkArea(QWidget& window) {
    const QRect avail = window.screen()->availableGeometry();
    window.resize(300, 200);
    window.move(avail.x() + 100, avail.y() + 100);
    window.show();
    return avail;
}

} // namespace

class TestSnapWindow : public QObject {
    Q_OBJECT
  private slots:
    void snap_data();
    void snap();
    void untouched_data();
    void untouched();
    void keepOnScreen_data();
    void keepOnScreen();
    void sizeConstraints();
    void classificationCarriesOver();
    void snapToAndIsSnapped();
    void properties();
    void mainWindowHasOne();
    void settledMoveSnaps();
    void refusedAdjustmentIsNotRepeated();
    void ctrlDuringTheDragPlacesFreely();
};

void TestSnapWindow::snap_data() {
    QTest::addColumn<bool>("sizeable");
    QTest::addColumn<bool>("defaultSize");
    QTest::addColumn<TSnapArea>("area");
    QTest::addColumn<TSnapBounds>("previous");
    QTest::addColumn<TSnapBounds>("proposal");
    QTest::addColumn<TSnapBounds>("expected");

    const TSnapBounds at{100, 100, 400, 300};
    // With its defaults, a row is a move or resize from 100, 100, 400 x 300 of a sizeable window
    // on Screen.
    const auto row = [&](const char* name, TSnapBounds proposal, TSnapBounds expected,
                         bool defaultSize = false, TSnapBounds previous = {100, 100, 400, 300},
                         bool sizeable = true, TSnapArea area = Screen) {
        QTest::newRow(name) << sizeable << defaultSize << area << previous << proposal << expected;
    };
    // Moving.
    row("move: left at 10 snaps", {10, 100, 400, 300}, {0, 100, 400, 300});
    // Snapping reaches exactly 10 pixels: 10 away snaps and 11 stays, on either side of the edge.
    row("move: left at 11 stays", {11, 100, 400, 300}, {11, 100, 400, 300});
    row("move: left at -10 snaps", {-10, 100, 400, 300}, {0, 100, 400, 300});
    row("move: left at -11 stays", {-11, 100, 400, 300}, {-11, 100, 400, 300});
    row("move: top", {100, 7, 400, 300}, {100, 0, 400, 300});
    // The right edge at 590 + 400 = 990 is 10 short of 1000, so x becomes 600.
    row("move: right", {590, 100, 400, 300}, {600, 100, 400, 300});
    row("move: right at 11 stays", {589, 100, 400, 300}, {589, 100, 400, 300});
    // The bottom at 509 + 300 = 809 lies 9 past 800, so y becomes 500.
    row("move: bottom", {100, 509, 400, 300}, {100, 500, 400, 300});
    // Both edges are within reach and snap at once.
    row("move: corner", {-4, 505, 400, 300}, {0, 500, 400, 300});
    row("move: work area below a panel", {100, 35, 400, 300}, {100, 30, 400, 300}, false, at, true,
        {0, 30, 1000, 800});
    // Both edges are in reach, the left 3 away and the right at 998, and the row expects the right
    // one: x = 1000 - 995 = 5.
    row("move: nearly as wide as the area, right wins", {3, 100, 995, 300}, {5, 100, 995, 300}, false,
        {50, 100, 995, 300});
    // Sizing: the opposite edge stays.
    row("size: right edge snaps", {100, 100, 893, 300}, {100, 100, 900, 300});
    row("size: right edge at 11 stays", {100, 100, 889, 300}, {100, 100, 889, 300});
    // The right edge stays at 500, and the left edge goes from 8 to 0, so the width grows to 500.
    row("size: left edge snaps", {8, 100, 492, 300}, {0, 100, 500, 300});
    row("size: bottom edge snaps", {100, 100, 400, 695}, {100, 100, 400, 700});
    // The top at -6 goes to 0, keeping the bottom at 400.
    row("size: top edge snaps", {100, -6, 400, 406}, {100, 0, 400, 400});
    // Without sizing, a width of 500 against 400 is still handled as a move, so only x snaps from
    // 5 to 0 and the width is kept.
    row("fixed size: a changed size is a move", {5, 100, 500, 300}, {0, 100, 500, 300}, false, at, false);
    // The default size 400 x 300, stored; the window was 350 x 250 at 100, 100.
    const TSnapBounds small{100, 100, 350, 250};
    // A width of 395 is 5 short of the stored 400 and snaps to it; here the target is the window's
    // own size, not an edge of the area.
    row("default size: right edge", {100, 100, 395, 250}, {100, 100, 400, 250}, true, small);
    row("default size: bottom edge", {100, 100, 350, 309}, {100, 100, 350, 300}, true, small);
    // The right edge stays at 450, and the left edge at 55 moves to 50, so the width becomes 400.
    row("default size: left edge", {55, 100, 395, 250}, {50, 100, 400, 250}, true, small);
    // 389 is 11 short of 400, beyond the distance.
    row("default size: 11 away stays", {100, 100, 389, 250}, {100, 100, 389, 250}, true, small);
    row("default size off", {100, 100, 395, 250}, {100, 100, 395, 250}, false, small);
}

void TestSnapWindow::snap() {
    QFETCH(bool, sizeable);
    QFETCH(bool, defaultSize);
    QFETCH(TSnapArea, area);
    QFETCH(TSnapBounds, previous);
    QFETCH(TSnapBounds, proposal);
    QFETCH(TSnapBounds, expected);
    TSnapRules rules;
    rules.defaultSize = defaultSize;
    // The stored default size that the defaultSize rows snap to.
    rules.DefX = 400;
    rules.DefY = 300;
    TSnapScene scene = OneMonitor(previous, area);
    scene.sizeable = sizeable;
    QCOMPARE(Snap(rules, scene, previous, proposal), expected);
}

void TestSnapWindow::untouched_data() {
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("normalState");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<TSnapBounds>("proposal");
    QTest::newRow("Ctrl held, near the edge") << true << true << true << TSnapBounds{5, 100, 400, 300};
    QTest::newRow("Ctrl held, across the edge") << true << true << true << TSnapBounds{-50, 100, 400, 300};
    QTest::newRow("Ctrl held, sizing") << true << true << true << TSnapBounds{100, 100, 895, 300};
    QTest::newRow("maximized or minimized") << true << false << false << TSnapBounds{5, 3, 400, 300};
    QTest::newRow("inactive") << false << true << false << TSnapBounds{5, 3, 400, 300};
}

void TestSnapWindow::untouched() {
    QFETCH(bool, active);
    QFETCH(bool, normalState);
    QFETCH(bool, ctrl);
    QFETCH(TSnapBounds, proposal);
    TSnapRules rules;
    rules.active = active;
    rules.keepOnScreen = true;
    const TSnapBounds previous{100, 100, 400, 300};
    TSnapScene scene = OneMonitor(previous);
    scene.normalState = normalState;
    scene.controlOverride = ctrl;
    // Every proposal is narrower than this minimum, so an unchanged result shows that even size
    // limits are skipped in these states; keepOnScreen would otherwise have pulled -50 back too.
    scene.minWidth = 1000;
    QCOMPARE(Snap(rules, scene, previous, proposal), proposal);
}

void TestSnapWindow::keepOnScreen_data() {
    QTest::addColumn<QList<TSnapArea>>("monitors");
    QTest::addColumn<TSnapBounds>("proposal");
    QTest::addColumn<TSnapBounds>("expected");
    const QList<TSnapArea> sideBySide{{0, 0, 1000, 800}, {1000, 0, 2000, 800}};
    // The second monitor is lower, which leaves a gap below it inside the bounding rectangle.
    const QList<TSnapArea> uneven{{0, 0, 1000, 800}, {1000, 0, 2000, 600}};
    QTest::newRow("onto the second monitor")
        << sideBySide << TSnapBounds{1500, 200, 400, 300} << TSnapBounds{1500, 200, 400, 300};
    QTest::newRow("across both monitors")
        << sideBySide << TSnapBounds{800, 200, 400, 300} << TSnapBounds{800, 200, 400, 300};
    // The right edge at 2100 exceeds the outer edge 2000, so x goes to 1600.
    QTest::newRow("beyond the right outer edge")
        << sideBySide << TSnapBounds{1700, 200, 400, 300} << TSnapBounds{1600, 200, 400, 300};
    QTest::newRow("beyond the left outer edge")
        << sideBySide << TSnapBounds{-80, 200, 400, 300} << TSnapBounds{0, 200, 400, 300};
    // The bottom at 1000 exceeds 800, so y goes to 500.
    QTest::newRow("beyond the bottom")
        << sideBySide << TSnapBounds{300, 700, 400, 300} << TSnapBounds{300, 500, 400, 300};
    // The window lies below the lower monitor but inside the bounding rectangle of 0 to 2000 by 0
    // to 800, so it stays.
    QTest::newRow("in the gap") << uneven << TSnapBounds{1200, 650, 300, 100}
                                << TSnapBounds{1200, 650, 300, 100};
}

void TestSnapWindow::keepOnScreen() {
    QFETCH(QList<TSnapArea>, monitors);
    QFETCH(TSnapBounds, proposal);
    QFETCH(TSnapBounds, expected);
    TSnapRules rules;
    rules.keepOnScreen = true;
    // Each monitor gets the same rectangle for both of its areas.
    std::vector<TMonitorAreas> desk;
    for (const TSnapArea& m : monitors)
        desk.push_back({m, m});
    // Same size as the proposal, so each row is a move.
    const TSnapBounds previous{100, 100, proposal.cx, proposal.cy};
    TSnapScene scene = OneMonitor(previous);
    // Picks the work area for the proposal from the monitors.
    scene.workArea = WorkAreaOf(proposal, desk);
    scene.workAreas.assign(monitors.begin(), monitors.end());
    QCOMPARE(Snap(rules, scene, previous, proposal), expected);

    // While sizing the window may reach beyond the desktop.
    const TSnapBounds grown{proposal.x, proposal.y, proposal.cx + 300, proposal.cy};
    // A wider proposal at the same x is a resize, and keepOnScreen leaves x alone even when the
    // extra 300 pixels cross the outer edge.
    QCOMPARE(Snap(rules, scene, previous, grown).x, grown.x);
}

void TestSnapWindow::sizeConstraints() {
    TSnapRules rules;
    const TSnapBounds previous{100, 100, 400, 300};
    TSnapScene scene = OneMonitor(previous);
    scene.minWidth = 380;
    scene.minHeight = 290;
    scene.maxWidth = 600;
    // 200 x 100 is below the minimum and is raised to 380 x 290, with x and y kept.
    QCOMPARE(Snap(rules, scene, previous, {100, 100, 200, 100}), (TSnapBounds{100, 100, 380, 290}));
    // The right edge snaps to the area first; the maximum width then wins.
    QCOMPARE(Snap(rules, scene, previous, {100, 100, 893, 300}), (TSnapBounds{100, 100, 600, 300}));
}

// A resize that ends on the same size is followed by moves: the first proposal with a new
// position but the old size is a move again, not a resize.
void TestSnapWindow::classificationCarriesOver() {
    TSnapRules rules;
    TSnapTrack track;
    const TSnapScene scene = OneMonitor({100, 100, 400, 300});
    Classify(track, true, {100, 100, 400, 300});
    // A width change from 400 to 495 at the same position is a resize; the right edge at 595 is
    // far from 1000, so nothing snaps.
    QCOMPARE(SnapProposal(track, rules, scene, {100, 100, 495, 300}), (TSnapBounds{100, 100, 495, 300}));
    QCOMPARE(track.wa, waSizing);
    // The same proposal again keeps the kind of change.
    SnapProposal(track, rules, scene, {100, 100, 495, 300});
    QCOMPARE(track.wa, waSizing);
    // A new position with the old size is a move, and 6 is within reach of the left edge.
    QCOMPARE(SnapProposal(track, rules, scene, {6, 100, 495, 300}), (TSnapBounds{0, 100, 495, 300}));
    QCOMPARE(track.wa, waMoving);
    // The track holds the proposal as received, not as snapped.
    QCOMPARE(track.OldX, 6);
}

void TestSnapWindow::snapToAndIsSnapped() {
    const TSnapArea area{0, 30, 1000, 800};
    const TSnapBounds form{100, 100, 400, 300};
    // Each side of the area, which starts 30 down, must be reached without changing the size, and
    // the window at 100, 100 is snapped to none of them.
    for (TSnapPosition pos : {spLeft, spRight, spTop, spBottom}) {
        const TSnapBounds snapped = SnapTo(form, pos, area);
        QVERIFY(IsSnapped(snapped, pos, area));
        QVERIFY(!IsSnapped(form, pos, area));
        QCOMPARE(snapped.cx, form.cx);
        QCOMPARE(snapped.cy, form.cy);
    }
    // 1000 - 400 = 600 and 800 - 300 = 500; the top is the area's top, 30.
    QCOMPARE(SnapTo(form, spRight, area).x, 600);
    QCOMPARE(SnapTo(form, spBottom, area).y, 500);
    QCOMPARE(SnapTo(form, spTop, area).y, 30);
}

void TestSnapWindow::properties() {
    QWidget window;
    TSnapWindow snap(&window);
    QCOMPARE(snap.Active(), true);
    QCOMPARE(snap.Distance(), 10);
    QCOMPARE(snap.ControlOverride(), true);
    QCOMPARE(snap.KeepOnScreen(), false);
    QCOMPARE(snap.DefaultSize(), false);

    // A distance of 0 turns snapping off, and SetActive cannot turn it on until the distance is
    // positive again.
    snap.SetDistance(0);
    QCOMPARE(snap.Active(), false);
    snap.SetActive(true);
    QCOMPARE(snap.Active(), false);
    snap.SetDistance(4);
    QCOMPARE(snap.Active(), false);
    snap.SetActive(true);
    QCOMPARE(snap.Active(), true);

    // A rejected distance leaves both the distance and Active as they were.
    try {
        snap.SetDistance(-1);
        QFAIL("a negative distance was taken");
    } catch (const std::invalid_argument& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Distance must be a positive integer"));
    }
    QCOMPARE(snap.Distance(), 4);
    QCOMPARE(snap.Active(), true);

    // Turning DefaultSize on stores the window's size: sizing then snaps back to it.
    window.setGeometry(100, 100, 400, 300);
    snap.SetDefaultSize(true);
    window.resize(350, 250);
    const TSnapBounds before{100, 100, 350, 250};
    // Unchanged bounds change no size; the next proposal, widening from 350 to 397, is then a
    // resize 3 short of the stored width 400.
    snap.Adjust(before, before);
    QCOMPARE(snap.Adjust({100, 100, 397, 250}, before), (TSnapBounds{100, 100, 400, 250}));
}

void TestSnapWindow::mainWindowHasOne() {
    TWindowFixture fixture;
    // The main window owns one component named snap, with the default settings.
    const auto* snap = fixture.W().findChild<TSnapWindow*>(QStringLiteral("snap"));
    QVERIFY(snap);
    QCOMPARE(snap->Distance(), 10);
    QCOMPARE(snap->Active(), true);
    QCOMPARE(snap->KeepOnScreen(), false);
}

void TestSnapWindow::settledMoveSnaps() {
    QWidget window;
    TSnapWindow snap(&window);
    const QRect avail = ShowInWorkArea(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waiting twice the settle time shows that a window away from every edge is left where it is.
    QTest::qWait(TSnapWindow::SettleMs * 2);
    QCOMPARE(window.frameGeometry().topLeft(), avail.topLeft() + QPoint(100, 100));

    // 8 pixels from the left edge: once the move settles, the window goes to the edge and keeps
    // its size.
    window.move(avail.x() + 8, avail.y() + 100);
    QTRY_COMPARE(window.frameGeometry().topLeft(), avail.topLeft() + QPoint(0, 100));
    // A further wait shows the adjusted window is not moved again.
    QTest::qWait(TSnapWindow::SettleMs * 2);
    QCOMPARE(window.frameGeometry().topLeft(), avail.topLeft() + QPoint(0, 100));
    QCOMPARE(window.size(), QSize(300, 200));
    QVERIFY(snap.IsSnapped(spLeft));

    window.move(avail.x() + 50, avail.y() + 100);
    // SnapTo acts at once, without waiting for the move to settle, so the frame's bottom meets the
    // work area's bottom.
    snap.SnapTo(spBottom);
    QCOMPARE(window.frameGeometry().bottom(), avail.bottom());
}

// A window manager that keeps the window elsewhere wins: the adjustment is asked for once.
void TestSnapWindow::refusedAdjustmentIsNotRepeated() {
    QWidget window;
    TSnapWindow snap(&window);
    const QRect avail = ShowInWorkArea(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Acts as a window manager: each time the window reaches the left edge, it is sent back 6
    // pixels, and snaps counts the times.
    struct TStubbornManager : QObject {
        QWidget* window = nullptr;
        int snaps = 0;
        int left = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Move && window->x() == left) {
                ++snaps;
                // Queued so that the push back happens after the current Move event is handled.
                QTimer::singleShot(0, window, [this] { window->move(left + 6, window->y()); });
            }
            // The event goes on to the window as usual.
            return false;
        }
    } manager;
    manager.window = &window;
    manager.left = avail.x();
    window.installEventFilter(&manager);

    window.move(avail.x() + 6, avail.y() + 100);
    QTRY_COMPARE(manager.snaps, 1);
    // Four settle periods give the component room to try again, and snaps staying at 1 shows it
    // does not.
    QTest::qWait(TSnapWindow::SettleMs * 4);
    QCOMPARE(manager.snaps, 1);
    QCOMPARE(window.x(), avail.x() + 6);
}

// Ctrl held during a drag places the window freely, also when it comes up before the button.
void TestSnapWindow::ctrlDuringTheDragPlacesFreely() {
    QWidget window;
    TSnapWindow snap(&window);
    TPointerState pointer;
    // The component reads the button and Ctrl state through this hook, so the test sets them; each
    // pair below is the button, then Ctrl.
    snap.PointerState = [&pointer] { return pointer; };
    const QRect avail = ShowInWorkArea(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(TSnapWindow::SettleMs * 2);

    // Button and Ctrl are down during the move; Ctrl comes up first, then the button, and the
    // window stays at 8.
    pointer = {true, true};
    window.move(avail.x() + 8, avail.y() + 100);
    QTest::qWait(TSnapWindow::SettleMs * 2);
    pointer = {true, false};
    QTest::qWait(TSnapWindow::SettleMs * 2);
    pointer = {false, false};
    QTest::qWait(TSnapWindow::SettleMs * 3);
    QCOMPARE(window.frameGeometry().topLeft(), avail.topLeft() + QPoint(8, 100));

    // The next drag, without Ctrl, snaps.
    pointer = {true, false};
    window.move(avail.x() + 6, avail.y() + 100);
    QTest::qWait(TSnapWindow::SettleMs * 2);
    QCOMPARE(window.frameGeometry().topLeft(), avail.topLeft() + QPoint(6, 100));
    pointer = {false, false};
    // Released without Ctrl, so the settled move snaps from 6 to 0.
    QTRY_COMPARE(window.frameGeometry().topLeft(), avail.topLeft() + QPoint(0, 100));
}

QUANTARA_UI_TEST_MAIN(TestSnapWindow)
#include "snapwindow_test.moc"
