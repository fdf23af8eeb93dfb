/*
 * Checks the lookup rules shared by the master tables: rows stand in identifier order, and an
 * identifier outside a table yields a usable default instead of an error. The first test fixes the
 * table sizes and the row order, and the second probes the lookups with values below and above the
 * range. The remaining ones pin the contents of the zero rows and the choice of an attack set pair
 * by index.
 */
#include <gtest/gtest.h>

#include "game/data/ArmorParamMaster.h"
#include "game/data/AttackParamMaster.h"
#include "game/data/AttacksetMaster.h"
#include "game/data/ColorMaster.h"
#include "game/data/DungeonParamMaster.h"
#include "game/data/MonsterParamMaster.h"
#include "game/data/RingParamMaster.h"
#include "game/data/WeaponParamMaster.h"

namespace {
// Makes enum values that no enumerator names, such as -1 or 100000, for passing to the lookups.
template <typename E>
E Bad(int n) {
    return static_cast<E>(n);
}
template <typename Table>
void ExpectKeysInOrder(const Table& table, auto key) {
    // A row missing or doubled breaks the match between key and index from there on; a negative
    // key turns into a huge size_t and fails too.
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(key(table[i])), i);
    }
}
}  // namespace

TEST(MasterTables, OneRowPerIdentifierInOrder) {
    // 161 is 160 weapons plus the zero row. AttacksetMaster and ColorMaster are checked for size
    // alone, the other tables for the order of their keys as well.
    EXPECT_EQ(WeaponParamMaster::PARAM_MAP.size(), 161u);
    EXPECT_EQ(ArmorParamMaster::PARAM_MAP.size(), 88u);
    EXPECT_EQ(AttackParamMaster::PARAM_MAP.size(), 53u);
    EXPECT_EQ(AttacksetMaster::SET_MAP.size(), 33u);
    EXPECT_EQ(RingParamMaster::PARAM_MAP.size(), 20u);
    EXPECT_EQ(MonsterParamMaster::PARAM_MAP.size(), 170u);
    EXPECT_EQ(DungeonParamMaster::PARAM_MAP.size(), 11u);
    EXPECT_EQ(ColorMaster::PARAM_MAP.size(), 9u);
    ExpectKeysInOrder(WeaponParamMaster::PARAM_MAP, [](auto& r) { return r.mWeaponId; });
    ExpectKeysInOrder(ArmorParamMaster::PARAM_MAP, [](auto& r) { return r.mArmorId; });
    ExpectKeysInOrder(AttackParamMaster::PARAM_MAP, [](auto& r) { return r.mAttackId; });
    ExpectKeysInOrder(RingParamMaster::PARAM_MAP, [](auto& r) { return r.mRingId; });
    ExpectKeysInOrder(MonsterParamMaster::PARAM_MAP, [](auto& r) { return r.mMonsterId; });
    ExpectKeysInOrder(DungeonParamMaster::PARAM_MAP, [](auto& r) { return r.mDungeonId; });
}

TEST(MasterTables, UnknownIdentifiersGiveTheZeroRow) {
    // 161 is the first value past the weapon table, whose rows are 0 to 160.
    for (int bad : {-1, 161, 100000}) {
        const auto& weapon = WeaponParamMaster::GetParam(Bad<WeaponId::ID>(bad));
        EXPECT_EQ(weapon.mWeaponId, WeaponId::ID::ZERO);
        EXPECT_EQ(weapon.mWeaponType, WeaponTypeId::ID::SWORD);
        EXPECT_EQ(weapon.mPhysicalPower, 110);
        EXPECT_EQ(weapon.mMagicPower, 90);
        EXPECT_EQ(weapon.mElemental, ElementalId::ID::NORMAL);
        for (int no = 0; no < 3; ++no) {
            EXPECT_EQ(weapon.GetAttacksetId(no, false), AttacksetId::ID::ZERO);
            EXPECT_EQ(weapon.GetAttacksetId(no, true), AttacksetId::ID::ZERO);
        }
    }
    const auto& armor = ArmorParamMaster::GetParam(ArmorId::ID::NUM);
    EXPECT_EQ(armor.mArmorId, ArmorId::ID::ZERO);
    EXPECT_EQ(armor.mPhysicalGuard, 100);
    EXPECT_EQ(armor.mMagicGuard, 100);
    EXPECT_EQ(armor.mWeaponRatio, 4444444);
    EXPECT_EQ(AttackParamMaster::GetParam(Bad<AttackId::ID>(-7)).mAttackId, AttackId::ID::ZERO);
    EXPECT_EQ(AttacksetMaster::GetParam(AttacksetId::ID::NUM).mAttack0, AttackId::ID::ZERO);
    EXPECT_EQ(RingParamMaster::GetParam(RingId::ID::NUM).mRingId, RingId::ID::ZERO);
    EXPECT_EQ(MonsterParamMaster::GetParam(MonsterId::ID::NUM).mMonsterId, MonsterId::ID::ZERO);
    EXPECT_EQ(DungeonParamMaster::GetParam(DungeonId::ID::NUM).mDungeonId, DungeonId::ID::ZERO);
    // The colour table has 9 rows, so 9 is the first value past it. The fallback here is opaque
    // white.
    for (int bad : {-1, 9, 77}) {
        EXPECT_EQ(ColorMaster::GetColor(Bad<ColorId::ID>(bad)), (engine::Color{1, 1, 1, 1}));
    }
    // These components have exact binary forms, so rounding cannot upset the comparison.
    EXPECT_EQ(ColorMaster::GetColor(ColorId::ID::ELEMENTAL_EARTH),
              (engine::Color{0.5f, 0.375f, 0.25f, 1.0f}));
}

TEST(MasterTables, ZeroRowsShowADash) {
    EXPECT_STREQ(WeaponParamMaster::GetParam(WeaponId::ID::ZERO).mNameEng, "ー");
    EXPECT_STREQ(ArmorParamMaster::GetParam(ArmorId::ID::ZERO).mNameJpn, "ー");
    EXPECT_STREQ(MonsterParamMaster::GetParam(MonsterId::ID::ZERO).mNameEng, "ー");
    EXPECT_STREQ(RingParamMaster::GetParam(RingId::ID::ZERO).mNameJpn, "ー");
    EXPECT_STREQ(WeaponParamMaster::GetParam(WeaponId::ID::ZERO).mNameFile, "zero");
    const auto& zeroMonster = MonsterParamMaster::GetParam(MonsterId::ID::ZERO);
    EXPECT_EQ(zeroMonster.mStatusHp, 100);
    EXPECT_EQ(zeroMonster.mTurnInterval, 100);
    EXPECT_EQ(zeroMonster.mMonsterAi, MonsterAiId::ID::PAWN);
    EXPECT_EQ(zeroMonster.mNormalAttack, AttackId::ID::ZERO);
    EXPECT_EQ(zeroMonster.mDropWeapon, WeaponId::ID::ZERO);
}

TEST(WeaponParamData, AttacksetPairOutOfRangeIsPairOne) {
    const auto& w = WeaponParamMaster::GetParam(WeaponId::ID::FLAMBERGE);
    EXPECT_EQ(w.GetAttacksetId(0, true), AttacksetId::ID::ONLY_HEATBLADE);
    EXPECT_EQ(w.GetAttacksetId(1, true), AttacksetId::ID::ONLY_MAGICFIRE);
    EXPECT_EQ(w.GetAttacksetId(2, false), AttacksetId::ID::ONLY_SLASHNORMAL);
    // Indexes count from 0, so 3 is the first past the three pairs. It and -1 fall back to pair
    // one, while the flag still chooses between normal and charge.
    EXPECT_EQ(w.GetAttacksetId(3, false), w.mAttackset1Normal);
    EXPECT_EQ(w.GetAttacksetId(-1, true), w.mAttackset1Charge);
}
