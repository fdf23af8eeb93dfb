#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>

#include "engine/sdl/GlShaderWarmup.h"

using engine::GlShaderWarmup;

namespace {

struct WorthCase {
    const char* mName;
    GlShaderWarmup::Conditions mConditions;
    bool mWorth;
};

void PrintTo(const WorthCase& c, std::ostream* out) {
    *out << c.mName;
}

GlShaderWarmup::Conditions Quiet() {
    GlShaderWarmup::Conditions c;
    c.mCores = 8;
    c.mThreads = 1;
    return c;
}

GlShaderWarmup::Conditions With(void (*change)(GlShaderWarmup::Conditions&)) {
    GlShaderWarmup::Conditions c = Quiet();
    change(c);
    return c;
}

class GlShaderWarmupWorthTest : public ::testing::TestWithParam<WorthCase> {};

TEST_P(GlShaderWarmupWorthTest, StartsOnlyWhereACacheIsFilledOnACoreToSpare) {
    EXPECT_EQ(GlShaderWarmup::IsWorthStarting(GetParam().mConditions), GetParam().mWorth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlShaderWarmupWorthTest,
    ::testing::Values(
        WorthCase{"OneThreadManyCores", Quiet(), true},
        WorthCase{"CacheEnabledInWords", With([](auto& c) { c.mShaderCacheDisable = "false"; }),
                  true},
        WorthCase{"CacheDisabled", With([](auto& c) { c.mShaderCacheDisable = "true"; }), false},
        WorthCase{"CacheDisabledByOne", With([](auto& c) { c.mShaderCacheDisable = "1"; }), false},
        WorthCase{"GlslCacheDisabled", With([](auto& c) { c.mGlslCacheDisable = "yes"; }), false},
        WorthCase{"EsProfile", With([](auto& c) { c.mGlProfile = "es"; }), false},
        WorthCase{"TurnedOff", With([](auto& c) { c.mWarmup = "off"; }), false},
        WorthCase{"TwoCores", With([](auto& c) { c.mCores = 2; }), false},
        WorthCase{"ThreadsRunning", With([](auto& c) { c.mThreads = 3; }), false},
        WorthCase{"CacheMarked", With([](auto& c) { c.mCacheMarked = true; }), false}),
    [](const ::testing::TestParamInfo<WorthCase>& info) { return info.param.mName; });

bool HasMesaEgl() {
    void* library = dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_LOCAL);
    return library != nullptr;
}

bool IsGone(pid_t child) {
    return waitpid(child, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// Each test runs in a process of its own, so the warm-up finds one thread.
class GlShaderWarmupTest : public ::testing::Test {
protected:
    void SetUp() override {
        mCache = std::filesystem::path(::testing::TempDir()) /
                 ("gorvane_warmup_cache_" + std::to_string(::getpid()));
        std::filesystem::remove_all(mCache);
        setenv("MESA_SHADER_CACHE_DIR", mCache.c_str(), 1);
        unsetenv("GORVANE_WARMUP");
        if (!GlShaderWarmup::IsWorthStarting(GlShaderWarmup::CurrentConditions())) {
            GTEST_SKIP() << "no warm-up here (cache off, few cores or threads running)";
        }
    }
    void TearDown() override { std::filesystem::remove_all(mCache); }

    size_t CachedFiles() const {
        size_t files = 0;
        if (std::filesystem::exists(mCache)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(mCache)) {
                files += entry.is_regular_file() ? 1 : 0;
            }
        }
        return files;
    }

    std::filesystem::path mCache;
};

TEST_F(GlShaderWarmupTest, FillsAnEmptyShaderCacheInAChildOfItsOwn) {
    if (!HasMesaEgl()) {
        GTEST_SKIP() << "no Mesa EGL";
    }
    GlShaderWarmup warmup;
    ASSERT_GT(warmup.GetChild(), 0);
    // Only a guard against a child that never ends.
    for (int i = 0; i < 3000 && warmup.Poll(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(warmup.Poll());
    // The programs and their compiled variants, of the window's framebuffer.
    EXPECT_GE(CachedFiles(), 6U);
    // The next start finds the cache marked as filled.
    EXPECT_FALSE(GlShaderWarmup::IsWorthStarting(GlShaderWarmup::CurrentConditions()));
    EXPECT_EQ(GlShaderWarmup().GetChild(), -1);
}

// The window's start never waits for the child: a child that cannot go on
// is looked at without waiting, and ended with the warm-up.
TEST_F(GlShaderWarmupTest, AStuckChildIsNeverWaitedForAndEndsWithTheWarmup) {
    pid_t child = -1;
    {
        GlShaderWarmup warmup;
        child = warmup.GetChild();
        ASSERT_GT(child, 0);
        ASSERT_EQ(kill(child, SIGSTOP), 0);
        EXPECT_TRUE(warmup.Poll());
        EXPECT_TRUE(warmup.Poll());
    }
    EXPECT_TRUE(IsGone(child));
}

// A launcher that ignores SIGCHLD passes that on, and the kernel then reaps
// the child itself: the warm-up must count it as ended, not keep its pid.
TEST_F(GlShaderWarmupTest, AChildReapedByTheSystemCountsAsEnded) {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before = {};
    ASSERT_EQ(sigaction(SIGCHLD, &ignore, &before), 0);
    {
        GlShaderWarmup warmup;
        const pid_t child = warmup.GetChild();
        ASSERT_GT(child, 0);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        // Only a guard against a child the kernel never reaps.
        for (int i = 0; i < 3000 && kill(child, 0) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(warmup.Poll());
        EXPECT_EQ(warmup.GetChild(), -1);
    }
    sigaction(SIGCHLD, &before, nullptr);
}

}  // namespace
