/*
 * Decides whether the session has a bus this program could reach and, where it has none, points
 * DBUS_SESSION_BUS_ADDRESS at an address that fails at once. Active records the guard now hiding
 * the bus, so that a TSessionEnvironment can lift the override while a program is started from
 * here and put it back afterwards. The guard must be created before any environment object and
 * outlive them. Off Linux every method does nothing.
 */
#include "sessionbus.h"

#include <cstdlib>
#include <cstring>
#include <string>

#ifdef __linux__
#include <sys/stat.h>
#include <unistd.h>
#endif

// Example: no address, no socket in the runtime folder and DISPLAY set give true; any address,
// even an empty one, gives false.
bool SessionBusUnreachable(bool addressSet, bool runtimeBusExists, bool x11Display) {
    return !addressSet && !runtimeBusExists && x11Display;
}

#ifdef __linux__
namespace {
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool RuntimeBusExists() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat st {};
    return stat((std::string(runtime) + "/bus").c_str(), &st) == 0;
}

// The guard whose address is named now, if any.
TSessionBusGuard* Active = nullptr;

bool NamesUnreachableAddress() {
    const char* v = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return v && std::strcmp(v, UnreachableBusAddress) == 0;
}
} // namespace

TSessionBusGuard::TSessionBusGuard() {
    // An empty address is the session's own choice too: left alone.
    const bool addressSet = std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr;
    if (!SessionBusUnreachable(addressSet, RuntimeBusExists(), Set("DISPLAY")))
        return;
    m_hidden = setenv("DBUS_SESSION_BUS_ADDRESS", UnreachableBusAddress, 1) == 0;
    if (m_hidden) Active = this;
}

void TSessionBusGuard::Restore() {
    if (!m_hidden) return;
    m_hidden = false;
    // Only the guard that set the address clears Active.
    if (Active == this) Active = nullptr;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TSessionEnvironment::TSessionEnvironment() {
    // Lifts the variable only while a guard is active and the address is still the guard's own, so
    // an address set by anything else stays.
    if (Active && NamesUnreachableAddress()) m_unset = unsetenv("DBUS_SESSION_BUS_ADDRESS") == 0;
}

TSessionEnvironment::~TSessionEnvironment() {
    // If the guard was restored in the meantime, the variable stays unset.
    if (m_unset && Active) setenv("DBUS_SESSION_BUS_ADDRESS", UnreachableBusAddress, 1);
}
#else
TSessionBusGuard::TSessionBusGuard() {}
void TSessionBusGuard::Restore() {}
TSessionEnvironment::TSessionEnvironment() {}
TSessionEnvironment::~TSessionEnvironment() {}
#endif
