/*
 * Asks another process's window to close over X11, as a window manager would. Close takes the
 * first child of the root window whose _NET_WM_PID matches the process and sends it a
 * WM_DELETE_WINDOW message. The display connection lives as long as the object and must have
 * opened before Close is called.
 */
#include "WindowCloser.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

bool OwnedBy(Display* display, Window window, Atom pidAtom, pid_t pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                         &format, &count, &after, &data) == Success;
    // Xlib hands 32-bit properties back as an array of long, even where long has 64 bits, hence
    // the cast. A window without the property gives a count of 0.
    const bool owned = read && data != nullptr && count == 1 && format == 32 &&
                       static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data != nullptr) {
        XFree(data);
    }
    return owned;
}

Window FindWindowOf(Display* display, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            if (OwnedBy(display, children[i], pidAtom, pid)) {
                found = children[i];
            }
        }
        XFree(children);
    }
    return found;
}

}  // namespace

WindowCloser::WindowCloser() : mDisplay(XOpenDisplay(nullptr)) {}

WindowCloser::~WindowCloser() {
    if (mDisplay != nullptr) {
        XCloseDisplay(mDisplay);
    }
}

bool WindowCloser::Close(pid_t pid) {
    const Window window = FindWindowOf(mDisplay, pid);
    if (window == 0) {
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(mDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(mDisplay, window, False, NoEventMask, &event);
    // XSendEvent only queues the request, which could otherwise sit in the buffer while the caller
    // waits for the program to end. Returning true means it was sent, not that the window has
    // closed.
    XFlush(mDisplay);
    return true;
}
