/*
 * Checks that the usable core count follows the calling thread's affinity, by asking from threads
 * pinned to one, two and three cores and then from an unpinned one.
 */
#include "engine/UsableCores.h"

#include <gtest/gtest.h>

#include <thread>

#include "PinnedThread.h"

namespace {

using testing_support::AllowedCores;
using testing_support::RunPinned;

TEST(UsableCoresTest, CountsTheCoresTheAffinityAllowsNotTheMachines) {
    const size_t allowed = AllowedCores().size();
    if (allowed < 2) {
        GTEST_SKIP() << "needs a system that pins threads, and two cores";
    }
    for (const size_t pinned : {size_t{1}, size_t{2}, size_t{3}}) {
        // A machine with two allowed cores still runs the first two counts.
        if (pinned > allowed) {
            continue;
        }
        SCOPED_TRACE(::testing::Message() << "pinned to " << pinned);
        size_t seen = 0;
        ASSERT_TRUE(RunPinned(pinned, [&] { seen = engine::UsableCores(); }));
        EXPECT_EQ(seen, pinned);
    }
}

TEST(UsableCoresTest, UnpinnedItIsEveryAllowedCoreAndAtLeastOne) {
    const size_t usable = engine::UsableCores();
    EXPECT_GE(usable, 1u);
    if (!AllowedCores().empty()) {
        EXPECT_EQ(usable, AllowedCores().size());
    }
    // The standard lets this return 0 when the count is unknown, which is no upper limit.
    if (std::thread::hardware_concurrency() != 0) {
        EXPECT_LE(usable, std::thread::hardware_concurrency());
    }
}

}  // namespace
