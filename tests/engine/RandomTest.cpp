/*
 * Pins down the engine's seeded random numbers. Reseeding the shared stream must repeat it, and
 * the draws that take their own seed must match a fresh stream without moving the shared one. The
 * remaining tests check the bounds of both kinds of draw.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

namespace {

TEST(RandomTest, SameSeedSameSequence) {
    engine::Random::InitState(42);
    const int a = engine::Random::Range(0, 1000000);
    const float b = engine::Random::Value();
    engine::Random::InitState(42);
    EXPECT_EQ(engine::Random::Range(0, 1000000), a);
    EXPECT_EQ(engine::Random::Value(), b);
}

TEST(RandomTest, SeededDrawIsTheFirstDrawOfAFreshStreamAndLeavesTheSharedOneAlone) {
    for (int seed : {0, 1, 1234567, -5, 2147483647}) {
        engine::Random::InitState(seed);
        const int range = engine::Random::Range(0, 18);
        engine::Random::InitState(seed);
        const float value = engine::Random::Value();

        engine::Random::InitState(99);
        const int free1 = engine::Random::Range(0, 1000000);
        const int free2 = engine::Random::Range(0, 1000000);
        // Back at the start of stream 99, the seeded draws below sit between its first and second
        // numbers. If either one touched the shared state, the last draw would not be `free2`.
        engine::Random::InitState(99);
        EXPECT_EQ(engine::Random::Range(0, 1000000), free1);
        EXPECT_EQ(engine::Random::RangeBySeed(0, 18, seed), range) << seed;
        EXPECT_EQ(engine::Random::ValueBySeed(seed), value) << seed;
        EXPECT_EQ(engine::Random::Range(0, 1000000), free2) << seed;
    }
}

TEST(RandomTest, RangeExcludesMaxAndCoversTheRest) {
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed range gives back its lower argument.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 1), 5);
    // The width of this range, 4294967295, does not fit in an int.
    EXPECT_GE(engine::Random::Range(-2147483647 - 1, 2147483647), -2147483647 - 1);
}

TEST(RandomTest, ValueStaysInClosedUnitInterval) {
    engine::Random::InitState(1);
    for (int i = 0; i < 100000; ++i) {
        const float v = engine::Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

}  // namespace
