#pragma once

#include <cstdint>

#include "game/ids/BuildingId.h"
#include "game/ids/DungeonId.h"

// What one scene hands to the next; lives with the process, never saved.
// Each reader clears the members it consumed.
class ShareData {
public:
    enum class GO_CASTLE_REASON : int32_t { ENTER = 0, DEATH = 1, CLEAR = 2 };

    GO_CASTLE_REASON mGoCastleReason = GO_CASTLE_REASON::ENTER;
    DungeonId::ID mFirstClearDungeon = DungeonId::ID::ZERO;
    DungeonId::ID mContinueDungeon = DungeonId::ID::ZERO;
    int32_t mContinueDunbeonAddLevel = 0;
    int32_t mKingsPresentLevel = 0;
    int32_t mTakeNewEquipIndex = 0;
    BuildingId::ID mFieldStartPosition = BuildingId::ID::CASTLE;
};
