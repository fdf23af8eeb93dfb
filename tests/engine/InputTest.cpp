#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"

namespace {

// What one frame's pointer events leave for the behaviours of that frame.
struct FrameInput {
    std::vector<bool> mEvents;  // true presses, false releases, in order
    bool mHeld;
    bool mWentDown;
    bool mWentUp;
};

struct PointerCase {
    const char* mName;
    std::vector<FrameInput> mFrames;
};

class InputPointerTest : public EngineFixture, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(InputPointerTest, KeepsWhatThePointerDidThisFrame) {
    constexpr engine::Vec2 AT{100.0f, 200.0f};
    int frame = 0;
    for (const FrameInput& f : GetParam().mFrames) {
        SCOPED_TRACE("frame " + std::to_string(frame++));
        for (bool press : f.mEvents) {
            if (press) {
                mPlatform->PushPointerDown(AT);
            } else {
                mPlatform->PushPointerUp(AT);
            }
        }
        Frames(1);
        const engine::Input& input = mEngine->GetInput();
        EXPECT_EQ(input.IsPointerHeld(), f.mHeld);
        EXPECT_EQ(input.GetPointerDown(), f.mWentDown);
        EXPECT_EQ(input.GetPointerUp(), f.mWentUp);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, InputPointerTest,
    ::testing::Values(
        // A quick click or touch: down and up reach the game in the same frame.
        PointerCase{"TappedWithinOneFrame",
                    {{{true, false}, false, true, true}, {{}, false, false, false}}},
        PointerCase{
            "HeldOverFrames",
            {{{true}, true, true, false}, {{}, true, false, false}, {{false}, false, false, true}}},
        PointerCase{"LiftedAndPressedAgainWithinOneFrame",
                    {{{true}, true, true, false}, {{false, true}, true, true, true}}}),
    [](const ::testing::TestParamInfo<PointerCase>& info) { return info.param.mName; });

}  // namespace
