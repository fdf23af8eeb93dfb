#pragma once

#include <sys/types.h>

// Closes a program's window the way a window manager's close button does:
// a WM_DELETE_WINDOW message to the top-level window the program's id owns.
class WindowCloser {
public:
    WindowCloser();
    ~WindowCloser();
    WindowCloser(const WindowCloser&) = delete;
    WindowCloser& operator=(const WindowCloser&) = delete;

    bool IsConnected() const { return mDisplay != nullptr; }
    // False when no window of `pid` is found.
    bool Close(pid_t pid);

private:
    struct _XDisplay* mDisplay = nullptr;
};
