// Scene loads: building each scene and its first frame (awake and start).
// Target: under 5 ms each. "Warm" reloads a scene whose models are cached;
// "Cold" is the first load in a fresh engine, models read and meshed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/GameScenes.h"
#include "game/save/Global.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
const char* const SCENES[] = {"TitleScene", "FieldScene", "CastleScene", "BlacksmithScene",
                              "MazeScene"};

// A headless engine with every scene registered and a hero in the middle of
// the plain, so each scene has something to show.
class SceneBench {
public:
    SceneBench() {
        mPlatform = std::make_unique<engine::HeadlessPlatform>(mDataDir.GetPath());
        mEngine = std::make_unique<engine::Engine>(*mPlatform);
        if (const char* assets = std::getenv("GORVANE_ASSETS")) {
            mEngine->GetResources().SetSearchFolders({assets});
        }
        GameScenes::RegisterAll(mEngine->GetScenes());
        Global::DestroyInstance();
        PlayerSaveData& save = Global::Instance().GetPlayerSD();
        save.mChallengeNum = 3;
        save.ChangeDungeonId(DungeonId::ID::PLAIN, 0);
        save.mDungeonFloorNum = 2;
        save.SetClearDungeonFlg(DungeonId::ID::TUTORIAL, true);
    }
    ~SceneBench() {
        Global::DestroyInstance();  // waits for the last write while the files are there
        mEngine.reset();
        mPlatform.reset();
    }

    void Load(const std::string& name) {
        // The dungeon scene needs a dive; the castle clears it.
        Global::Instance().GetPlayerSD().ChangeDungeonId(DungeonId::ID::PLAIN, 0);
        mEngine->StartScene(name);
        mEngine->Step(FRAME);
    }

private:
    TemporaryFolder mDataDir{GORVANE_BENCH_TMPDIR};
    std::unique_ptr<engine::HeadlessPlatform> mPlatform;
    std::unique_ptr<engine::Engine> mEngine;
};

void BM_SceneLoadWarm(benchmark::State& state) {
    const std::string name = SCENES[state.range(0)];
    SceneBench bench;
    bench.Load(name);
    for (auto _ : state) {
        bench.Load(name);
    }
    state.SetLabel(name);
}
BENCHMARK(BM_SceneLoadWarm)->DenseRange(0, std::size(SCENES) - 1)->Unit(benchmark::kMillisecond);

void BM_SceneLoadCold(benchmark::State& state) {
    const std::string name = SCENES[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<SceneBench>();
        state.ResumeTiming();
        bench->Load(name);
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    state.SetLabel(name);
}
BENCHMARK(BM_SceneLoadCold)
    ->DenseRange(0, std::size(SCENES) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
