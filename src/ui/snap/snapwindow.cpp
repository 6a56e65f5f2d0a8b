/*
 * Connects the snapping arithmetic to a live window. On Windows a native event filter rewrites
 * each WM_WINDOWPOSCHANGING of the owner, in physical pixels, before it takes effect. On other
 * platforms except Wayland, an event filter on the owner restarts a single-shot timer on each move
 * or resize. When the timer fires with no button held, Settled adjusts the resting frame and
 * places the window there. It remembers the requested rectangle so that the resulting events are
 * not taken for a new change.
 */
#include "snapwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <stdexcept>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>
#endif

#if QUANTARA_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

TSnapArea ToArea(const QRect& r) {
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

TSnapBounds ToBounds(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// The owner's size constraints are its client area's, in device-independent pixels; the
// outer rectangle has them scaled to its own pixels and the frame added.
void SetConstraints(TSnapScene& s, const QWidget& owner, int extraW, int extraH, qreal scale) {
    // With a minimum width of 300, scale 1.5 and a frame 16 pixels wide, the outer minimum is 466.
    // Limits the owner lacks stay 0, which TSnapScene treats as none.
    const auto outer = [scale](int size, int extra) { return qRound(size * scale) + extra; };
    if (owner.minimumWidth() > 0)
        s.minWidth = outer(owner.minimumWidth(), extraW);
    if (owner.minimumHeight() > 0)
        s.minHeight = outer(owner.minimumHeight(), extraH);
    if (owner.maximumWidth() < QWIDGETSIZE_MAX)
        s.maxWidth = outer(owner.maximumWidth(), extraW);
    if (owner.maximumHeight() < QWIDGETSIZE_MAX)
        s.maxHeight = outer(owner.maximumHeight(), extraH);
}

// The state of the pointer and of Ctrl as the window system sees it now. While the window
// manager drags a window, the program receives no button events, so under X11 the server
// is asked directly.
TPointerState QueryPointer() {
#if QUANTARA_HAVE_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The X server is asked only when the platform plugin is xcb and its connection has no error;
    // otherwise the code falls through to the general query below.
    xcb_connection_t* connection =
        x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
    if (connection && !xcb_connection_has_error(connection)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (xcb_query_pointer_reply_t* reply =
                xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr)) {
            constexpr uint16_t buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                         XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
            const TPointerState state{(reply->mask & buttons) != 0,
                                      (reply->mask & XCB_MOD_MASK_CONTROL) != 0};
            // xcb allocates the reply with malloc, and the caller frees it.
            std::free(reply);
            return state;
        }
    }
#endif
#ifdef Q_OS_WIN
    // A negative result means the key's high bit is set, that is, the key is down at this moment.
    return {GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0,
            GetKeyState(VK_CONTROL) < 0};
#else
    return {QGuiApplication::mouseButtons() != Qt::NoButton,
            QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)};
#endif
}

} // namespace

#ifdef Q_OS_WIN
// Rewrites the proposed rectangle of every WM_WINDOWPOSCHANGING of the owner window, in the
// system's own pixels, before the window or the system acts on it.
class TSnapWindow::TNativeHook : public QAbstractNativeEventFilter {
  public:
    explicit TNativeHook(TSnapWindow* snap) : m_snap(snap) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        if (type != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // The attribute is tested first so that winId() is asked only of a window whose native
        // window already exists.
        if (msg->message != WM_WINDOWPOSCHANGING || !m_snap->m_owner->testAttribute(Qt::WA_WState_Created) ||
            msg->hwnd != reinterpret_cast<HWND>(m_snap->m_owner->winId()))
            return false;
        // From here on, the message is answered with 0 and Qt does not handle it further.
        auto* wp = reinterpret_cast<WINDOWPOS*>(msg->lParam);
        *result = 0;
        // A change of the stacking order or of visibility carries no rectangle; taking its
        // zeros for a proposal would make the next drag look like a resize.
        if ((wp->flags & SWP_NOMOVE) && (wp->flags & SWP_NOSIZE))
            return true;

        RECT now;
        GetWindowRect(msg->hwnd, &now);
        const TSnapBounds current{now.left, now.top, now.right - now.left, now.bottom - now.top};
        TSnapBounds proposal{wp->x, wp->y, wp->cx, wp->cy};
        // Fields that a flag marks as ignored carry no real values, so the window's present ones
        // replace them and Classify compares real bounds.
        if (wp->flags & SWP_NOMOVE)
            proposal.x = current.x, proposal.y = current.y;
        if (wp->flags & SWP_NOSIZE)
            proposal.cx = current.cx, proposal.cy = current.cy;

        const TSnapBounds target =
            SnapProposal(m_snap->m_track, m_snap->m_rules, Scene(msg->hwnd, proposal, current), proposal);
        // Only the fields the flags let the system read are written back, so a snap that would
        // move a window whose proposal has SWP_NOMOVE is dropped.
        if (!(wp->flags & SWP_NOMOVE))
            wp->x = target.x, wp->y = target.y;
        if (!(wp->flags & SWP_NOSIZE))
            wp->cx = target.cx, wp->cy = target.cy;
        return true;
    }

  private:
    static TSnapArea Area(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

    static BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info))
            reinterpret_cast<std::vector<TSnapArea>*>(data)->push_back(Area(info.rcWork));
        return TRUE;
    }

    TSnapScene Scene(HWND hwnd, const TSnapBounds& proposal, const TSnapBounds& current) const {
        const QWidget* owner = m_snap->m_owner;
        TSnapScene s;
        s.sizeable = (GetWindowLongW(hwnd, GWL_STYLE) & WS_THICKFRAME) != 0;
        s.normalState = !IsIconic(hwnd) && !IsZoomed(hwnd);
        s.controlOverride = m_snap->ControlOverrideActive();
        s.current = current;
        MONITORINFO info{};
        info.cbSize = sizeof info;
        const RECT r{proposal.x, proposal.y, proposal.x + proposal.cx, proposal.y + proposal.cy};
        // The work area comes from the monitor nearest to the proposal, so a drag onto another
        // monitor snaps to that monitor's edges.
        if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info))
            s.workArea = Area(info.rcWork);
        // Collects every monitor's work area for KeepOnScreen's union; AddMonitor returns TRUE so
        // the enumeration continues.
        EnumDisplayMonitors(nullptr, nullptr, &TNativeHook::AddMonitor,
                            reinterpret_cast<LPARAM>(&s.workAreas));
        RECT client;
        GetClientRect(hwnd, &client);
        // These give the frame size in physical pixels. Qt's limits are device-independent, so
        // SetConstraints scales them by the device pixel ratio.
        const int extraW = current.cx - (client.right - client.left);
        const int extraH = current.cy - (client.bottom - client.top);
        SetConstraints(s, *owner, extraW, extraH, owner->devicePixelRatioF());
        return s;
    }

    TSnapWindow* m_snap;
};
#else
// Off Windows this is an empty type, so the unique_ptr member still has a complete type to
// destroy.
class TSnapWindow::TNativeHook {};
#endif

// As a child of owner, the component is deleted with it. A null or non-window owner throws before
// anything is hooked.
TSnapWindow::TSnapWindow(QWidget* owner) : QObject(owner), m_owner(owner) {
    if (!owner || !owner->isWindow())
        throw std::invalid_argument("TSnapWindow must belong to a window");
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &TSnapWindow::Settled);
    HookWindow();
}

TSnapWindow::~TSnapWindow() {
    UnhookWindow();
}

// Ignored while the distance is 0, so a zero distance keeps snapping off. Raising the distance
// later does not turn it back on.
void TSnapWindow::SetActive(bool active) {
    if (m_rules.distance > 0)
        m_rules.active = active;
}

void TSnapWindow::SetDistance(int distance) {
    if (distance == m_rules.distance)
        return;
    if (distance < 0)
        throw std::invalid_argument("Distance must be a positive integer");
    m_rules.distance = distance;
    if (distance == 0)
        m_rules.active = false;
}

void TSnapWindow::SetDefaultSize(bool enabled) {
    m_rules.defaultSize = enabled;
    if (enabled)
        StoreDefaultSize();
}

bool TSnapWindow::IsSnapped(TSnapPosition pos) const {
    const TSnapBounds frame = ToBounds(m_owner->frameGeometry());
    return IsSnapped(pos, GetWorkArea(frame));
}

bool TSnapWindow::IsSnapped(TSnapPosition pos, const TSnapArea& area) const {
    return ::IsSnapped(ToBounds(m_owner->frameGeometry()), pos, area);
}

// For a top-level window, move() sets the frame position, which matches the frame rectangle the
// target was computed from.
void TSnapWindow::SnapTo(TSnapPosition pos) {
    const TSnapBounds frame = ToBounds(m_owner->frameGeometry());
    const TSnapBounds target = ::SnapTo(frame, pos, GetWorkArea(frame));
    m_owner->move(target.x, target.y);
}

void TSnapWindow::StoreDefaultSize() {
    const QRect frame = m_owner->frameGeometry();
    m_rules.DefX = frame.width();
    m_rules.DefY = frame.height();
}

TSnapBounds TSnapWindow::Adjust(const TSnapBounds& proposal, const TSnapBounds& current) {
    return SnapProposal(m_track, m_rules, Scene(proposal, current), proposal);
}

TPointerState TSnapWindow::Pointer() const { return PointerState ? PointerState() : QueryPointer(); }

bool TSnapWindow::ControlOverrideActive() const {
    // Ctrl counts when it was noted at some point during the change now settling, or when it is
    // held right now.
    return m_controlOverride && (m_controlSeen || Pointer().ctrlDown);
}

void TSnapWindow::NoteControl(const TPointerState& pointer) {
    if (m_controlOverride && pointer.ctrlDown) m_controlSeen = true;
}

TSnapArea TSnapWindow::GetWorkArea(const TSnapBounds& where) const {
    std::vector<TMonitorAreas> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back({ToArea(screen->geometry()), ToArea(screen->availableGeometry())});
    return WorkAreaOf(where, monitors);
}

TSnapScene TSnapWindow::Scene(const TSnapBounds& proposal, const TSnapBounds& current) const {
    TSnapScene s;
    // The window is sizeable unless its minimum and maximum sizes coincide; full screen also
    // counts as not normal.
    s.sizeable = m_owner->minimumSize() != m_owner->maximumSize();
    s.normalState =
        !(m_owner->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    s.controlOverride = ControlOverrideActive();
    s.current = current;
    s.workArea = GetWorkArea(proposal);
    for (const QScreen* screen : QGuiApplication::screens())
        s.workAreas.push_back(ToArea(screen->availableGeometry()));
    const QRect outer = m_owner->frameGeometry();
    const QRect inner = m_owner->geometry();
    const int extraW = outer.width() - inner.width();
    const int extraH = outer.height() - inner.height();
    // The scale is 1.0 because Qt reports the frame and client sizes in the same
    // device-independent units as the limits.
    SetConstraints(s, *m_owner, extraW, extraH, 1.0);
    return s;
}

void TSnapWindow::HookWindow() {
#ifdef Q_OS_WIN
    m_native = std::make_unique<TNativeHook>(this);
    QCoreApplication::instance()->installNativeEventFilter(m_native.get());
#else
    // Under Wayland no filter is installed, and m_settling stays false so UnhookWindow removes
    // nothing.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    m_settling = true;
    m_owner->installEventFilter(this);
#endif
}

void TSnapWindow::UnhookWindow() {
#ifdef Q_OS_WIN
    if (m_native)
        QCoreApplication::instance()->removeNativeEventFilter(m_native.get());
    m_native.reset();
#endif
    if (m_settling)
        m_owner->removeEventFilter(this);
    m_settling = false;
    m_settle.stop();
}

bool TSnapWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_owner) {
        switch (event->type()) {
        case QEvent::Show:
            // Where the window first appears is the starting point of the first change.
            if (!m_rest) {
                m_rest = ToBounds(m_owner->frameGeometry());
                // Passing false only records the starting bounds in the track, so the first real
                // change is compared against them rather than against zeros.
                Classify(m_track, false, *m_rest);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            GeometryChanged();
            break;
        default:
            break;
        }
    }
    // Events are only observed; each one is passed on to the base filter.
    return QObject::eventFilter(watched, event);
}

void TSnapWindow::GeometryChanged() {
    if (!m_owner->isVisible())
        return;
    // The adjustment's own move and resize.
    if (m_asked && ToBounds(m_owner->frameGeometry()) == *m_asked)
        return;
    // Every move or resize of a burst restarts the timer, so Settled runs SettleMs after the last
    // one.
    NoteControl(Pointer());
    m_settle.start();
}

void TSnapWindow::Settled() {
    if (!m_owner->isVisible())
        return;
    // Never fight a drag: wait until the user lets go.
    const TPointerState pointer = Pointer();
    NoteControl(pointer);
    if (pointer.buttonDown) {
        m_settle.start();
        return;
    }
    const TSnapBounds now = ToBounds(m_owner->frameGeometry());
    if (m_asked) {
        // The first rest after an adjustment. Should the window manager keep the window
        // elsewhere, it wins: asking again would only start a tug of war.
        m_asked.reset();
        // Ctrl noted while the adjustment itself settled is cleared so that it does not carry into
        // the next change.
        m_controlSeen = false;
        m_rest = now;
        return;
    }
    // m_rest stands for the bounds before the change, which the default-size guides start from.
    // Before any Show, it falls back to the present frame.
    const TSnapBounds target = Adjust(now, m_rest.value_or(now));
    m_controlSeen = false;
    m_rest = target;
    if (target == now)
        return;
    // Set before Place so that GeometryChanged recognizes the Move and Resize events Place causes.
    // The restarted timer makes the m_asked branch run even if no such events arrive.
    m_asked = target;
    Place(target);
    m_settle.start();
}

// Converts a frame rectangle into the client geometry setGeometry expects. With the frame at
// (100,50) sized 816 by 639 and the client at (108,81) sized 800 by 600, a target frame of
// (0,0,816,639) becomes setGeometry(8,31,800,600).
void TSnapWindow::Place(const TSnapBounds& frame) {
    const QRect outer = m_owner->frameGeometry();
    const QRect inner = m_owner->geometry();
    m_owner->setGeometry(frame.x + inner.x() - outer.x(), frame.y + inner.y() - outer.y(),
                         frame.cx - (outer.width() - inner.width()),
                         frame.cy - (outer.height() - inner.height()));
}
