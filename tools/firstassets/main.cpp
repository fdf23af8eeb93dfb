// Plays the game headless from its start until its title has been on screen
// for a while, and prints the asset files it read (relative to the asset
// folder, one a line). Usage: firstassets ASSET_DIR
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "RecordingFileSystem.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/GameScenes.h"
#include "game/town/TitleSceneManager.h"

namespace {

constexpr int kMaxFramesToTitle = 600;
// The title's first seconds: whatever it reads while it settles.
constexpr int kTitleFrames = 180;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: firstassets ASSET_DIR\n";
        return 2;
    }
    const std::filesystem::path assets = std::filesystem::absolute(argv[1]).lexically_normal();
    // A fresh player: no saves.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("firstassets-" + std::to_string(::getpid()));
    engine::HeadlessPlatform platform(data.string());
    RecordingFileSystem files;
    platform.SetFileSystem(&files);
    int frames = 0;
    {
        engine::Engine engine(platform);
        engine.GetFiles().CreateFolders(engine.GetDevice().GetDataPath());
        engine.GetResources().SetSearchFolders({assets.string()});
        GameScenes::RegisterAll(engine.GetScenes());
        if (!engine.StartScene(GameScenes::START_SCENE)) {
            return 1;
        }
        const std::string title = TitleSceneManager::SCENE_NAME;
        while (engine.GetScenes().GetActiveSceneName() != title && frames < kMaxFramesToTitle) {
            engine.Step(platform.GetFrameStep());
            ++frames;
        }
        if (engine.GetScenes().GetActiveSceneName() != title) {
            std::cerr << "firstassets: the title never came\n";
            return 1;
        }
        for (int i = 0; i < kTitleFrames; ++i) {
            engine.Step(platform.GetFrameStep());
        }
    }
    std::filesystem::remove_all(data);
    const std::string prefix = assets.string() + "/";
    for (const std::string& path : files.GetRead()) {
        if (path.compare(0, prefix.size(), prefix) == 0) {
            std::cout << path.substr(prefix.size()) << '\n';
        }
    }
    return 0;
}
