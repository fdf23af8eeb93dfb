#include "game/ids/MonsterId.h"

FixRoomId::ID MonsterId::GetBossRoom(ID id) {
    switch (id) {
        case ID::MOLER:
            return FixRoomId::ID::MOLER_ROOM;
        case ID::LUCIFER:
            return FixRoomId::ID::LUCIFER_ROOM;
        default:
            return FixRoomId::ID::COLOSSEUM;
    }
}
