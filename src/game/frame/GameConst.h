/*
 * Gathers the fixed numbers, switches and texts that the rest of the game reads at compile time.
 * The web addresses are passed on from GameSettings, so they are changed there and not here. The
 * grid sizes depend on each other and have to be changed together.
 */
#pragma once

#include <cstdint>

#include "GorvaneVersion.h"
#include "game/frame/GameSettings.h"

// Compile-time constants of the game.
struct GameConst {
    static constexpr bool KETL_DEBUG = false;
    static constexpr bool DEBUG_START = false;
    static constexpr bool FORCE_ENGLISH = false;
    static constexpr bool DEBUG_BANNER = false;
    static constexpr bool FORCE_ALL_CLEAR = false;
    static constexpr bool BANNER_MASK = false;

    // Joined by the compiler as adjacent literals, so GORVANE_VERSION has to be a string literal
    // macro.
    static constexpr const char* VERSION_CODE = "Ver" GORVANE_VERSION;
    static constexpr const char* PRIVACY_POLICY_URL = GameSettings::PRIVACY_POLICY_URL;
    static constexpr const char* DEVELOPER_URL = GameSettings::DEVELOPER_URL;
    static constexpr const char* APP_URL = GameSettings::APP_URL;
    static constexpr const char* APP_URL_REDIRECT = GameSettings::APP_URL_REDIRECT;
    static constexpr const char* APP_URL_REDIRECT_SHORT = GameSettings::APP_URL_REDIRECT_SHORT;
    static constexpr const char* TWEET_TAG_ENG = "#Gorvane";
    static constexpr const char* TWEET_TAG_JPN = "#ガルドモア";

    static constexpr int DEFAULT_BGM_VOLUME = 4;
    static constexpr int DEFAULT_SE_VOLUME = 4;
    static constexpr int SS_WAIT_COUNT = 30;
    static constexpr int MOVIE_AD_WAIT_TIME = 900;

    static constexpr float BLOCK_INTERVAL = 5.0f;
    // A part is 9 x 9 = 81 cells. A floor is two parts wide and two deep, so its side is 18 and
    // its total 18 x 18 = 324.
    static constexpr int PART_SIDE_BLOCK_NUM = 9;
    static constexpr int PART_TOTAL_BLOCK_NUM = 81;
    static constexpr int ROOM_SIDE_BLOCK_NUM = 18;
    static constexpr int ROOM_TOTAL_BLOCK_NUM = 324;

    static constexpr int MAX_STATUS_VALUE = 99999;
    static constexpr int MAX_MONEY_VALUE = 999999;
    static constexpr int MAX_EQUIP_CARRY_NUM = 6;
    static constexpr int MAX_EQUIP_BOX_NUM = 200;

    static constexpr float TEXT_OPACITY_NON_SELECT_LIGHT = 0.5f;
    static constexpr float TEXT_OPACITY_NON_SELECT_DARK = 0.3f;
};
