#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"

// A headless engine with an empty scene named "Test" already running.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        mPlatform = std::make_unique<engine::HeadlessPlatform>(::testing::TempDir());
        mEngine = std::make_unique<engine::Engine>(*mPlatform);
        mEngine->GetScenes().Register("Test", [] {});
        mEngine->StartScene("Test");
    }
    void TearDown() override {
        mEngine.reset();
        mPlatform.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            mEngine->Step(mPlatform->GetFrameStep());
        }
    }

    std::unique_ptr<engine::HeadlessPlatform> mPlatform;
    std::unique_ptr<engine::Engine> mEngine;
};
