#pragma once

#include <cstdint>

// The command-window identifiers, shared by the switchboard (which names them
// CmdWindow::CMD_WINDOW) and the windows themselves.
struct CmdWindowKind {
    enum class CMD_WINDOW : int32_t {
        CMD_WND_ZERO = 0,
        CMD_WND_MENU = 1,
        CMD_WND_EQUIP = 2,
        CMD_WND_EQUIP_LIST = 3,
        CMD_WND_OPTION = 4,
        CMD_WND_OPT_INPUT = 5,
        CMD_WND_OPT_VOLUME = 6,
        CMD_WND_ITEM_LIST = 7,
        CMD_WND_INFO = 8,
        CMD_WND_SIMPLE_CONFIRM = 9,
        CMD_WND_MESSAGE = 10,
        CMD_WND_MAP = 11,
        CMD_WND_NUM = 12,
    };
};
