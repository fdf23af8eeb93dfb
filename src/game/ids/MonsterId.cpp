#include "game/ids/MonsterId.h"

#include "game/frame/RandomManager.h"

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

MonsterId::ID MonsterId::GetRandomMonster() {
    // The specials and the bosses are placed by their own rules, never at random.
    return static_cast<ID>(
        RandomManager::Instance().GetIntRand(1, static_cast<int>(ID::ROADRUNNER)));
}
