/*
 * Gives each test a fresh headless platform and engine with two empty scenes, "Test" running and
 * "Other" to switch to, and steps time by hand in whole frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/headless/HeadlessPlatform.h"

// A headless engine running an empty scene, with the generated assets to load from.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        mPlatform = std::make_unique<engine::HeadlessPlatform>(::testing::TempDir());
        mEngine = std::make_unique<engine::Engine>(*mPlatform);
        mEngine->GetResources().SetSearchFolders({TestAssetDir()});
        mEngine->GetScenes().Register("Test", [] {});
        mEngine->GetScenes().Register("Other", [] {});
        mEngine->StartScene("Test");
    }
    void TearDown() override {
        // The engine was built on a reference to the platform, so it has to go first.
        mEngine.reset();
        mPlatform.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            mEngine->Step(mPlatform->GetFrameStep());
        }
    }
    void Seconds(float seconds) {
        // The cast drops the fraction and the extra frame makes up for it: at a step of 0.25, one
        // second gives 4 + 1 = 5 frames.
        Frames(static_cast<int>(seconds / mPlatform->GetFrameStep()) + 1);
    }
    engine::RecordingAudioDevice& Audio() { return mPlatform->GetRecordingAudio(); }

    std::unique_ptr<engine::HeadlessPlatform> mPlatform;
    std::unique_ptr<engine::Engine> mEngine;
};
