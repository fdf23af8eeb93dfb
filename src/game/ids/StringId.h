#pragma once

#include <cstdint>
#include <string>

// Fixed interface words.
// The numbers are stored in save files: never renumber.
struct StringId {
    enum class ID : int32_t {
        ZERO = 0,
        YES = 1,
        NO = 2,
        CLOSE = 3,
        EQUIP = 4,
        SELL = 5,
    };

    // A fixed interface word; "" for ZERO and anything unknown.
    static std::string GetStr(ID id, bool eng);
};
