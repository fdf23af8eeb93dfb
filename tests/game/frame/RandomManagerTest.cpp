/*
 * Checks that seeded draws depend on the seed alone and leave the unseeded stream as it was, and
 * that integer draws stay below their maximum. The stream is shared state, so the test that
 * compares draws sets it with InitState first.
 */
#include "game/frame/RandomManager.h"

#include <gtest/gtest.h>

#include <set>

#include "../GameFixture.h"
#include "engine/Random.h"

namespace {

class RandomManagerTest : public GameFixture {};

TEST_F(RandomManagerTest, SeededDrawDependsOnlyOnItsSeed) {
    auto& r = RandomManager::Instance();
    const int a = r.GetIntRandBySeed(0, 18, 123456);
    // Moves the shared stream on, so a seeded draw that read from it would come out different.
    r.GetIntRand(0, 1000);
    EXPECT_EQ(r.GetIntRandBySeed(0, 18, 123456), a);
    EXPECT_EQ(r.GetRandBySeed(99), r.GetRandBySeed(99));
}

TEST_F(RandomManagerTest, SeededDrawsBetweenUnseededOnesDoNotRestartTheStream) {
    // Whatever the clock says, unseeded draws keep running on through seeded
    // ones, so things set up one after another draw different values.
    engine::LocalTime t;
    t.mDayOfYear = 10;
    t.mHour = 1;
    // With the clock frozen, a seeded draw that restarted the stream from the time would make the
    // next draws repeat.
    mPlatform->GetHeadlessDevice().SetFixedTime(t);
    auto& r = RandomManager::Instance();
    engine::Random::InitState(77);
    std::set<int> draws;
    for (int i = 0; i < 20; ++i) {
        r.GetIntRandBySeed(0, 10, 5);
        draws.insert(r.GetIntRand(0, 1000000));
    }
    EXPECT_EQ(draws.size(), 20u);

    engine::Random::InitState(77);
    // Drawn from the same state but with no seeded draw before it, so finding it among the 20
    // shows that seeded draws did not shift the stream.
    const int first = r.GetIntRand(0, 1000000);
    EXPECT_EQ(draws.count(first), 1u);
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
