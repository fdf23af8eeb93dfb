#pragma once

#include <cstdint>
#include <string>

// Sound effects, music tracks and the boss jingle; NUM marks "no music".
// The numbers are stored in save files: never renumber.
struct SoundId {
    enum class ID : int32_t {
        SE_ZERO = 0,
        SE_BUTTON = 1,
        SE_CANCEL = 2,
        SE_NG = 3,
        SE_STAIRS = 4,
        SE_STEP = 5,
        SE_PLAYER_TURN = 6,
        SE_SLASH = 7,
        SE_MONSTER_DEATH = 8,
        SE_BLOW = 9,
        SE_COIN = 10,
        SE_EAT = 11,
        SE_MAGIC_FIRE = 12,
        SE_MAGIC_WATER = 13,
        SE_MAGIC_EARTH = 14,
        SE_MAGIC_LIGHT = 15,
        SE_MAGIC_DARK = 16,
        SE_PLAYER_DEATH = 17,
        SE_HUNGRY = 18,
        SE_EQUIP = 19,
        SE_MISS = 20,
        SE_SPELL = 21,
        SE_POISON = 22,
        SE_SHOCKWAVE = 23,
        SE_EARTH_BLADE = 24,
        SE_LIGHT_BLADE = 25,
        SE_KING_VOICE = 26,
        SE_RECOVERY = 27,
        SE_UPGRADE = 28,
        SE_GOOD = 29,
        BGM_TITLE = 30,
        BGM_DUNGEON = 31,
        BGM_BOSS = 32,
        BGM_FIELD = 33,
        JINGLE_KILL_BOSS = 34,
        NUM = 35,
    };

    // "Sounds/" and the file name of the sound; empty for SE_ZERO, NUM and unknown values.
    static std::string GetResourcePath(ID id);
};

// Save files store these numbers; a shifted list would silently change every save.
static_assert(static_cast<int>(SoundId::ID::NUM) == 35);
static_assert(static_cast<int>(SoundId::ID::BGM_TITLE) == 30);
