#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/save/Global.h"

// A headless engine on a fresh data folder, with an empty scene running.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mDataDir = std::filesystem::path(::testing::TempDir()) /
                   (std::string("gorvane_") + info->test_suite_name() + "_" + info->name() + "_" +
                    std::to_string(::getpid()));  // other checkouts run the same tests at once
        std::filesystem::remove_all(mDataDir);
        std::filesystem::create_directories(mDataDir);
        mPlatform = std::make_unique<engine::HeadlessPlatform>(mDataDir.string());
        mEngine = std::make_unique<engine::Engine>(*mPlatform);
        mEngine->GetResources().SetSearchFolders({TestAssetDir()});
        // Records are process-wide: each test starts from its own data folder.
        Global::DestroyInstance();
        // Saves are written at once, so tests can fail a step on cue and look at
        // the files right after; SaveWriterTest covers the writer thread.
        SaveWriter::SetBackground(false);
        mEngine->GetScenes().Register("Empty", [] {});
        mEngine->StartScene("Empty");
    }
    void TearDown() override {
        Global::DestroyInstance();
        mEngine.reset();
        mPlatform.reset();
        std::filesystem::remove_all(mDataDir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            mEngine->Step(mPlatform->GetFrameStep());
        }
    }
    void Frame(float seconds) { mEngine->Step(seconds); }

    std::filesystem::path mDataDir;
    std::unique_ptr<engine::HeadlessPlatform> mPlatform;
    std::unique_ptr<engine::Engine> mEngine;
};
