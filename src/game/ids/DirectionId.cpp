/*
 * Turns a facing around by switch and draws a random one from the shared random stream.
 */
#include "game/ids/DirectionId.h"

#include "game/frame/RandomManager.h"

DirectionId::ID DirectionId::GetAroundDir(ID id) {
    switch (id) {
        case ID::LEFT:
            return ID::RIGHT;
        case ID::RIGHT:
            return ID::LEFT;
        case ID::UP:
            return ID::DOWN;
        case ID::DOWN:
            return ID::UP;
        default:
            return ID::ZERO;
    }
}

DirectionId::ID DirectionId::GetRandomDir() {
    // The upper bound is exclusive: 1 to 4 covers LEFT through DOWN.
    return static_cast<ID>(RandomManager::Instance().GetIntRand(1, 5));
}
