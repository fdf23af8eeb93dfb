#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "RenderFixture.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace {

using SdlPlatformAudioTest = RenderFixture;

// Opening the audio loads the mixer's libraries, which would hold up the
// first frame; sounds asked for before it wait for the device.
TEST_F(SdlPlatformAudioTest, TheAudioOpensOnceTheFirstFrameIsShown) {
    auto& audio = dynamic_cast<engine::SdlAudioDevice&>(mPlatform->GetAudio());
    mEngine->GetScenes().Register("Quiet", [] {});
    ASSERT_TRUE(mEngine->StartScene("Quiet"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(audio.IsOpen());
    Frames(1);
    // Polled only: waiting for it would open it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!audio.IsOpen() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        audio.Poll();
    }
    EXPECT_TRUE(audio.IsOpen()) << "the dummy driver opens";
}

}  // namespace
