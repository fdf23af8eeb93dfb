#pragma once

#include <cstdint>

#include "game/ids/ArmorGachaId.h"
#include "game/ids/DungeonId.h"
#include "game/ids/FloorTypeId.h"
#include "game/ids/MonsterId.h"
#include "game/ids/WeaponGachaId.h"

// One dungeon. FloorTypeId::ZERO means the theme is drawn per block of floors.
struct DungeonParamData {
    DungeonId::ID mDungeonId;
    const char* mNameEng;
    const char* mNameJpn;
    int32_t mBaseLevel;
    FloorTypeId::ID mFloorType;
    MonsterId::ID mBoss;
    WeaponGachaId::ID mDungeonWeaponGacha;
    ArmorGachaId::ID mDungeonArmorGacha;
};
