#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/ids/DungeonId.h"

namespace autoplay {

// The dungeons in the order a player takes them on, and their names in the
// bot's reports and on its command line.
struct DungeonOrder {
    static constexpr DungeonId::ID ORDER[] = {
        DungeonId::ID::TUTORIAL, DungeonId::ID::PLAIN,          DungeonId::ID::FOREST,
        DungeonId::ID::CAVE,     DungeonId::ID::WATERWAY,       DungeonId::ID::TEMPLE,
        DungeonId::ID::VOLCANO,  DungeonId::ID::LUCIFER_PALACE,
    };

    // "FOREST" for FOREST; "UNKNOWN" outside the list of dungeons.
    static std::string Name(DungeonId::ID id);
    // A dungeon of the order by its name, in any letter case.
    static std::optional<DungeonId::ID> Find(std::string_view name);
};

}  // namespace autoplay
