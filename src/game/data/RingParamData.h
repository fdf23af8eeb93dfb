#pragma once

#include <cstdint>

#include "game/ids/RingId.h"

// One ring. mLevelInterval stored levels make one shown level.
struct RingParamData {
    RingId::ID mRingId;
    const char* mNameEng;
    const char* mNameJpn;
    const char* mInfoEng;
    const char* mInfoJpn;
    int32_t mLevelInterval;
    int32_t mMaxLevel;
};
