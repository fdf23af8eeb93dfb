/*
 * Checks that the model files named by the game's tables exist and parse into non-empty voxel
 * models. Check does the work for one path and returns an empty string on success or the reason on
 * failure, so a failed comparison prints the resource and what is wrong with it. The tests walk
 * the weapon, armour, monster, trap and mob names and hand it the paths they form.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/VoxModel.h"
#include "game/data/ArmorParamMaster.h"
#include "game/data/MonsterParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/ids/MobId.h"
#include "game/ids/TrapId.h"

// Every model path the game builds from its tables is a generated file the
// engine reads.
namespace {

std::string Check(const std::string& resource) {
    std::ifstream file(std::filesystem::path(TestAssetDir()) / (resource + ".vox"),
                       std::ios::binary);
    if (!file) {
        return resource + ": missing";
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    std::string error;
    const engine::VoxModel model = engine::VoxModel::Parse(bytes, &error);
    if (model.Empty()) {
        return resource + ": " + error;
    }
    return "";
}

TEST(ResourcePaths, EveryWeaponModel) {
    for (const WeaponParamData& row : WeaponParamMaster::PARAM_MAP) {
        EXPECT_EQ("", Check(std::string("Voxels/Weapons/") + row.mNameFile));
    }
}

TEST(ResourcePaths, EveryArmourModel) {
    for (const ArmorParamData& row : ArmorParamMaster::PARAM_MAP) {
        EXPECT_EQ("", Check(std::string("Voxels/Armors/") + row.mNameFile));
    }
}

TEST(ResourcePaths, BothFramesOfEveryMonster) {
    for (const MonsterParamData& row : MonsterParamMaster::PARAM_MAP) {
        EXPECT_EQ("", Check(std::string("Voxels/Monsters/") + row.mNameFile + "1"));
        EXPECT_EQ("", Check(std::string("Voxels/Monsters/") + row.mNameFile + "2"));
    }
}

TEST(ResourcePaths, EveryFloorObjectEvenForUnknownKinds) {
    // The loop runs through NUM itself, one past the last kind, so the name given for an unknown
    // kind must have a model too.
    for (int id = 0; id <= static_cast<int>(TrapId::ID::NUM); ++id) {
        EXPECT_EQ("", Check("Voxels/Traps/" + TrapId::GetFileName(static_cast<TrapId::ID>(id))));
    }
}

TEST(ResourcePaths, BothPicturesOfTheKingAndTheOwner) {
    for (MobId::ID id : {MobId::ID::KING, MobId::ID::OWNER}) {
        EXPECT_EQ("", Check("Voxels/Mobs/" + MobId::GetFileName(id) + "1"));
        EXPECT_EQ("", Check("Voxels/Mobs/" + MobId::GetFileName(id) + "2"));
    }
}

}  // namespace
