/*
 * Checks the weighted lotteries that hand out weapons and armour. Each lottery is a list in
 * PARAM_MAP, a seed picks one entry from it, and a floor theme only decides which list is used.
 * The tests pin the list contents, the fallback for unknown ids, the mapping from theme to lottery
 * and the weight that a repeated entry carries.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/rules/ArmorGachaMaster.h"
#include "game/rules/WeaponGachaMaster.h"

namespace {
using F = FloorTypeId::ID;
}  // namespace

TEST(GachaMaster, ListLengthsAndSamples) {
    const size_t weaponLengths[] = {1, 49, 34, 35, 38, 35, 35, 35};
    // One index walks both maps, so weapon and armour lotteries must stay equal in number, and a
    // new lottery needs its length added to weaponLengths.
    for (size_t i = 0; i < WeaponGachaMaster::PARAM_MAP.size(); ++i) {
        EXPECT_EQ(WeaponGachaMaster::PARAM_MAP[i].size(), weaponLengths[i]) << i;
        EXPECT_EQ(ArmorGachaMaster::PARAM_MAP[i].size(), i == 0 ? 1u : 25u) << i;
    }
    EXPECT_EQ(WeaponGachaMaster::PARAM_MAP[0][0], WeaponId::ID::LONGSWORD);
    EXPECT_EQ(ArmorGachaMaster::PARAM_MAP[0][0], ArmorId::ID::HEROARMOR);
    EXPECT_EQ(WeaponGachaMaster::PARAM_MAP[1].back(), WeaponId::ID::SHURIKEN);
    EXPECT_EQ(WeaponGachaMaster::PARAM_MAP[4][37], WeaponId::ID::STAFF);
    EXPECT_EQ(ArmorGachaMaster::PARAM_MAP[7].back(), ArmorId::ID::CHINESE);
    EXPECT_EQ(ArmorGachaMaster::PARAM_MAP[6][0], ArmorId::ID::GAMBLER);
}

// Lottery 0 holds a single piece, so the seed makes no difference. Ids on both sides of the valid
// range 0 to 7 land there too, which 8 and -1 check.
TEST(GachaMaster, UnknownLotteriesGiveTheStarterPieces) {
    for (int seed = 0; seed < 50; ++seed) {
        EXPECT_EQ(WeaponGachaMaster::GetGachaWeapon(WeaponGachaId::ID::ZERO, seed),
                  WeaponId::ID::LONGSWORD);
        EXPECT_EQ(WeaponGachaMaster::GetGachaWeapon(static_cast<WeaponGachaId::ID>(8), seed),
                  WeaponId::ID::LONGSWORD);
        EXPECT_EQ(ArmorGachaMaster::GetGachaArmor(static_cast<ArmorGachaId::ID>(-1), seed),
                  ArmorId::ID::HEROARMOR);
    }
}

TEST(GachaMaster, FloorThemeChoosesTheLottery) {
    const std::pair<F, int> themes[] = {{F::ZERO, 1},    {F::PLAIN, 1},    {F::FOREST, 4},
                                        {F::CAVE, 6},    {F::WATERWAY, 3}, {F::TEMPLE, 5},
                                        {F::VOLCANO, 2}, {F::LUCIFER, 1},  {F::NUM, 1}};
    for (const auto& [theme, gacha] : themes) {
        // With equal seeds both calls draw the same position, so equal results over 100 seeds show
        // that the theme chose that lottery. The weapon and armour ids are cast from one number,
        // so both enums must number their lotteries alike.
        for (int seed = 0; seed < 100; ++seed) {
            EXPECT_EQ(
                WeaponGachaMaster::GetGachaWeaponByFloorType(theme, seed),
                WeaponGachaMaster::GetGachaWeapon(static_cast<WeaponGachaId::ID>(gacha), seed));
            EXPECT_EQ(ArmorGachaMaster::GetGachaArmorByFloorType(theme, seed),
                      ArmorGachaMaster::GetGachaArmor(static_cast<ArmorGachaId::ID>(gacha), seed));
        }
    }
}

TEST(GachaMaster, PalaceFloorsDrawFromTheNormalArmourList) {
    const auto normal = ArmorGachaMaster::PARAM_MAP[1];
    const std::set<ArmorId::ID> normalSet(normal.begin(), normal.end());
    std::set<ArmorId::ID> seen;
    // 2000 seeds over 25 entries give about 80 draws each, enough for the set to fill completely.
    for (int seed = 0; seed < 2000; ++seed) {
        seen.insert(ArmorGachaMaster::GetGachaArmorByFloorType(F::LUCIFER, seed));
    }
    EXPECT_EQ(seen, normalSet);
}

TEST(GachaMaster, DuplicatesWeighTwice) {
    // STAFF is listed twice in the WATER weapon lottery, AQUASABER once.
    int staff = 0;
    int saber = 0;
    for (int seed = 0; seed < 35000; ++seed) {
        const auto w = WeaponGachaMaster::GetGachaWeapon(WeaponGachaId::ID::WATER, seed);
        staff += w == WeaponId::ID::STAFF;
        saber += w == WeaponId::ID::AQUASABER;
    }
    // A list of about 35 entries gets roughly 1000 draws per entry, so about 2000 hits stand
    // against 1000. The cast keeps the ratio from being cut to a whole number.
    EXPECT_NEAR(static_cast<double>(staff) / saber, 2.0, 0.3);
}
