#pragma once

#include "game/ids/FloorTypeId.h"

// The lottery number a floor theme uses; weapon and armour lotteries share
// their numbering, so one table serves both.
struct FloorGacha {
    static int GetGachaNo(FloorTypeId::ID floorType);
};
