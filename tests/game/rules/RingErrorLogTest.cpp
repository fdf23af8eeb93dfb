/*
 * Gives a ring an id that ends in an error log line and then a known id, and checks that the
 * device log holds exactly one "ketl ring" line, the one naming 20.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../GameFixture.h"
#include "game/rules/RingStatusData.h"

namespace {
class RingErrorLogTest : public GameFixture {};
}  // namespace

TEST_F(RingErrorLogTest, UnknownRingIsLoggedOnce) {
    RingStatusData ring;
    ring.ChangeRing(static_cast<RingId::ID>(20), 5);
    ring.ChangeRing(RingId::ID::GOLDRING, 5);
    const auto& log = mPlatform->GetHeadlessDevice().GetLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "ketl ring param error : 20"), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("ketl ring", 0) == 0; }),
              1);
}
