// Starts a program and reports, the moment the X server maps its window, how long that took.
//
//   mapwait TITLE PROGRAM [ARGUMENT...]
//
// Prints "MILLISECONDS PID" once a top-level window titled TITLE is mapped and leaves the program
// running (the caller reads its memory and ends it). The wait is event-driven: the server tells
// this process of every window mapped on the root, so nothing polls and takes a core from the
// program being timed. Without a window manager, as on a bare virtual display, a program's
// window is mapped on the root itself.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    if (!r) return {};
    std::string value(static_cast<const char*>(xcb_get_property_value(r)), std::size_t(xcb_get_property_value_length(r)));
    std::free(r);
    return value;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: mapwait TITLE PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("mapwait: cannot open the display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME"); // a round trip: the mask is in place

    const double start = Now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Now() - start < 20000) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t w = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(e)->window : 0;
            std::free(e);
            if (!mapped) continue;
            const double ms = Now() - start;
            if (Property(c, w, netName) == argv[1] || Property(c, w, XCB_ATOM_WM_NAME) == argv[1]) {
                std::printf("%.1f %d\n", ms, int(pid));
                return 0;
            }
        }
        if (xcb_connection_has_error(c)) break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "mapwait: %s ended without a window\n", argv[2]);
            return 1;
        }
        poll(&fd, 1, 50);
    }
    std::fprintf(stderr, "mapwait: no window titled %s appeared\n", argv[1]);
    kill(pid, SIGTERM);
    return 1;
}
