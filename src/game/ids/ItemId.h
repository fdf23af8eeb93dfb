#pragma once

#include <cstdint>
#include <string>

// Usable items.
// The numbers are stored in save files: never renumber.
struct ItemId {
    enum class ID : int32_t {
        ZERO = 0,
        HERB = 1,
        LUNCH_BOX = 2,
        ENERGY_DRINK = 3,
        HP_POTION = 4,
        ST_POTION = 5,
        POTION = 6,
        ELIXIR = 7,
        LADDER = 8,
        CLEANER = 9,
        ANTIDOTE = 10,
        NUM = 11,
    };

    // HERB..ANTIDOTE by the drop distribution: from the shared stream or by seed.
    static ID GetRandomItem();
    static ID GetRandomItemBySeed(int seed);
    // Display name and one-line effect; "？？？" for anything outside the table.
    static std::string GetName(ID id, bool eng);
    static std::string GetInfo(ID id, bool eng);
    // LADDER and CLEANER do nothing on a dungeon's last floor.
    static bool IsAbleUseLastFloor(ID id);
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(ItemId::ID::NUM) == 11);
