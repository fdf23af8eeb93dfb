/*
 * Checks the rules the progress record keeps on its own, without any files. The carry arrays are
 * absent at first and are created or lengthened on first use, so a test may see starter equipment
 * it never added. There are seven slots per kind, 0 to 6, and a slot outside them is refused
 * rather than indexed. The other tests cover the limits on levels, money, health and stamina, the
 * clear records, and what starting or ending a dive resets.
 */
#include "game/save/PlayerSaveData.h"

#include <gtest/gtest.h>

namespace {

struct Weapon {
    WeaponId::ID mId = WeaponId::ID::ZERO;
    int mLevel = 0;
    int mEigenvalue = 0;
};

// Gathers the three outputs of GetCarryWeapon into one value. Its return value is dropped, so an
// empty slot shows up as id ZERO.
Weapon WeaponAt(PlayerSaveData& p, int index) {
    Weapon w;
    p.GetCarryWeapon(index, w.mId, w.mLevel, w.mEigenvalue);
    return w;
}

TEST(PlayerSaveDataTest, FirstCarryAccessGivesTheStarterEquipment) {
    PlayerSaveData p;
    // This first read creates the weapon arrays, with a level 1 longsword in slot 0 and the other
    // slots empty.
    EXPECT_EQ(WeaponAt(p, 0).mId, WeaponId::ID::LONGSWORD);
    EXPECT_EQ(WeaponAt(p, 0).mLevel, 1);
    EXPECT_EQ(WeaponAt(p, 1).mId, WeaponId::ID::ZERO);
    EXPECT_TRUE(p.IsExistCarryArmor(0));
    ArmorId::ID armor;
    int level = 0;
    int eigenvalue = 0;
    p.GetCarryArmor(0, armor, level, eigenvalue);
    EXPECT_EQ(armor, ArmorId::ID::HEROARMOR);
    EXPECT_EQ(p.mCurrentWeaponIndex, 0);
    EXPECT_EQ(p.mCurrentArmorIndex, 0);
    EXPECT_FALSE(p.IsExistCarryRing(0));
    EXPECT_EQ(p.GetCarryItem(0), ItemId::ID::ZERO);
    ASSERT_TRUE(p.mCarryRingLevelArray.has_value());
    // Empty slots carry level 1, not 0.
    EXPECT_EQ(*p.mCarryRingLevelArray, std::vector<int32_t>(7, 1));
}

TEST(PlayerSaveDataTest, AddingFillsFreeSlotsThenTheOverflowSlot) {
    PlayerSaveData p;
    // Slot 0 already holds the starter sword, so the five axes go to slots 1 to 5 and each
    // returned index equals i.
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(p.AddCarryWeapon(WeaponId::ID::AXE, i, 0), i);
    }
    EXPECT_EQ(p.AddCarryWeapon(WeaponId::ID::BRANCH, 7, 0), 6);
    // No slot is free any more, so the duck takes the place of the branch in slot 6, the last one.
    EXPECT_EQ(p.AddCarryWeapon(WeaponId::ID::DUCK, 8, 0), 6);
    EXPECT_EQ(WeaponAt(p, 6).mId, WeaponId::ID::DUCK);
    EXPECT_FALSE(p.IsExistCarryWeapon(7));
    EXPECT_FALSE(p.IsExistCarryWeapon(-1));
}

TEST(PlayerSaveDataTest, ErasingPacksTheListAndFollowsTheEquippedPiece) {
    PlayerSaveData p;
    // Fills slots 1 to 6 with ids 11 to 16, so each piece can be told apart after the move.
    for (int i = 1; i < 7; ++i) {
        p.AddCarryWeapon(static_cast<WeaponId::ID>(10 + i), i, i * 100);
    }
    p.mCurrentWeaponIndex = 4;
    const Weapon equipped = WeaponAt(p, 4);
    // Erasing slot 2 moves everything behind it down by one: the equipped id 14 goes from slot 4
    // to 3 together with the index, id 16 goes from 6 to 5, and slot 6 is reset to empty.
    EXPECT_TRUE(p.EraseCarryWeapon(2));
    EXPECT_EQ(p.mCurrentWeaponIndex, 3);
    EXPECT_EQ(WeaponAt(p, 3).mId, equipped.mId);
    EXPECT_EQ(WeaponAt(p, 5).mId, static_cast<WeaponId::ID>(16));
    const Weapon last = WeaponAt(p, 6);
    EXPECT_EQ(last.mId, WeaponId::ID::ZERO);
    EXPECT_EQ(last.mLevel, 1);
    EXPECT_EQ(last.mEigenvalue, 0);

    p.mCurrentWeaponIndex = 2;
    // A piece behind the equipped one is erased, so the equipped index must stay at 2.
    EXPECT_TRUE(p.EraseCarryWeapon(5));
    EXPECT_EQ(p.mCurrentWeaponIndex, 2);
    EXPECT_FALSE(p.EraseCarryWeapon(7));
}

TEST(PlayerSaveDataTest, OutOfRangeSlotsNeverReachTheArrays) {
    PlayerSaveData p;
    p.SetCarryWeapon(7, WeaponId::ID::AXE, 5, 5);
    p.SetCarryRing(-1, RingId::ID::GOLDRING, 5);
    // Starts with values unlike the defaults, so it shows that a refused read resets the outputs.
    Weapon w{WeaponId::ID::AXE, 9, 9};
    EXPECT_FALSE(p.GetCarryWeapon(9, w.mId, w.mLevel, w.mEigenvalue));
    EXPECT_EQ(w.mId, WeaponId::ID::ZERO);
    EXPECT_EQ(w.mLevel, 1);
    EXPECT_EQ(p.mCarryWeaponIdArray->size(), 7u);
    EXPECT_EQ(p.GetCarryItem(100), ItemId::ID::ZERO);
    EXPECT_EQ(p.GetClearRecord(static_cast<DungeonId::ID>(40)), 0);
    EXPECT_FALSE(p.SetClearDungeonFlg(static_cast<DungeonId::ID>(40), true));
    // The index is stored in the record and can hold any number, so an upgrade has to check it
    // before using it.
    p.mCurrentWeaponIndex = 12;  // from a damaged file
    EXPECT_FALSE(p.UpgradeEquipWeapon());
}

TEST(PlayerSaveDataTest, UpgradesStopOneAboveTheBestPickedLevel) {
    PlayerSaveData p;
    // The call returns true only when it raises the best level. With 10 as the best, the limit is
    // 11, so the sword goes from 9 to 10 to 11 and the third upgrade is refused.
    EXPECT_TRUE(p.UpdateMaxTakeEquipLevel(10));
    EXPECT_FALSE(p.UpdateMaxTakeEquipLevel(10));
    p.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 9, 0);
    EXPECT_TRUE(p.UpgradeEquipWeapon());
    EXPECT_TRUE(p.UpgradeEquipWeapon());
    EXPECT_EQ(WeaponAt(p, 0).mLevel, 11);
    EXPECT_FALSE(p.UpgradeEquipWeapon());

    // One more than INT32_MAX does not fit an int32_t, so the limit must not be worked out by
    // plain addition. Armour at level 99999 is refused even so.
    p.mMaxTakeEquipLevel = INT32_MAX;
    p.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 99999, 0);
    EXPECT_FALSE(p.UpgradeEquipArmor());
}

TEST(PlayerSaveDataTest, MoneyHpAndStaminaClamps) {
    PlayerSaveData p;
    // Money stays within 0 and 999999, so 999998 + 5 stops at the top.
    p.mMoney = 999998;
    EXPECT_EQ(p.AddMoney(5), 999999);
    EXPECT_EQ(p.AddMoney(-999999), 0);
    EXPECT_EQ(p.AddHp(30), 50);
    // Health is capped at its maximum of 50 but not at zero: 50 - 70 gives -20.
    EXPECT_EQ(p.AddHp(-70), -20);
    EXPECT_EQ(p.AddStamina(-50), 0);
    EXPECT_TRUE(p.IsTiredness());
    p.mMoney = INT32_MAX;  // from a foreign file: no overflow
    EXPECT_EQ(p.AddMoney(INT32_MAX), 999999);
}

TEST(PlayerSaveDataTest, ClearFlagsAndRecords) {
    PlayerSaveData p;
    EXPECT_TRUE(p.SetClearDungeonFlg(DungeonId::ID::PLAIN, true));
    // The setter returns whether the flag changed, so setting it twice gives false the second
    // time.
    EXPECT_FALSE(p.SetClearDungeonFlg(DungeonId::ID::PLAIN, true));
    EXPECT_TRUE(p.CheckClearDungeonFlg(DungeonId::ID::PLAIN));
    EXPECT_EQ(p.mClearDungeons, 1 << 4);
    EXPECT_TRUE(p.SetClearDungeonFlg(DungeonId::ID::PLAIN, false));

    // A file may hold only ten records. Reading the eleventh lengthens the array with a 0 and
    // keeps the other ten.
    p.mClearRecordArray = std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(p.GetClearRecord(DungeonId::ID::LUCIFER_PALACE), 0);
    EXPECT_EQ(*p.mClearRecordArray, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    // A record normally only rises, so 6 is refused. With true as the last argument the lower 2 is
    // forced in, and after that 3 counts as better.
    EXPECT_FALSE(p.UpdateClearRecord(DungeonId::ID::FOREST, 6, false));
    EXPECT_TRUE(p.UpdateClearRecord(DungeonId::ID::FOREST, 2, true));
    EXPECT_EQ(p.GetClearRecord(DungeonId::ID::FOREST), 2);
    EXPECT_TRUE(p.UpdateClearRecord(DungeonId::ID::FOREST, 3, false));
}

TEST(PlayerSaveDataTest, ChangingTheDungeonStartsOrEndsADive) {
    PlayerSaveData p;
    p.mStatusHpNow = 3;
    p.mStatusStaminaNow = -2;
    p.mDungeonKill = 9;
    p.mDungeonAdStaminaRecovery = true;
    // Entering a dungeon counts a challenge, draws a nine-digit seed, clears the values of the
    // last dive and refills health and stamina to 50.
    p.ChangeDungeonId(DungeonId::ID::CAVE, 15);
    EXPECT_EQ(p.mChallengeNum, 1);
    EXPECT_EQ(p.GetDungeonId(), DungeonId::ID::CAVE);
    EXPECT_GE(p.mDungeonSeed, 100000000);
    EXPECT_LT(p.mDungeonSeed, 1000000000);
    EXPECT_EQ(p.mDungeonAddLevel, 15);
    EXPECT_EQ(p.mDungeonFloorNum, 0);
    EXPECT_EQ(p.mDungeonKill, 0);
    EXPECT_FALSE(p.mDungeonAdStaminaRecovery);
    EXPECT_EQ(p.mStatusHpNow, 50);
    EXPECT_EQ(p.mStatusStaminaNow, 50);

    p.mDungeonFloorNum = 6;
    // Going to ZERO ends the dive: the floor is reset, but no new challenge is counted.
    p.ChangeDungeonId(DungeonId::ID::ZERO, 0);
    EXPECT_EQ(p.mChallengeNum, 1);
    EXPECT_GE(p.mDungeonSeed, 100000000);
    EXPECT_EQ(p.mDungeonFloorNum, 0);
}

TEST(PlayerSaveDataTest, ShortArraysFromAFileAreExtended) {
    PlayerSaveData p;
    // The arrays differ in length (2, 2 and 0). Each is lengthened by itself, values present are
    // kept, and the missing eigenvalue reads as 0.
    p.mCarryWeaponIdArray = std::vector<int32_t>{5, 6};
    p.mCarryWeaponLevelArray = std::vector<int32_t>{3, 4};
    p.mCarryWeaponEigenvalueArray = std::vector<int32_t>{};
    EXPECT_EQ(WeaponAt(p, 1).mId, static_cast<WeaponId::ID>(6));
    EXPECT_EQ(WeaponAt(p, 1).mLevel, 4);
    EXPECT_EQ(WeaponAt(p, 1).mEigenvalue, 0);
    // Slots 0 and 1 are taken by the file's weapons, so the first free one is 2.
    EXPECT_EQ(p.AddCarryWeapon(WeaponId::ID::AXE, 1, 0), 2);
}

TEST(PlayerSaveDataTest, InitRestoresEveryInitialValue) {
    PlayerSaveData p;
    p.AddCarryItem(ItemId::ID::HERB);
    p.mMoney = 5;
    p.mDungeonFloorNum = 8;
    // The arrays go back to absent rather than to empty slots, and the floor goes back to 1, not
    // 0.
    p.InitPlayerSaveData();
    EXPECT_FALSE(p.mCarryItemIdArray.has_value());
    EXPECT_EQ(p.mMoney, 0);
    EXPECT_EQ(p.mDungeonFloorNum, 1);
}

}  // namespace
