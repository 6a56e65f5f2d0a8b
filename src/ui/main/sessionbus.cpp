#include "sessionbus.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#ifdef __linux__
#include <sys/stat.h>
#include <unistd.h>
#endif

bool SessionBusUnreachable(bool addressSet, bool runtimeBusExists, bool helperInstalled, bool x11Display) {
    return !addressSet && !runtimeBusExists && !helperInstalled && x11Display;
}

#ifdef __linux__
namespace {
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The helper where the D-Bus library starts it from, or anywhere on the search path.
bool HelperInstalled() {
    if (access("/usr/bin/dbus-launch", X_OK) == 0) return true;
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = end > start ? dirs.substr(start, end - start) : std::string(".");
        if (access((dir + "/dbus-launch").c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool RuntimeBusExists() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat st {};
    return stat((std::string(runtime) + "/bus").c_str(), &st) == 0;
}
} // namespace

TSessionBusAtStart::TSessionBusAtStart() {
    // An empty address is the session's own choice too: left alone.
    const bool addressSet = std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr;
    if (!SessionBusUnreachable(addressSet, RuntimeBusExists(), HelperInstalled(), Set("DISPLAY")))
        return;
    m_hidden = setenv("DBUS_SESSION_BUS_ADDRESS", UnreachableBusAddress, 1) == 0;
}

void TSessionBusAtStart::Restore() {
    if (!m_hidden) return;
    m_hidden = false;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
#else
TSessionBusAtStart::TSessionBusAtStart() {}
void TSessionBusAtStart::Restore() {}
#endif
