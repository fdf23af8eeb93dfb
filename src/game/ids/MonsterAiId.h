#pragma once

#include <cstdint>

// Monster behaviour: 1-10 ordinary behaviours, 11-18 one per boss.
// The numbers are stored in save files: never renumber.
struct MonsterAiId {
    enum class ID : int32_t {
        ZERO = 0,
        PAWN = 1,
        LOOKER = 2,
        ROUNDER = 3,
        TRAVELER = 4,
        STALKER = 5,
        ESCAPE = 6,
        LOITERINGER = 7,
        LOITERING_L = 8,
        LOITERING_R = 9,
        RANDOM = 10,
        BOSS_CHAMELEON = 11,
        BOSS_WEREWOLF = 12,
        BOSS_CACTUSKING = 13,
        BOSS_MOLER = 14,
        BOSS_CLIONE = 15,
        BOSS_ANUBIS = 16,
        BOSS_CERBERUS = 17,
        BOSS_LUCIFER = 18,
        NUM = 19,
    };

    // One of the ordinary behaviours PAWN..RANDOM, from the shared stream.
    static ID GetRandomAiId();
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(MonsterAiId::ID::BOSS_LUCIFER) == 18);
