#include "game/frame/RandomManager.h"

#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/Random.h"

namespace {

class RandomManagerTest : public GameFixture {};

TEST_F(RandomManagerTest, SeededDrawDependsOnlyOnItsSeed) {
    auto& r = RandomManager::Instance();
    const int a = r.GetIntRandBySeed(0, 18, 123456);
    r.GetIntRand(0, 1000);
    EXPECT_EQ(r.GetIntRandBySeed(0, 18, 123456), a);
    EXPECT_EQ(r.GetRandBySeed(99), r.GetRandBySeed(99));
}

TEST_F(RandomManagerTest, UnseededDrawAfterSeededOneReseedsFromTheClockOnce) {
    engine::LocalTime t;
    t.mDayOfYear = 10;
    t.mHour = 1;
    t.mMinute = 2;
    t.mSecond = 3;
    mPlatform->GetHeadlessDevice().SetFixedTime(t);
    auto& r = RandomManager::Instance();
    r.GetIntRandBySeed(0, 10, 5);
    EXPECT_TRUE(r.IsSeedResetPending());
    const int first = r.GetIntRand(0, 1000000);
    EXPECT_FALSE(r.IsSeedResetPending());
    const int second = r.GetIntRand(0, 1000000);

    engine::Random::InitState(10 * 86400 + 1 * 3600 + 2 * 60 + 3);
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
    // No reseed between two unseeded draws: the stream just continues.
    EXPECT_EQ(engine::Random::Range(0, 1000000), second);
}

TEST_F(RandomManagerTest, IntRandNeverReachesMax) {
    auto& r = RandomManager::Instance();
    for (int i = 0; i < 5000; ++i) {
        const int v = r.GetIntRand(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
    }
}

}  // namespace
