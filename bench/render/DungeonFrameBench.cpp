// A dungeon-like frame at 720 x 1280 through the real renderer, each frame
// beside a plain OpenGL peer drawing the same instances (bench/replay's).
// Draws off screen (no window system's copy) unless SDL_VIDEODRIVER names a driver.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "MeasuredPlatform.h"
#include "PeerRenderer.h"
#include "TemporaryFolder.h"
#include "TestModels.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ModelRenderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/gl/GlRenderer.h"
#include "engine/sdl/SdlPlatform.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

// The floor is 18 x 18 cells, so BuildDungeon places 324 blocks, one a cell.
constexpr int kCells = 18;
constexpr float kCell = 5.0f;
constexpr int kBlockVoxels = 20;
// World size of one voxel, used as the scale of each block: 5 / 20 = 0.25, so a block 20 voxels
// wide fills its cell exactly.
constexpr float kVoxel = kCell / kBlockVoxels;

// A block like the generated art: 20 x 20 x 25 voxels with speckled colours.
std::shared_ptr<const engine::VoxModel> SpeckledBlock(int height, uint8_t base) {
    return TestModels::Make(kBlockVoxels, kBlockVoxels, height, [base](int x, int y, int z) {
        // The speckles depend on the position alone, so each run draws the same picture. Voxel (1,
        // 0, 0) gives 73856093, remainder 3, and keeps the base colour. The products are signed
        // ints and must not overflow: at z = 24, the top of a 25 high block, the last is
        // 2003826984, and z = 26 would pass the limit.
        const unsigned h = static_cast<unsigned>(x * 73856093 ^ y * 19349663 ^ z * 83492791);
        return static_cast<uint8_t>(h % 7 == 0 ? TestModels::STONE_DARK : base);
    });
}

void Place(const std::shared_ptr<const engine::VoxModel>& model, Vec3 position, float scale,
           float yaw = 0.0f) {
    SceneObject* o = SceneObject::Create("Model");
    o->SetLocalPosition(position);
    o->SetLocalEulerAngles({0, yaw, 0});
    o->SetLocalScale({scale, scale, scale});
    o->AddComponent<engine::ModelRenderer>()->mModel = model;
}

// Adds text, half-transparent panels and buttons over the floor, work that the game's frame pays
// for and the peer leaves out.
void AddHud(SceneObject* canvas) {
    const char* labels[] = {"ＨＰ　１２３／４５６",
                            "ＳＴ　９９／９９",
                            "Ｂ１２Ｆ",
                            "ＬＶ　４２",
                            "ゴブリン",
                            "１２３４",
                            "ＭＥＮＵ",
                            "ＩＴＥＭ"};
    for (int i = 0; i < 8; ++i) {
        SceneObject* panel = SceneObject::Create("Panel", canvas);
        panel->AddComponent<engine::UiRect>()->SetFixed({0, 0}, {0.5f, 0.5f}, {300, 60});
        // Two columns, filled row by row: i / 2 is a whole-number division, so panel 5 goes to x =
        // 550 and y = 1240 - 140 = 1100. Rows lie 70 apart for panels 60 high.
        panel->SetLocalPosition(
            {i % 2 == 0 ? 170.0f : 550.0f, 1240.0f - 70.0f * static_cast<float>(i / 2), 0});
        panel->AddComponent<engine::UiImage>()->mColor = {0, 0, 0, 0.5f};
        SceneObject* label = SceneObject::Create("Label", panel);
        auto* text = label->AddComponent<engine::UiText>();
        text->mText = labels[i];
        text->mFontSize = 36;
        text->mShadow = true;
    }
    for (int i = 0; i < 3; ++i) {
        SceneObject* button = SceneObject::Create("Button", canvas);
        button->AddComponent<engine::UiRect>()->SetFixed({0, 0}, {0.5f, 0.5f}, {200, 120});
        // Centres at 140, 360 and 580 leave 20 between buttons 200 wide.
        button->SetLocalPosition({140.0f + 220.0f * static_cast<float>(i), 90.0f, 0});
        button->AddComponent<engine::UiImage>()->mColor = {0.2f, 0.3f, 0.6f, 0.9f};
    }
}

// The blocks BuildDungeon lays out, so one layout serves both kinds of art. The drop goes with the
// floor model and must change with its height.
struct DungeonModels {
    std::shared_ptr<const engine::VoxModel> mFloor;
    std::shared_ptr<const engine::VoxModel> mWall;
    std::shared_ptr<const engine::VoxModel> mPillar;
    float mFloorDrop = 1.0f;  // how far the floor block sinks below the cell
};

// The floor is 4 voxels high, 4 * 0.25 = 1.0 in the world, which is the drop given as the last
// value.
DungeonModels SpeckledModels() {
    return {SpeckledBlock(4, TestModels::STONE), SpeckledBlock(25, TestModels::STONE),
            SpeckledBlock(25, TestModels::STONE_DARK), 1.0f};
}

// The generated art's cave blocks, when the asset folder has them.
DungeonModels GeneratedModels(engine::Resources& resources) {
    // Nothing is tested here: RunDungeon looks for empty models before it starts the scene.
    return {resources.LoadModel("Voxels/Blocks/cave_block"),
            resources.LoadModel("Voxels/Blocks/cave_wallfull"),
            resources.LoadModel("Voxels/Blocks/cave_walledge"), kCell};
}

// Runs as the scene's build function, so what it creates belongs to the scene being started.
void BuildDungeon(const DungeonModels& models) {
    SceneObject* camera = SceneObject::Create("Camera");
    camera->SetLocalPosition({9 * kCell, 9.0f, 4 * kCell});
    camera->SetLocalEulerAngles({28, 0, 0});
    camera->AddComponent<engine::Camera>()->mBackgroundColor = {0.02f, 0.02f, 0.05f, 1};

    for (int x = 0; x < kCells; ++x) {
        for (int z = 0; z < kCells; ++z) {
            const Vec3 cell{static_cast<float>(x) * kCell, 0.0f, static_cast<float>(z) * kCell};
            const bool border = x == 0 || z == 0 || x == kCells - 1 || z == kCells - 1;
            // Wall lines at x = 2, 6, 10 and 14, with a gap wherever z is 1, 4, 7 and so on. With
            // the border this makes 108 upright blocks and 216 floor blocks, none of them stacked.
            const bool inner = x % 4 == 2 && z % 3 != 1;
            if (border || inner) {
                Place((x + z) % 5 == 0 ? models.mPillar : models.mWall, cell, kVoxel);
            } else {
                Place(models.mFloor, cell + Vec3{0.0f, -models.mFloorDrop, 0.0f}, kVoxel);
            }
        }
    }
    // All five figures share this one model, as the blocks share theirs, so the peer can draw them
    // as instances of a single mesh.
    const auto figure = TestModels::Figure();
    Place(figure, {9 * kCell, 0, 6 * kCell}, 0.35f, 180);
    for (int i = 0; i < 4; ++i) {
        Place(figure,
              {(7.0f + static_cast<float>(i)) * kCell, 0,
               (9.0f + static_cast<float>(i % 2) * 2) * kCell},
              0.4f, 90.0f * static_cast<float>(i));
    }
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::UiCanvas>();
    AddHud(canvas);
}

// Game frames until `state` has enough, each followed by the peer drawing
// the same instance list; the benchmark's time is the game's frames alone.
void RunDungeon(benchmark::State& state, bool generatedArt) {
    // The last argument 0 keeps a value the caller has already set. Both must be set before the
    // window below starts SDL, which reads them then.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Declared first so that it is destroyed last: the folder goes only after the engine and the
    // window that use it.
    const TemporaryFolder data(GORVANE_BENCH_TMPDIR);
    engine::SdlPlatform window(data.GetPath(), "en", 720, 1280);
    // Declared after the window so that it is destroyed before it: its destructor deletes OpenGL
    // objects and needs the window's context.
    PeerRenderer peer;
    std::string error;
    if (!window.IsOpen() || !peer.Init(engine::GlProfile::DESKTOP_CORE_33, error)) {
        state.SkipWithError(("no OpenGL window or peer: " + error).c_str());
        return;
    }
    // Without this a swap could wait for the display, and both times would show the refresh rate
    // instead of the drawing.
    SDL_GL_SetSwapInterval(0);
    MeasuredPlatform measured(window, peer);
    engine::Engine engine(measured);
    const char* assets = std::getenv("GORVANE_ASSETS");
    engine.GetResources().SetSearchFolders({assets != nullptr ? assets : GORVANE_ASSET_DIR});
    const DungeonModels models =
        generatedArt ? GeneratedModels(engine.GetResources()) : SpeckledModels();
    if (models.mFloor->Empty() || models.mWall->Empty() || models.mPillar->Empty()) {
        state.SkipWithError("generated art not built (ninja gorvane_assets)");
        return;
    }
    // The function holds a reference to models, so the scene may be started only while they live.
    engine.GetScenes().Register("Dungeon", [&models] { BuildDungeon(models); });
    engine.StartScene("Dungeon");
    // Step is given its delta directly, so NextFrameDelta is called by hand: it sets the start
    // time from which Render measures the frame.
    const auto step = [&engine, &measured] {
        measured.NextFrameDelta();
        engine.Step(1.0f / 60.0f);
    };
    // Five frames before counting take the one-time work, such as making meshes, out of the
    // figures.
    for (int i = 0; i < 5; ++i) {
        step();
    }
    // The picture is taken in a frame of its own, before first is set, so its cost is not counted.
    if (const char* shot = std::getenv("GORVANE_BENCH_SHOT")) {
        engine.GetDevice().CaptureScreen(shot);
        step();
    }
    const size_t first = measured.GetFrames().size();
    for (auto _ : state) {
        step();
        // The benchmark wants seconds: 2500 microseconds become 0.0025. The peer's drawing happens
        // inside step too, but is left out of this time.
        state.SetIterationTime(measured.GetFrames().back().mGameMicros * 1e-6);
    }
    double gameMicros = 0.0;
    double peerMicros = 0.0;
    for (size_t i = first; i < measured.GetFrames().size(); ++i) {
        gameMicros += measured.GetFrames()[i].mGameMicros;
        peerMicros += measured.GetFrames()[i].mPeerMicros;
    }
    const auto frames = static_cast<double>(measured.GetFrames().size() - first);
    // For 100 frames in 250000 microseconds this gives 400 fps. If the peer took 200000, it
    // reaches 500 and the ratio is 0.8; a ratio above 1 means the game was faster.
    state.counters["fps"] = frames * 1e6 / gameMicros;
    state.counters["peer_fps"] = frames * 1e6 / peerMicros;
    state.counters["fps_ratio"] = peerMicros / gameMicros;
    // These two describe the last frame alone, not an average.
    state.counters["draw_calls"] = window.GetRenderer().GetLastDrawCalls();
    state.counters["triangles"] = static_cast<double>(window.GetRenderer().GetLastTriangles());
}
// A floor of speckled stone blocks, figures and a heads-up display at 720 x 1280.
void BM_DungeonFrame(benchmark::State& state) {
    RunDungeon(state, false);
}
// UseManualTime makes the benchmark report the times given to SetIterationTime instead of its own
// clock, which would include the peer.
BENCHMARK(BM_DungeonFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same floor built from the generated cave blocks.
void BM_DungeonFrameGeneratedArt(benchmark::State& state) {
    RunDungeon(state, true);
}
BENCHMARK(BM_DungeonFrameGeneratedArt)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
