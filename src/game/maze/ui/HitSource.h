#pragma once

#include <cstdint>
#include <string>

// What took HP from the hero and from which side of him, so every loss can
// be told on screen and the game-over panel can name the last blow.
struct HitSource {
    enum class SIDE : int32_t { FRONT = 0, LEFT = 1, RIGHT = 2, BEHIND = 3 };

    std::string mNameEng;  // the monster, or the ground that hurt
    std::string mNameJpn;
    SIDE mSide = SIDE::FRONT;
    int mDamage = 0;

    const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }
    // "◀ ＳＬＩＭＥ　－１２": the side's arrow, the name and the damage.
    std::string Describe(bool eng) const;
};
