#include "engine/BackgroundPriority.h"

#include <gtest/gtest.h>

#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__)
int NiceOfThisThread() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

TEST(BackgroundPriorityTest, OnlyTheCallingThreadGoesBehindTheOthers) {
    const int before = NiceOfThisThread();
    int inBackground = before;
    std::thread helper([&] {
        engine::MoveThisThreadToBackground();
        inBackground = NiceOfThisThread();
    });
    helper.join();
    EXPECT_EQ(inBackground, 19);
    EXPECT_EQ(NiceOfThisThread(), before);
    // A thread the process starts afterwards has the normal priority again.
    int later = -100;
    std::thread next([&] { later = NiceOfThisThread(); });
    next.join();
    EXPECT_EQ(later, before);
}
#endif

}  // namespace
