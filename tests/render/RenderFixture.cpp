#include "RenderFixture.h"

#include <stb/stb_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "TestPaths.h"
#include "engine/Device.h"
#include "game/GameScenes.h"
#include "game/save/Global.h"

void RenderFixture::Open(int width, int height) {
    // Off-screen unless whoever runs the tests asks for a visible window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Close();
    // Saves and captures go to a folder of this test's own, so no earlier run
    // or other checkout testing at once leaves a save behind for it.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    mDataDir = std::filesystem::path(::testing::TempDir()) /
               (std::string("gorvane_render_") + info->test_suite_name() + "_" + info->name() +
                "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(mDataDir);
    std::filesystem::create_directories(mDataDir);
    mPlatform = std::make_unique<engine::SdlPlatform>(mDataDir.string(), "en", width, height);
    if (!mPlatform->IsOpen()) {
        GTEST_SKIP() << "no OpenGL window available";
    }
    mEngine = std::make_unique<engine::Engine>(*mPlatform);
}

void RenderFixture::OpenGame(int width, int height) {
    Open(width, height);
    if (mEngine == nullptr) {
        return;
    }
    mEngine->GetResources().SetSearchFolders({TestAssetDir()});
    Global::DestroyInstance();
    GameScenes::RegisterAll(mEngine->GetScenes());
}

void RenderFixture::Close() {
    // The save writer's thread writes through the platform's files: its last
    // save lands before they go, and before the folder is removed.
    Global::DestroyInstance();
    mEngine.reset();
    mPlatform.reset();
}

void RenderFixture::TearDown() {
    Close();
    // A failed test keeps its captures to look at.
    if (!mDataDir.empty() && !HasFailure()) {
        std::filesystem::remove_all(mDataDir);
    }
}

void RenderFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        mEngine->Step(1.0f / 60.0f);
    }
}

RenderFixture::Picture RenderFixture::Capture(const std::string& name) {
    const std::string path = (mDataDir / (name + ".png")).string();
    std::remove(path.c_str());
    mEngine->GetDevice().CaptureScreen(path);
    Frames(1);
    Picture picture;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &picture.mWidth, &picture.mHeight, &channels, 4);
    if (data != nullptr) {
        picture.mRgba.assign(data,
                             data + static_cast<size_t>(picture.mWidth * picture.mHeight * 4));
        stbi_image_free(data);
    }
    return picture;
}

int RenderFixture::CountChanged(const Picture& a, const Picture& b) {
    int changed = 0;
    for (size_t i = 0; i + 3 < a.mRgba.size() && i + 3 < b.mRgba.size(); i += 4) {
        const int d = std::abs(a.mRgba[i] - b.mRgba[i]) +
                      std::abs(a.mRgba[i + 1] - b.mRgba[i + 1]) +
                      std::abs(a.mRgba[i + 2] - b.mRgba[i + 2]);
        changed += d > 24 ? 1 : 0;
    }
    return changed;
}

int RenderFixture::PixelsOf(engine::SceneObject& object, const std::string& name) {
    const Picture with = Capture(name + "_with");
    object.SetActive(false);
    const Picture without = Capture(name + "_without");
    object.SetActive(true);
    EXPECT_FALSE(with.mRgba.empty());
    return CountChanged(with, without);
}

size_t RenderFixture::Picture::CountDistinctColours() const {
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < mRgba.size(); i += 4) {
        colours.insert(static_cast<uint32_t>(mRgba[i] | mRgba[i + 1] << 8 | mRgba[i + 2] << 16));
    }
    return colours.size();
}
