#pragma once

#include "game/ids/DungeonId.h"

namespace autoplay {

// A hero strong enough to walk through every dungeon: the progress record a
// long-playing player would have, before the tutorial, written by the game's
// own save code into the data folder so that the title loads it.
struct StrongHero {
    static constexpr int GEAR_LEVEL = 400;
    static constexpr int HP = 50000;
    // Every swing costs the weapon's level in stamina: the most the record holds.
    static constexpr int STAMINA = 99999;

    // The dungeons before `first` in the order a player takes them on count
    // as cleared, so the bot dives `first` next.
    static void WriteSave(DungeonId::ID first = DungeonId::ID::TUTORIAL);
};

}  // namespace autoplay
