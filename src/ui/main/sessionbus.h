#pragma once
// The session bus where the session has none.
//
// Where the session names no bus address and no bus socket sits in the runtime folder, the
// D-Bus library looks for a bus through its helper, dbus-launch, at the first connection,
// which the window makes (the accessibility bridge, the menu bar's look for a global menu, the
// tray): without the helper it forks the whole program and fails; with it, it starts a bus
// of its own and a dbus-launch that watches the display, and both stay running after the
// program has ended. A bus that only this program would be on serves nothing, so for the
// program's life TSessionBusGuard names an address that fails at once; its end puts the
// environment back. Programs started from here (the calculator, the web browser) get the
// session's own environment through TSessionEnvironment.
//
// Create it before any other thread runs: it changes the environment.
class TSessionBusGuard {
public:
    TSessionBusGuard();
    ~TSessionBusGuard() { Restore(); }
    TSessionBusGuard(const TSessionBusGuard&) = delete;
    TSessionBusGuard& operator=(const TSessionBusGuard&) = delete;

    void Restore();
    bool Hidden() const { return m_hidden; }

private:
    bool m_hidden = false;
};

// While it lives, the environment is the session's own, for a program started from here.
class TSessionEnvironment {
public:
    TSessionEnvironment();
    ~TSessionEnvironment();
    TSessionEnvironment(const TSessionEnvironment&) = delete;
    TSessionEnvironment& operator=(const TSessionEnvironment&) = delete;

private:
    bool m_unset = false;
};

// The decision alone: no bus is there to be found where the session names no address and no
// bus socket is in the runtime folder; the helper would start one only for an X display.
bool SessionBusUnreachable(bool addressSet, bool runtimeBusExists, bool x11Display);

// The address named while the program runs.
inline constexpr const char* UnreachableBusAddress = "unix:path=/nonexistent/quantara-no-session-bus";
