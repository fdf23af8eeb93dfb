#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/sdl/SdlPlatform.h"

// A real window (off-screen under SDL_VIDEODRIVER=offscreen) and engine, and
// the pictures captured from it.
class RenderFixture : public ::testing::Test {
protected:
    struct Picture {
        int mWidth = 0;
        int mHeight = 0;
        std::vector<uint8_t> mRgba;

        const uint8_t* At(int x, int y) const {
            return &mRgba[static_cast<size_t>((y * mWidth + x) * 4)];
        }
        size_t CountDistinctColours() const;
    };

    void SetUp() override {
        Open(engine::SdlPlatform::DEFAULT_WIDTH, engine::SdlPlatform::DEFAULT_HEIGHT);
    }
    void Open(int width, int height);
    // Open, with the build's assets, the game's scenes and fresh records.
    void OpenGame(int width, int height);
    void Close();
    void TearDown() override;
    void Frames(int n);
    // Runs one frame with a capture and reads the PNG it wrote.
    Picture Capture(const std::string& name);
    // Pixels whose colour differs visibly between two pictures.
    static int CountChanged(const Picture& a, const Picture& b);
    // The pixels `object` shows in the frame: those that change when it is
    // taken out of the picture (captured as `name`_with and `name`_without).
    int PixelsOf(engine::SceneObject& object, const std::string& name);

    std::filesystem::path mDataDir;
    std::unique_ptr<engine::SdlPlatform> mPlatform;
    std::unique_ptr<engine::Engine> mEngine;
};
