#include "quitsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <cstdint>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int SignalFds[2] = {-1, -1};

void OnSignal(int sig) {
    // Only async-signal-safe work here: one byte into the pipe, read by the event loop.
    const char c = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(SignalFds[0], &c, 1);
}
} // namespace

TQuitSignals::TQuitSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalFds) != 0) return;
    m_notifier = new QSocketNotifier(SignalFds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [] {
        char c = 0;
        [[maybe_unused]] const ssize_t n = ::read(SignalFds[1], &c, 1);
        // Not quit(): that first asks the windows to close, and a window may then wait for
        // the user, who asked for nothing. The settings are saved on the way out all the same.
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}

TQuitSignals::~TQuitSignals() {
    if (SignalFds[0] < 0) return;
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    ::close(SignalFds[0]);
    ::close(SignalFds[1]);
    SignalFds[0] = SignalFds[1] = -1;
}

namespace {
// The head of an X DestroyNotify event, as the X protocol lays it out.
struct TDestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t DestroyNotify = 17;
} // namespace

bool TWindowGoneFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* ev = static_cast<const TDestroyNotify*>(message);
    // The high bit marks events sent by another client. A window that Qt replaced itself no
    // longer carries the destroyed id.
    if ((ev->responseType & 0x7f) == DestroyNotify && ev->window != 0 && ev->window == m_window->internalWinId())
        m_onGone();
    return false;
}
