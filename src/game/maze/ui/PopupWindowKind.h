#pragma once

#include <cstdint>

// The popup identifiers, shared by the popup switchboard (which names them
// PopupWindow::POPUP_WINDOW) and the popups themselves.
struct PopupWindowKind {
    enum class POPUP_WINDOW : int32_t {
        PP_WND_ZERO = 0,
        PP_WND_MENU = 1,
        PP_WND_DEBUG = 2,
        PP_WND_DEATH_MENU = 3,
        PP_WND_NUM = 4,
    };
};
