/*
 * Feeds Watchdog::Observe with invented times, so long waits are tested without sleeping.
 */
#include "app/autoplay/Watchdog.h"

#include <gtest/gtest.h>

namespace {

TEST(WatchdogTest, FiresOnceAfterTheLookStaysTheSameForThePatience) {
    autoplay::Watchdog dog(180.0);
    EXPECT_FALSE(dog.Observe("floor 1", 0.0));
    EXPECT_FALSE(dog.Observe("floor 1", 179.0));
    EXPECT_TRUE(dog.Observe("floor 1", 180.5));
    EXPECT_FALSE(dog.Observe("floor 1", 400.0));  // once per still stretch
    EXPECT_FALSE(dog.Observe("floor 2", 401.0));
    EXPECT_FALSE(dog.Observe("floor 2", 580.0));
    // The wait counts from the first sight of "floor 2" at 401.0: 580.0 is 179 later, 581.5 is
    // 180.5.
    EXPECT_TRUE(dog.Observe("floor 2", 581.5));
}

TEST(WatchdogTest, AnyChangeStartsTheWaitAgain) {
    autoplay::Watchdog dog(10.0);
    for (int t = 0; t < 100; t += 5) {
        EXPECT_FALSE(dog.Observe(t % 10 == 0 ? "a" : "b", t));
    }
}

}  // namespace
