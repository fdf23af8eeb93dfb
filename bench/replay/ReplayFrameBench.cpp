// Plays recorded dives in a 720 x 1280 window as fast as the machine draws
// them, and after every game frame draws the same instance list with a plain
// OpenGL peer. Prints one JSON line per replay: the game's and the peer's
// frame times (median, p99, max), draw calls and triangles, and the ratios.
//   bench_replay REPLAY...
#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "MeasuredPlatform.h"
#include "PeerRenderer.h"
#include "app/ReplayFolder.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ReplayPlayer.h"
#include "engine/ReplayReader.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/GameScenes.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

struct Spread {
    double mMedian = 0.0;
    double mP99 = 0.0;
    double mMax = 0.0;
};

template <typename T>
Spread SpreadOf(std::vector<T> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const auto at = [&values](double f) {
        return static_cast<double>(values[static_cast<size_t>(f * (values.size() - 1))]);
    };
    return {at(0.5), at(0.99), at(1.0)};
}

std::string Json(const char* name, const Spread& s) {
    return "\"" + std::string(name) + "\": {\"median\": " + std::to_string(s.mMedian) +
           ", \"p99\": " + std::to_string(s.mP99) + ", \"max\": " + std::to_string(s.mMax) + "}";
}

bool PlayOne(const std::string& path) {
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
            if (engine.StartScene(reader.GetHeader().mScene)) {
                engine.Run();
                ok = reader.GetError().empty();
            }
            std::vector<float> game;
            std::vector<float> peerTimes;
            std::vector<int64_t> calls;
            std::vector<int64_t> triangles;
            const auto& frames = measured.GetFrames();
            // The first frame builds the shaders and atlases; it is told apart.
            const float firstFrame = frames.empty() ? 0.0f : frames.front().mGameMicros;
            size_t slowest = 0;
            for (size_t i = 1; i < frames.size(); ++i) {
                const auto& f = frames[i];
                if (f.mGameMicros > frames[slowest].mGameMicros || slowest == 0) {
                    slowest = i;
                }
                game.push_back(f.mGameMicros);
                peerTimes.push_back(f.mPeerMicros);
                calls.push_back(f.mDrawCalls);
                triangles.push_back(f.mTriangles);
            }
            const Spread g = SpreadOf(game);
            const Spread p = SpreadOf(peerTimes);
            std::cout << "{\"replay\": \"" << std::filesystem::path(path).filename().string()
                      << "\", \"frames\": " << game.size() << ", " << Json("gameUs", g) << ", "
                      << Json("peerUs", p) << ", " << Json("drawCalls", SpreadOf(calls)) << ", "
                      << Json("triangles", SpreadOf(triangles))
                      << ", \"fpsRatio\": " << (g.mMedian > 0 ? p.mMedian / g.mMedian : 0.0)
                      << ", \"maxOverMedian\": " << (g.mMedian > 0 ? g.mMax / g.mMedian : 0.0)
                      << ", \"slowestFrame\": " << slowest << ", \"firstFrameUs\": " << firstFrame
                      << "}" << std::endl;
        }
    }
    std::filesystem::remove_all(folder);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bench_replay REPLAY...\n";
        return 2;
    }
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        ok = PlayOne(argv[i]) && ok;
    }
    return ok ? 0 : 1;
}
