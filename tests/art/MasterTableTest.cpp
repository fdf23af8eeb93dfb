/*
 * Walks the art recipes and the game's parameter tables side by side and compares them by index,
 * so a row added, dropped or moved on one side alone shows up. Each test asserts equal sizes
 * first, since its loop takes the count from the recipes and uses it to index the game's table as
 * well.
 */
#include <gtest/gtest.h>

#include <string>

#include "HeroRecipes.h"
#include "MonsterRecipes.h"
#include "WeaponRecipes.h"
#include "game/data/ArmorParamMaster.h"
#include "game/data/MonsterParamMaster.h"
#include "game/data/WeaponParamMaster.h"

// The recipes follow the game's master tables row for row: names, elements
// (the colour of the art) and weapon classes (its shape).
namespace {

// Converts by number, so the comparisons hold only while both enums give each element the same
// value.
voxgen::Element ElementOf(ElementalId::ID id) {
    return static_cast<voxgen::Element>(static_cast<int>(id));
}

TEST(ArtMatchesMasterTables, MonsterRecipesMatchTheRowsNameAndElement) {
    const auto& entries = voxgen::MonsterRecipes::Entries();
    ASSERT_EQ(MonsterParamMaster::PARAM_MAP.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const MonsterParamData& row = MonsterParamMaster::PARAM_MAP[i];
        EXPECT_EQ(std::string(row.mNameFile), entries[i].mName);
        EXPECT_EQ(ElementOf(row.mElementalId),
                  voxgen::MonsterRecipes::ElementOf(static_cast<int>(i)))
            << row.mNameFile;
    }
}

TEST(ArtMatchesMasterTables, WeaponRecipesMatchTheRowsNameElementAndClass) {
    const auto& entries = voxgen::WeaponRecipes::Entries();
    ASSERT_EQ(WeaponParamMaster::PARAM_MAP.size(), entries.size());
    // Row 0 is left out of the loop and compared by name alone after it; its element and class may
    // differ.
    for (size_t i = 1; i < entries.size(); ++i) {
        const WeaponParamData& row = WeaponParamMaster::PARAM_MAP[i];
        EXPECT_EQ(std::string(row.mNameFile), entries[i].mName);
        EXPECT_EQ(ElementOf(row.mElemental), entries[i].mElement) << row.mNameFile;
        // The two class enums are separate types, so they are compared as numbers and need the
        // same numbering.
        EXPECT_EQ(static_cast<int>(row.mWeaponType), static_cast<int>(entries[i].mClass))
            << row.mNameFile;
    }
    EXPECT_EQ(std::string(WeaponParamMaster::PARAM_MAP[0].mNameFile), entries[0].mName);
}

TEST(ArtMatchesMasterTables, ArmourRecipesMatchTheRowsName) {
    const auto& entries = voxgen::HeroRecipes::Armors();
    ASSERT_EQ(ArmorParamMaster::PARAM_MAP.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(std::string(ArmorParamMaster::PARAM_MAP[i].mNameFile), entries[i].mName);
    }
}

}  // namespace
