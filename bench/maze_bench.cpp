#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/maze/CameraStand.h"
#include "game/maze/MazeFloorBuilder.h"
#include "game/maze/RoomManager.h"
#include "game/save/Global.h"

namespace {

// A headless engine with the floor half of the dungeon scene, on a dive of
// the plain dungeon.
class MazeBenchScene {
public:
    MazeBenchScene() {
        mPlatform = std::make_unique<engine::HeadlessPlatform>(mDataDir.GetPath());
        mEngine = std::make_unique<engine::Engine>(*mPlatform);
        if (const char* assets = std::getenv("GORVANE_ASSETS")) {
            mEngine->GetResources().SetSearchFolders({assets});
        }
        mEngine->GetScenes().Register("Bench", [] {});
        mEngine->StartScene("Bench");
        Global::DestroyInstance();
        PlayerSaveData& save = Global::Instance().GetPlayerSD();
        save.mDungeonId = static_cast<int32_t>(DungeonId::ID::PLAIN);
        save.mDungeonSeed = 987654;
        save.mChallengeNum = 5;
        save.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 3, 0);
        save.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 3, 0);
        mRoom = MazeFloorBuilder::Build(nullptr);
        mRoom->InitRoomManager();
    }
    ~MazeBenchScene() {
        Global::DestroyInstance();
        mEngine.reset();
        mPlatform.reset();
    }

    RoomManager& Room() { return *mRoom; }
    // One engine frame: objects destroyed while a floor changed are removed.
    void Frame() { mEngine->Step(1.0f / 60.0f); }

private:
    TemporaryFolder mDataDir{GORVANE_BENCH_TMPDIR};
    std::unique_ptr<engine::HeadlessPlatform> mPlatform;
    std::unique_ptr<engine::Engine> mEngine;
    RoomManager* mRoom = nullptr;
};

// Building one ordinary floor (layout, blocks, hero, ten monsters, ten
// treasures), the pools already grown by earlier floors.
void BM_FloorBuild(benchmark::State& state) {
    MazeBenchScene scene;
    for (int floor = 1; floor <= 9; ++floor) {
        scene.Room().InitRoom(floor);
        scene.Frame();
    }
    int floor = 1;
    for (auto _ : state) {
        scene.Room().InitRoom(floor);
        floor = floor % 9 + 1;
        state.PauseTiming();
        scene.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloorBuild)->Unit(benchmark::kMicrosecond);

// One logic frame of the dungeon (the floor step with ten monsters acting on
// their turns, then the camera rig), as the dungeon scene runs it.
void BM_DungeonLogicFrame(benchmark::State& state) {
    MazeBenchScene scene;
    scene.Room().InitRoom(3);
    MonsterManager& monsters = *scene.Room().GetMonsterManager();
    int frame = 0;
    for (auto _ : state) {
        scene.Room().UpdateRoom(1.0f / 60.0f);
        scene.Room().CAMERA_STAND->UpdateCameraStand(1.0f / 60.0f);
        // Keep ten monsters alive and on the floor.
        if (++frame % 600 == 0) {
            state.PauseTiming();
            scene.Room().InitRoom(3);
            state.ResumeTiming();
        }
    }
    state.counters["monsters"] = static_cast<double>(monsters.GetEnableMonsterList().size());
}
BENCHMARK(BM_DungeonLogicFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
