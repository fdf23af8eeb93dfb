#pragma once

#include <cstdint>

// The questions of the yes/no window, shared by the window (which names them
// CmdSimpleConfirm::TYPE) and the floor controller that asks them.
struct SimpleConfirmKind {
    enum class TYPE : int32_t {
        ZERO = 0,
        TAKE_WEAPON = 1,
        TAKE_ARMOR = 2,
        TAKE_RING = 3,
        TAKE_ITEM = 4,
        GIVEUP = 5,
        GO_TITLE = 6,
        STAIRS = 7,
        AD_RECOVERY_STAMINA = 8,
    };
};
