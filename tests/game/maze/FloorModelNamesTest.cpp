/*
 * Checks that the models a floor needs are named before they are shown, so that none is left to
 * prepare in the middle of play. FloorModelNames gives paths; the fixture turns them into model
 * addresses through the resources and compares these with what the built world renders or what the
 * engine's list of upcoming models has loaded. That works as long as one path yields the same
 * model object each time. The parameterized tests run over early floors and boss floors of the
 * themes, while the plain ones at the end look at names and files without a floor being built.
 */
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
#include "game/actors/Effect.h"
#include "game/actors/MonsterAi.h"
#include "game/data/AttackParamMaster.h"
#include "game/data/DungeonParamMaster.h"
#include "game/maze/Marker.h"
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
        // Keyed by model, since several objects can share one; emplace then keeps the first
        // object's name for the failure message.
        std::map<const engine::VoxModel*, std::string> shown;
        for (const engine::ModelRenderer* renderer : mEngine->GetWorld().GetLists().GetModels()) {
            const std::string& name = renderer->GetSceneObject()->GetName();
            // rfind with position 0 tests for a prefix: monsters and traps are recognised by the
            // path in their object name, the rest by the exact name Model.
            const bool floorThing = name == "Model" || name.rfind("Voxels/Monsters/", 0) == 0 ||
                                    name.rfind("Voxels/Traps/", 0) == 0;
            // Inactive objects and empty models draw nothing, so no name is demanded for them.
            if (floorThing && renderer->GetSceneObject()->IsActiveInHierarchy() &&
                renderer->mModel && !renderer->mModel->Empty()) {
                shown.emplace(renderer->mModel.get(),
                              name + " of " + renderer->GetSceneObject()->GetParent()->GetName());
            }
        }
        return shown;
    }
    // Every model the built floor named for the renderer to prepare.
    std::set<const engine::VoxModel*> NamedAhead() {
        engine::UpcomingModels& upcoming = mEngine->GetUpcomingModels();
        // The queue is drained in portions of eight, as GetLoaded would otherwise lack whatever is
        // still pending.
        while (upcoming.HasPending()) {
            upcoming.LoadSome(8);
        }
        std::set<const engine::VoxModel*> named;
        for (const auto& model : upcoming.GetLoaded()) {
            named.insert(model.get());
        }
        return named;
    }
    std::set<const engine::VoxModel*> Loaded(const std::vector<std::string>& names) {
        std::set<const engine::VoxModel*> models;
        for (const std::string& name : names) {
            // Only the address is kept and the handle is dropped, so these pointers are of use
            // only while the resources hold on to the models.
            models.insert(mEngine->GetResources().LoadModel(name).get());
        }
        return models;
    }
};

struct FloorCase {
    DungeonId::ID mDungeon;
    int mFloor;  // -1: the boss's floor
};

// Joins the floor fixture with a parameter source, so that a TEST_P can enter a real floor and run
// once for each FloorCase.
class FloorModelNamesOfFloorTest : public FloorModelNamesTest,
                                   public ::testing::WithParamInterface<FloorCase> {};

// What a floor shows was named before it was built: nothing is left for its first frame.
TEST_P(FloorModelNamesOfFloorTest, EveryModelTheBuiltFloorShowsWasNamedAhead) {
    const DungeonId::ID dungeon = GetParam().mDungeon;
    // -1 becomes the floor after the last ordinary one: if that were 5, the boss would be on 6.
    const int floor =
        GetParam().mFloor >= 0 ? GetParam().mFloor : EncountMaster::GetLastFloorNum(dungeon) + 1;
    // Taken before Enter, so the names must follow from dungeon, floor and seed alone, with
    // nothing read from the built floor. The seed has to be the one the floor is then built with,
    // or the two could differ.
    const std::set<const engine::VoxModel*> named = Loaded(
        FloorModelNames::Of(DungeonParamMaster::GetParam(dungeon), floor, Save().mDungeonSeed));
    Enter(dungeon, floor);
    const auto shown = ShownFloorModels();
    // Guards the loop below, which would pass without checking a thing if no floor model were
    // shown.
    EXPECT_GE(shown.size(), 3u);
    for (const auto& [model, name] : shown) {
        EXPECT_TRUE(named.count(model) != 0) << name << " was not named ahead";
    }
}

std::vector<FloorCase> FloorCases() {
    std::vector<FloorCase> cases;
    // Seven themes with four floors each make 28 cases.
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
                             // GoogleTest wants unique names made of letters and digits, so the
                             // minus sign of -1 cannot be printed and the boss floor gets a word
                             // instead.
                             return "Dungeon" + std::to_string(static_cast<int>(c.mDungeon)) +
                                    (c.mFloor >= 0 ? "Floor" + std::to_string(c.mFloor)
                                                   : std::string("BossFloor"));
                         });

TEST_F(FloorModelNamesTest, AFloorNamesItsFightsEffectsAndTheNextFloorAsItsModelsToPrepare) {
    Enter(DungeonId::ID::CAVE, 1);
    const DungeonParamData& param = DungeonParamMaster::GetParam(DungeonId::ID::CAVE);
    const Player::CarriedWeaponLooks weapons = Hero().GetCarriedWeaponLooks();
    std::set<const engine::VoxModel*> expected =
        Loaded(FloorModelNames::EffectsOf(param, 1, weapons.mEffects));
    for (const auto& more :
         {Loaded(weapons.mModels), Loaded(FloorModelNames::Of(param, 2, Save().mDungeonSeed))}) {
        expected.insert(more.begin(), more.end());
    }
    // The sets must be equal, so a surplus model fails just as a missing one does. Expected are
    // the effects of this floor's fights, the looks of the carried weapons and the models of floor
    // 2.
    EXPECT_EQ(NamedAhead(), expected);
}

// EQUIP mid-floor: the weapon taken up and its blows show prepared models.
TEST_F(FloorModelNamesTest, EveryWeaponCarriedShowsPreparedModelsWhenTakenUpMidFloor) {
    // The weapons go into the save before Enter, because the built floor names the models of what
    // the hero carries at that time.
    Save().SetCarryWeapon(1, WeaponId::ID::STAFF, 3, 0);
    Save().SetCarryWeapon(2, WeaponId::ID::BOW, 1, 7);
    Save().SetCarryWeapon(3, WeaponId::ID::HAMMER, 2, 1);
    Enter(DungeonId::ID::TEMPLE, 1);
    const std::set<const engine::VoxModel*> named = NamedAhead();
    for (int index = 1; index <= 3; ++index) {
        SCOPED_TRACE("carried weapon " + std::to_string(index));
        Hero().ChangeWeaponByCarryIndex(index);
        const PlayerStatusData& hero = Hero().GetData();
        for (const EffectId::ID effect :
             {hero.mNormalAttackParam->mEffect, hero.mChargeAttackParam->mEffect}) {
            for (int count = 0; count < Effect::FRAME_NUM; ++count) {
                const std::string path = Effect::GetFramePath(Effect::GetFrameIndex(effect, count));
                EXPECT_TRUE(named.count(mEngine->GetResources().LoadModel(path).get()) != 0)
                    << path << " was not named ahead";
            }
        }
        int weaponModels = 0;
        for (const engine::ModelRenderer* renderer : mEngine->GetWorld().GetLists().GetModels()) {
            const engine::SceneObject* object = renderer->GetSceneObject();
            // A weapon just put away may still be in the renderer list, marked as destroyed, so
            // such objects are skipped; one live weapon model must remain.
            if (object->GetName().rfind("Voxels/Weapons/", 0) == 0 && !object->IsDestroyed()) {
                ++weaponModels;
                EXPECT_TRUE(named.count(renderer->mModel.get()) != 0) << object->GetName();
            }
        }
        EXPECT_EQ(weaponModels, 1);
    }
}

// The first blow of a fight, either way round, and the hero's charged attack
// show models already prepared; so do the hero's markers.
TEST_P(FloorModelNamesOfFloorTest, EveryEffectAFightOnTheFloorShowsAndTheMarkersWereNamed) {
    const DungeonId::ID dungeon = GetParam().mDungeon;
    const int floor =
        GetParam().mFloor >= 0 ? GetParam().mFloor : EncountMaster::GetLastFloorNum(dungeon) + 1;
    Enter(dungeon, floor);
    std::vector<EffectId::ID> effects = {Hero().GetData().mNormalAttackParam->mEffect,
                                         Hero().GetData().mChargeAttackParam->mEffect,
                                         EffectId::ID::POISON};
    // Each monster adds its normal blow and the special attacks that belong to its AI, so attacks
    // it has not yet used are covered too.
    for (const Monster* monster : Monsters().GetEnableMonsterList()) {
        effects.push_back(monster->GetData().mNormalAttackParam->mEffect);
        for (const AttackId::ID special :
             MonsterAi::SpecialAttacksOf(monster->GetData().mParam->mMonsterAi)) {
            effects.push_back(AttackParamMaster::GetParam(special).mEffect);
        }
    }
    const std::set<const engine::VoxModel*> named = NamedAhead();
    for (const EffectId::ID effect : effects) {
        for (int count = 0; count < Effect::FRAME_NUM; ++count) {
            const std::string path = Effect::GetFramePath(Effect::GetFrameIndex(effect, count));
            EXPECT_TRUE(named.count(mEngine->GetResources().LoadModel(path).get()) != 0)
                << path << " was not named ahead";
        }
    }
    // The markers are looked up among the floor's own names, a different set from the upcoming
    // models that the effects were checked against.
    const std::set<const engine::VoxModel*> floorNames = Loaded(
        FloorModelNames::Of(DungeonParamMaster::GetParam(dungeon), floor, Save().mDungeonSeed));
    for (const std::string path : {Marker::RED_CONE_MODEL_PATH, Marker::ATK_RANGE_MODEL_PATH}) {
        EXPECT_TRUE(floorNames.count(mEngine->GetResources().LoadModel(path).get()) != 0) << path;
    }
}

TEST(FloorModelNamesFilesTest, EveryNameIsAGeneratedModel) {
    for (const DungeonId::ID dungeon : kThemes) {
        const DungeonParamData& param = DungeonParamMaster::GetParam(dungeon);
        // The upper bound takes in the boss floor, one past the last ordinary floor.
        for (int floor = 0; floor <= EncountMaster::GetLastFloorNum(dungeon) + 1; ++floor) {
            std::vector<std::string> names = FloorModelNames::Of(param, floor, 1234);
            const std::vector<std::string> effects = FloorModelNames::EffectsOf(
                param, floor, {EffectId::ID::SLASH_NORMAL, EffectId::ID::DARK_BLADE});
            names.insert(names.end(), effects.begin(), effects.end());
            for (const std::string& name : names) {
                // Names are relative and have no extension: Voxels/Effects/slash_normal1 is looked
                // for under the asset directory with .vox added.
                EXPECT_TRUE(std::filesystem::is_regular_file(TestAssetDir() + "/" + name + ".vox"))
                    << name;
            }
        }
    }
}

// The field names the entrance before the dive's seed is drawn.
TEST(FloorModelNamesFilesTest, TheEntranceLooksTheSameWhateverTheSeed) {
    // Runs over the ids from 1 up to NUM, so it does not depend on the list in kThemes.
    for (int id = 1; id < static_cast<int>(DungeonId::ID::NUM); ++id) {
        const DungeonParamData& param =
            DungeonParamMaster::GetParam(static_cast<DungeonId::ID>(id));
        for (const int seed : {0, 1, 77777, -5}) {
            // Vectors compare element by element, so the same names in another order would fail
            // too. Seed 0 against itself also shows that repeated calls agree.
            EXPECT_EQ(FloorModelNames::Of(param, 0, seed), FloorModelNames::Of(param, 0, 0))
                << "dungeon " << id << ", seed " << seed;
        }
    }
}

}  // namespace
