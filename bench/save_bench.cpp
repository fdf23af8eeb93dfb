// Saves and the frame: what a save costs the frame that asks for it, and
// field and castle loads (each saves the progress record), with the durable
// write done by the writer thread ("Background") against the same write done
// on the frame ("OnFrame"), all in a data folder on a real disk.
// Targets: a save under 0.1 ms on the frame, field and castle loads under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/GameScenes.h"
#include "game/save/Global.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class SaveBench {
public:
    explicit SaveBench(bool background) {
        SaveWriter::SetBackground(background);
        mPlatform = std::make_unique<engine::HeadlessPlatform>(mDataDir.GetPath());
        mEngine = std::make_unique<engine::Engine>(*mPlatform);
        if (const char* assets = std::getenv("GORVANE_ASSETS")) {
            mEngine->GetResources().SetSearchFolders({assets});
        }
        GameScenes::RegisterAll(mEngine->GetScenes());
        Global::DestroyInstance();
        Global::Instance().GetPlayerSD().mChallengeNum = 3;
    }
    ~SaveBench() {
        Global::DestroyInstance();  // waits for the last write while the files are there
        mEngine.reset();
        mPlatform.reset();
        SaveWriter::SetBackground(true);
    }

    void Load(const char* scene) {
        mEngine->StartScene(scene);
        mEngine->Step(FRAME);
    }

private:
    // Not a RAM disk: a folder of the build tree.
    TemporaryFolder mDataDir{GORVANE_BENCH_TMPDIR};
    std::unique_ptr<engine::HeadlessPlatform> mPlatform;
    std::unique_ptr<engine::Engine> mEngine;
};

// Between frames the disk has time; the next save point is never at once.
void Settle(benchmark::State& state) {
    state.PauseTiming();
    Global::Instance().WaitForSaves();
    state.ResumeTiming();
}

void BM_SaveProgress(benchmark::State& state) {
    const bool background = state.range(0) != 0;
    SaveBench bench(background);
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    for (auto _ : state) {
        ++psd.mDungeonKill;  // new bytes each time, so each save is written
        Global::Instance().SavePlayerSD();
        Settle(state);
    }
    state.SetLabel(background ? "Background" : "OnFrame");
}
BENCHMARK(BM_SaveProgress)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_TownLoadOnDisk(benchmark::State& state) {
    const bool background = state.range(1) != 0;
    const char* scene = state.range(0) == 0 ? "FieldScene" : "CastleScene";
    SaveBench bench(background);
    bench.Load(scene);
    for (auto _ : state) {
        bench.Load(scene);
        Settle(state);
    }
    state.SetLabel(std::string(scene) + (background ? " Background" : " OnFrame"));
}
BENCHMARK(BM_TownLoadOnDisk)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

}  // namespace
