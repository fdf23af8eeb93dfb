// Plays recorded dives in a 720 x 1280 window as fast as the machine draws
// them, and after every game frame draws the same instance list with a plain
// OpenGL peer. Prints one JSON line per replay: the floor theme it shows,
// the game's and the peer's frame times (median, p99, max), draw calls and
// triangles, the ratios, the slowest frame with its scene, and the slowest
// first frame of a new scene or floor.
//   bench_replay [--frames DIR] REPLAY...   DIR gets every frame, one table a replay
#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "MeasuredPlatform.h"
#include "PeerRenderer.h"
#include "ReplayReport.h"
#include "app/ReplayFolder.h"
#include "app/autoplay/FindInScene.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ReplayPlayer.h"
#include "engine/ReplayReader.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/GameScenes.h"
#include "game/ids/FloorTypeId.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/save/Global.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Where the frame just drawn was: the scene and, in a dungeon, the floor built and its theme.
FramePlace PlaceOf(engine::Engine& engine) {
    FramePlace place{engine.GetScenes().GetActiveSceneName(), "", -1};
    const auto* maze = autoplay::FindInScene<MazeSceneManager>(engine, MazeSceneManager::SCENE_NAME,
                                                               "MazeSceneManager");
    if (maze == nullptr || maze->ROOM_MANAGER == nullptr) {
        return place;
    }
    place.mFloor = maze->ROOM_MANAGER->GetFloorNum();
    // The floor is laid out by the time it is played.
    if (maze->GetState() == MazeSceneManager::STATE::PLAY) {
        place.mTheme = FloorTypeId::GetFloorTypeFileName(maze->ROOM_MANAGER->GetRoomFloorTypeId());
    }
    return place;
}

bool PlayOne(const std::string& path, const std::string& tableFolder) {
    engine::ReplayReader reader;
    std::string error;
    if (!reader.Open(path, error)) {
        std::cerr << "bench_replay: " << error << '\n';
        return false;
    }
    std::string folder = ReplayFolder::MakeTemporary(error);
    engine::PosixFileSystem files;
    if (folder.empty() || !ReplayFolder::Fill(files, folder, reader.GetHeader().mFiles, error)) {
        std::cerr << "bench_replay: " << error << '\n';
        return false;
    }
    bool ok = false;
    {
        engine::SdlPlatform window(folder, reader.GetHeader().mLanguage, kWidth, kHeight);
        PeerRenderer peer;
        if (!window.IsOpen() || !peer.Init(engine::GlProfile::DESKTOP_CORE_33, error)) {
            std::cerr << "bench_replay: no window or peer (" << error << ")\n";
        } else {
            // Frames as fast as they are drawn, for the game and the peer alike.
            SDL_GL_SetSwapInterval(0);
            MeasuredPlatform measured(window, peer);
            engine::ReplayPlayer player(measured, reader);
            engine::Engine engine(player);
            engine.GetResources().SetSearchFolders({GORVANE_ASSET_DIR});
            engine::Random::InitState(reader.GetHeader().mSeed);
            GameScenes::RegisterAll(engine.GetScenes());
            player.mOnFinished = [&engine] { engine.RequestQuit(); };
            // Looked at between frames, outside the measured time.
            // One place a drawn frame (a scene's load draws nothing).
            std::vector<FramePlace> places;
            engine.mAfterFrame = [&engine, &places, &measured] {
                if (places.size() < measured.GetFrames().size()) {
                    places.push_back(PlaceOf(engine));
                }
            };
            if (engine.StartScene(reader.GetHeader().mScene)) {
                engine.Run();
                ok = reader.GetError().empty();
            }
            // The records are the process's own: the next replay loads its own saves.
            Global::DestroyInstance();
            const std::filesystem::path replay(path);
            const ReplayReport report(replay.filename().string(), measured.GetFrames(), places);
            report.WriteJson(std::cout);
            if (!tableFolder.empty()) {
                std::ofstream table(std::filesystem::path(tableFolder) /
                                    (replay.stem().string() + ".tsv"));
                report.WriteTable(table);
            }
        }
    }
    std::filesystem::remove_all(folder);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> replays(argv + 1, argv + argc);
    std::string tableFolder;
    if (replays.size() >= 2 && replays[0] == "--frames") {
        tableFolder = replays[1];
        replays.erase(replays.begin(), replays.begin() + 2);
    }
    if (replays.empty()) {
        std::cerr << "usage: bench_replay [--frames DIR] REPLAY...\n";
        return 2;
    }
    bool ok = true;
    for (const std::string& replay : replays) {
        ok = PlayOne(replay, tableFolder) && ok;
    }
    return ok ? 0 : 1;
}
