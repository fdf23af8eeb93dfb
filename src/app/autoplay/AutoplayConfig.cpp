#include "app/autoplay/AutoplayConfig.h"

#include <algorithm>

namespace autoplay {

namespace {
// Game seconds a bounded run may spend on each unit it asked for, several
// times what the bot needs, so only a run that has stopped moving reaches it.
constexpr double SECONDS_PER_DIVE = 1800.0;
constexpr double SECONDS_PER_FLOOR = 180.0;
constexpr double SLACK_SECONDS = 3600.0;
constexpr double PLAIN_GOAL_SECONDS = 4.0 * 3600.0;
constexpr double ALL_GOAL_SECONDS = 200.0 * 3600.0;
}  // namespace

double AutoplayConfig::SafetySeconds() const {
    if (mSafetyMinutes > 0.0) {
        return mSafetyMinutes * 60.0;
    }
    if (IsOpenEnded()) {
        return mGoal == Goal::ALL ? ALL_GOAL_SECONDS : PLAIN_GOAL_SECONDS;
    }
    double bound = 0.0;
    if (mDives > 0) {
        bound = std::max(bound, mDives * SECONDS_PER_DIVE);
    }
    if (mFloors > 0) {
        bound = std::max(bound, mFloors * SECONDS_PER_FLOOR);
    }
    return std::max(bound, mMinutes * 60.0) + SLACK_SECONDS;
}

}  // namespace autoplay
