#pragma once
// The session bus at start-up.
//
// Where the session names no bus address, the D-Bus library looks for one through its helper,
// dbus-launch: it forks the whole program and waits for the helper, at the first connection,
// which the window makes (the accessibility bridge, the menu bar's look for a global menu)
// while it is built. Where no helper is installed and no bus socket sits in the runtime
// folder, that attempt can only fail. For the start-up, TSessionBusAtStart then names an
// address that fails at once, without the fork; Restore (or the end of its life) puts the
// environment back as it was, before the program starts anything of its own.
//
// Create it before any other thread runs: it changes the environment.
class TSessionBusAtStart {
public:
    TSessionBusAtStart();
    ~TSessionBusAtStart() { Restore(); }
    TSessionBusAtStart(const TSessionBusAtStart&) = delete;
    TSessionBusAtStart& operator=(const TSessionBusAtStart&) = delete;

    void Restore();
    bool Hidden() const { return m_hidden; }

private:
    bool m_hidden = false;
};

// The decision alone: no bus can be found where the session names no address, no bus socket
// is in the runtime folder and the helper is not installed; the helper starts a bus only for
// an X display.
bool SessionBusUnreachable(bool addressSet, bool runtimeBusExists, bool helperInstalled, bool x11Display);

// The address named while the start-up runs.
inline constexpr const char* UnreachableBusAddress = "unix:path=/nonexistent/quantara-no-session-bus";
