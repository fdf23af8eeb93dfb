#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/GameScenes.h"
#include "game/save/Global.h"

// The whole game on a headless engine, over a data folder of the case's own.
class HeadlessGame {
protected:
    void StartGame(const std::string& folderName) {
        mDataDir = std::filesystem::path(::testing::TempDir()) / folderName;
        std::filesystem::remove_all(mDataDir);
        std::filesystem::create_directories(mDataDir);
        mPlatform = std::make_unique<engine::HeadlessPlatform>(mDataDir.string());
        mEngine = std::make_unique<engine::Engine>(*mPlatform);
        mEngine->GetResources().SetSearchFolders({TestAssetDir()});
        GameScenes::RegisterAll(mEngine->GetScenes());
    }
    void StopGame() {
        Global::DestroyInstance();  // its last save lands before the files go
        mEngine.reset();
        mPlatform.reset();
        std::filesystem::remove_all(mDataDir);
    }

    std::filesystem::path mDataDir;
    std::unique_ptr<engine::HeadlessPlatform> mPlatform;
    std::unique_ptr<engine::Engine> mEngine;
};
