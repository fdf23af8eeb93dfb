#include "game/actors/FloorModelNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MazeFloorFixture.h"
#include "TestPaths.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "engine/UpcomingModels.h"
#include "game/data/DungeonParamMaster.h"
#include "game/rules/EncountMaster.h"

namespace {

constexpr DungeonId::ID kThemes[] = {
    DungeonId::ID::PLAIN,          DungeonId::ID::FOREST, DungeonId::ID::CAVE,
    DungeonId::ID::WATERWAY,       DungeonId::ID::TEMPLE, DungeonId::ID::VOLCANO,
    DungeonId::ID::LUCIFER_PALACE,
};

class FloorModelNamesTest : public MazeFloorFixture {
protected:
    // The floor's blocks, monsters and things lying about that take part in the frame.
    std::map<const engine::VoxModel*, std::string> ShownFloorModels() {
        std::map<const engine::VoxModel*, std::string> shown;
        for (const engine::ModelRenderer* renderer : mEngine->GetWorld().GetLists().GetModels()) {
            const std::string& name = renderer->GetSceneObject()->GetName();
            const bool floorThing = name == "Model" || name.rfind("Voxels/Monsters/", 0) == 0 ||
                                    name.rfind("Voxels/Traps/", 0) == 0;
            if (floorThing && renderer->GetSceneObject()->IsActiveInHierarchy() &&
                renderer->mModel && !renderer->mModel->Empty()) {
                shown.emplace(renderer->mModel.get(),
                              name + " of " + renderer->GetSceneObject()->GetParent()->GetName());
            }
        }
        return shown;
    }
    std::set<const engine::VoxModel*> Loaded(const std::vector<std::string>& names) {
        std::set<const engine::VoxModel*> models;
        for (const std::string& name : names) {
            models.insert(mEngine->GetResources().LoadModel(name).get());
        }
        return models;
    }
};

struct FloorCase {
    DungeonId::ID mDungeon;
    int mFloor;  // -1: the boss's floor
};

class FloorModelNamesOfFloorTest : public FloorModelNamesTest,
                                   public ::testing::WithParamInterface<FloorCase> {};

// What a floor shows was named before it was built: nothing is left for its first frame.
TEST_P(FloorModelNamesOfFloorTest, EveryModelTheBuiltFloorShowsWasNamedAhead) {
    const DungeonId::ID dungeon = GetParam().mDungeon;
    const int floor =
        GetParam().mFloor >= 0 ? GetParam().mFloor : EncountMaster::GetLastFloorNum(dungeon) + 1;
    const std::set<const engine::VoxModel*> named = Loaded(
        FloorModelNames::Of(DungeonParamMaster::GetParam(dungeon), floor, Save().mDungeonSeed));
    Enter(dungeon, floor);
    const auto shown = ShownFloorModels();
    EXPECT_GE(shown.size(), 3u);
    for (const auto& [model, name] : shown) {
        EXPECT_TRUE(named.count(model) != 0) << name << " was not named ahead";
    }
}

std::vector<FloorCase> FloorCases() {
    std::vector<FloorCase> cases;
    for (const DungeonId::ID dungeon : kThemes) {
        for (const int floor : {0, 1, 2, -1}) {
            cases.push_back({dungeon, floor});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Themes, FloorModelNamesOfFloorTest, ::testing::ValuesIn(FloorCases()),
                         [](const ::testing::TestParamInfo<FloorCase>& info) {
                             const FloorCase& c = info.param;
                             return "Dungeon" + std::to_string(static_cast<int>(c.mDungeon)) +
                                    (c.mFloor >= 0 ? "Floor" + std::to_string(c.mFloor)
                                                   : std::string("BossFloor"));
                         });

TEST_F(FloorModelNamesTest, AFloorNamesTheNextOneAsItsModelsToPrepare) {
    Enter(DungeonId::ID::CAVE, 1);
    const DungeonParamData& param = DungeonParamMaster::GetParam(DungeonId::ID::CAVE);
    engine::UpcomingModels& upcoming = mEngine->GetUpcomingModels();
    while (upcoming.HasPending()) {
        upcoming.LoadSome(8);
    }
    std::set<const engine::VoxModel*> expected =
        Loaded(FloorModelNames::Of(param, 2, Save().mDungeonSeed));
    std::set<const engine::VoxModel*> got;
    for (const auto& model : upcoming.GetLoaded()) {
        got.insert(model.get());
    }
    EXPECT_EQ(got, expected);
}

TEST(FloorModelNamesFilesTest, EveryNameIsAGeneratedModel) {
    for (const DungeonId::ID dungeon : kThemes) {
        const DungeonParamData& param = DungeonParamMaster::GetParam(dungeon);
        for (int floor = 0; floor <= EncountMaster::GetLastFloorNum(dungeon) + 1; ++floor) {
            for (const std::string& name : FloorModelNames::Of(param, floor, 1234)) {
                EXPECT_TRUE(std::filesystem::is_regular_file(TestAssetDir() + "/" + name + ".vox"))
                    << name;
            }
        }
    }
}

// The field names the entrance before the dive's seed is drawn.
TEST(FloorModelNamesFilesTest, TheEntranceLooksTheSameWhateverTheSeed) {
    for (int id = 1; id < static_cast<int>(DungeonId::ID::NUM); ++id) {
        const DungeonParamData& param =
            DungeonParamMaster::GetParam(static_cast<DungeonId::ID>(id));
        for (const int seed : {0, 1, 77777, -5}) {
            EXPECT_EQ(FloorModelNames::Of(param, 0, seed), FloorModelNames::Of(param, 0, 0))
                << "dungeon " << id << ", seed " << seed;
        }
    }
}

}  // namespace
