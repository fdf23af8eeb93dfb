/*
 * Checks how the storage box keeps weapons and armour in two separate lists and moves them to and
 * from disk. The tests add pieces to a BoxManager, save it, and let a second BoxManager load the
 * files, so that a value can only arrive there through the disk. Loading tries the main file, then
 * the backup, then starts an empty box, and the log line tells which of these happened. Saving
 * needs an earlier load. The last test works on the BoxSaveData record alone.
 */
#include "game/save/BoxManager.h"

#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "game/save/BoxSaveData.h"

namespace {

class BoxManagerTest : public SaveFixture {
protected:
    // Walks the weapon list in its own order. The result of GetData is used unchecked because i
    // stays below CountDataNum.
    static std::vector<int32_t> WeaponIds(const BoxManager& box) {
        std::vector<int32_t> ids;
        for (int i = 0; i < box.CountDataNum(true); ++i) {
            ids.push_back(static_cast<int32_t>(box.GetData(true, i)->mWeaponId));
        }
        return ids;
    }
};

TEST_F(BoxManagerTest, StoresNewestFirstAcrossSaveAndLoad) {
    BoxManager box;
    box.LoadBoxData();
    EXPECT_TRUE(Logged("ketl load error : init box save data"));
    box.AddWeaponData(WeaponId::ID::AXE, 3, 111);
    box.AddWeaponData(WeaponId::ID::BRANCH, 4, 222);
    box.AddWeaponData(WeaponId::ID::DUCK, 5, 333);
    box.AddArmorData(ArmorId::ID::NINJA, 6, 444);
    // Each new piece goes to the front, so DUCK (15), added last, comes before BRANCH (8) and AXE
    // (7).
    EXPECT_EQ(WeaponIds(box), (std::vector<int32_t>{15, 8, 7}));
    box.SaveBoxData();
    EXPECT_TRUE(Logged("ketl save success : box save data"));

    BoxManager loaded;
    loaded.LoadBoxData();
    EXPECT_TRUE(Logged("ketl load success : box save data"));
    EXPECT_TRUE(loaded.mLoadFlg);
    EXPECT_EQ(WeaponIds(loaded), (std::vector<int32_t>{15, 8, 7}));
    const auto first = loaded.GetData(true, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->mLevel, 5);
    EXPECT_EQ(first->mEigenvalue, 333);
    EXPECT_EQ(first->mArmorId, ArmorId::ID::ZERO);
    ASSERT_EQ(loaded.CountDataNum(false), 1);
    EXPECT_EQ(loaded.GetData(false, 0)->mArmorId, ArmorId::ID::NINJA);
}

TEST_F(BoxManagerTest, NothingIsSavedBeforeLoading) {
    BoxManager box;
    box.AddWeaponData(WeaponId::ID::AXE, 3, 0);
    // Without a LoadBoxData call first, the save does nothing, so a box that never read its files
    // cannot replace them.
    box.SaveBoxData();
    EXPECT_FALSE(FileExists(BoxManager::BOX_SAVE_PATH));
    EXPECT_FALSE(FileExists(BoxManager::BOX_SAVE_BK_PATH));
}

TEST_F(BoxManagerTest, AFullListRefusesMore) {
    BoxManager box;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(box.AddWeaponData(WeaponId::ID::AXE, i + 1, 0));
    }
    EXPECT_FALSE(box.AddWeaponData(WeaponId::ID::DUCK, 1, 0));
    EXPECT_EQ(box.CountDataNum(true), 200);
    // Weapons and armour are counted apart: 200 weapons fill their list, yet armour still fits.
    EXPECT_TRUE(box.AddArmorData(ArmorId::ID::NINJA, 1, 0));
}

TEST_F(BoxManagerTest, IndexesOutsideTheListAreIgnored) {
    BoxManager box;
    for (int i = 0; i < 5; ++i) {
        box.AddWeaponData(WeaponId::ID::AXE, i, 0);
    }
    EXPECT_FALSE(box.GetData(true, 5));
    EXPECT_FALSE(box.GetData(true, -1));
    box.RemoveData(true, 5);
    box.RemoveData(true, -1);
    EXPECT_EQ(box.CountDataNum(true), 5);
    box.RemoveData(true, 0);
    // The levels stood as 4, 3, 2, 1, 0, newest first, so removing index 0 brings level 3 to the
    // front.
    EXPECT_EQ(box.GetData(true, 0)->mLevel, 3);
}

TEST_F(BoxManagerTest, ASmallerBoxFileLoadsWhollyAndIsWrittenBackFull) {
    BoxSaveData small;
    small.mBoxWeaponIdArray = std::vector<int32_t>(100, 0);
    small.mBoxWeaponLevelArray = std::vector<int32_t>(100, 1);
    small.mBoxWeaponEigenvalueArray = std::vector<int32_t>(100, 0);
    // Every third position from 0 to 99 is empty, 34 in all, which leaves 66 weapons. The first of
    // them is at i = 1 with id 1 + 1 % 150 = 2.
    for (int i = 0; i < 100; ++i) {
        (*small.mBoxWeaponIdArray)[static_cast<size_t>(i)] = i % 3 == 0 ? 0 : 1 + i % 150;
    }
    WriteBytes(BoxManager::BOX_SAVE_PATH, BoxSaveData::Codec().Encode(small));

    BoxManager box;
    box.LoadBoxData();
    EXPECT_TRUE(Logged("ketl weapon kakutyo"));
    EXPECT_EQ(box.CountDataNum(true), 66);  // empty positions skipped
    EXPECT_EQ(box.GetData(true, 0)->mWeaponId, static_cast<WeaponId::ID>(2));
    EXPECT_EQ(box.CountDataNum(false), 0);
    box.SaveBoxData();

    BoxSaveData written;
    std::string error;
    ASSERT_TRUE(BoxSaveData::Codec().Decode(ReadBytes(BoxManager::BOX_SAVE_PATH), written, error))
        << error;
    EXPECT_EQ(written.mBoxWeaponIdArray->size(), 200u);
    EXPECT_EQ(written.mBoxArmorLevelArray->size(), 200u);
    // The 66 weapons are packed to the front when written, so position 66 is the first unused one
    // and holds id 0 with level 1.
    EXPECT_EQ((*written.mBoxWeaponIdArray)[0], 2);
    EXPECT_EQ((*written.mBoxWeaponIdArray)[66], 0);
    EXPECT_EQ((*written.mBoxWeaponLevelArray)[66], 1);
}

TEST_F(BoxManagerTest, BadFilesFallBackToTheBackupThenToAnEmptyBox) {
    BoxManager box;
    box.LoadBoxData();
    box.AddWeaponData(WeaponId::ID::AXE, 3, 0);
    box.SaveBoxData();
    box.AddWeaponData(WeaponId::ID::DUCK, 4, 0);
    box.SaveBoxData();
    // The second save moved the first one to the backup, so with the main file broken only the axe
    // (7) comes back.
    WriteBytes(BoxManager::BOX_SAVE_PATH, {0, 1, 0, 0, 0, 0xFF});

    BoxManager fromBackup;
    fromBackup.LoadBoxData();
    EXPECT_TRUE(Logged("ketl load success : box save data(bk)"));
    EXPECT_EQ(WeaponIds(fromBackup), (std::vector<int32_t>{7}));

    WriteBytes(BoxManager::BOX_SAVE_BK_PATH,
               PlayerSaveData::Codec().Encode(PlayerSaveData()));  // another class
    // With both files unusable the box starts empty but still counts as loaded, which is what lets
    // it be saved later.
    BoxManager empty;
    empty.LoadBoxData();
    EXPECT_TRUE(Logged("ketl load error : init box save data"));
    EXPECT_EQ(empty.CountDataNum(true), 0);
    EXPECT_TRUE(empty.mLoadFlg);
}

TEST(BoxSaveDataTest, PositionsOutsideTheBoxAreIgnored) {
    BoxSaveData data;
    data.SetBoxArmor(200, ArmorId::ID::NINJA, 5, 5);
    ArmorId::ID armor = ArmorId::ID::NINJA;
    int level = 0;
    int eigenvalue = 7;
    // A refused read still overwrites its outputs with ZERO, level 1 and eigenvalue 0, so the
    // caller keeps no stale values.
    EXPECT_FALSE(data.GetBoxArmor(-1, armor, level, eigenvalue));
    EXPECT_EQ(armor, ArmorId::ID::ZERO);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(eigenvalue, 0);
    // 199 is the last valid position; the 200 used above is one past it.
    EXPECT_TRUE(data.GetBoxArmor(199, armor, level, eigenvalue));
    data.InitBoxSaveData();
    EXPECT_FALSE(data.mBoxArmorIdArray.has_value());
}

}  // namespace
