/*
 * Checks that the box and the progress record reach the disk as one change. StoreInBox() sets the
 * starting state, TakeOutAndLeave() moves the weapon and adds money before a single SaveBoxData(),
 * and FindAfterRestart() counts what a new start would find. The first test stops that save at
 * each step in turn. The others let a later progress save carry a box that failed, and plant a
 * journal that names a foreign file.
 */
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "game/save/BoxManager.h"
#include "game/save/SaveSlots.h"

namespace {

constexpr int SERIAL = 424242;

// A weapon that moves between the box and carry slot 1, told by its eigenvalue.
class SaveTogetherTest : public SaveFixture {
protected:
    // Counts instead of flags, so a doubled weapon shows as 2 and a lost one as 0.
    struct Where {
        int mInBox = 0;
        int mCarried = 0;
        int mMoney = 0;
    };

    static Where Find(Global& g, const BoxManager& box) {
        Where where;
        for (int i = 0; i < box.CountDataNum(true); ++i) {
            where.mInBox += box.GetData(true, i)->mEigenvalue == SERIAL;
        }
        for (int slot = 0; slot <= 6; ++slot) {
            // Set again for each slot, so nothing read from one slot can be counted for the next.
            WeaponId::ID weapon = WeaponId::ID::ZERO;
            int level = 0;
            int eigenvalue = 0;
            g.GetPlayerSD().GetCarryWeapon(slot, weapon, level, eigenvalue);
            where.mCarried += weapon != WeaponId::ID::ZERO && eigenvalue == SERIAL;
        }
        where.mMoney = g.GetPlayerSD().mMoney;
        return where;
    }

    // As the next start finds it.
    Where FindAfterRestart() {
        // Restarted before the box is loaded, so both halves are read by the same new run.
        Global& g = Restart();
        BoxManager box;
        box.LoadBoxData();
        return Find(g, box);
    }

    // The weapon starts in the box, with 100 coins, both saved.
    void StoreInBox() {
        mFiles.Arm(FaultyFileSystem::Mode::NONE, 0);
        // Each round of the step loop comes through here, so whatever the last broken save left in
        // memory is dropped first.
        Global& g = Restart();
        // Clears the carried weapon of an earlier round, which would otherwise be counted beside
        // the one put in the box.
        g.GetPlayerSD().InitPlayerSaveData();
        g.GetPlayerSD().mMoney = 100;
        BoxManager box;
        box.LoadBoxData();
        box.InitBoxData();
        box.mLoadFlg = true;
        box.AddWeaponData(WeaponId::ID::AXE, 5, SERIAL);
        box.SaveBoxData();
    }

    // Takes it out and sells another piece for 30, then leaves the blacksmith.
    static void TakeOutAndLeave() {
        Global& g = Global::Instance();
        BoxManager box;
        box.LoadBoxData();
        g.GetPlayerSD().SetCarryWeapon(1, WeaponId::ID::AXE, 5, SERIAL);
        // Index 0 is the axe, the only entry StoreInBox() adds.
        box.RemoveData(true, 0);
        g.GetPlayerSD().AddMoney(30);
        // The one save call here. It has to bring the player record along, because SavePlayerSD()
        // is not called after the slot and the money change.
        box.SaveBoxData();
    }
};

TEST_F(SaveTogetherTest, AStopAtAnyStepLeavesEveryPieceOnceAndTheMoneyRight) {
    StoreInBox();
    mFiles.Arm(FaultyFileSystem::Mode::NONE, 0);
    TakeOutAndLeave();
    // Counted from the Arm() above, so the steps of StoreInBox() are left out. There is one save,
    // hence no halving.
    const int steps = mFiles.GetSteps();
    ASSERT_GT(steps, 10);
    for (const auto mode : {FaultyFileSystem::Mode::CRASH, FaultyFileSystem::Mode::FAIL_ONE}) {
        for (int failAt = 0; failAt <= steps; ++failAt) {
            SCOPED_TRACE("step " + std::to_string(failAt) +
                         (mode == FaultyFileSystem::Mode::CRASH ? " crash" : " failure"));
            StoreInBox();
            mFiles.Arm(mode, failAt);
            TakeOutAndLeave();
            mFiles.Arm(FaultyFileSystem::Mode::NONE, 0);
            const Where where = FindAfterRestart();
            // One weapon in all: 0 would be a loss, 2 a copy on both sides.
            EXPECT_EQ(where.mInBox + where.mCarried, 1);
            // The money must belong to the same state as the weapon: 100 + 30 = 130 once it is
            // carried, 100 while it is still in the box.
            EXPECT_EQ(where.mMoney, where.mCarried == 1 ? 130 : 100);
            // Past the last step nothing fails, so here the old state is no longer accepted.
            if (failAt == steps) {
                EXPECT_EQ(where.mCarried, 1);
            }
        }
    }
}

TEST_F(SaveTogetherTest, ABoxThatCouldNotBeSavedGoesWithTheNextProgressSave) {
    StoreInBox();
    mFiles.Arm(FaultyFileSystem::Mode::FAIL_ONE, 0);  // the disk is full for this save
    TakeOutAndLeave();
    mFiles.Arm(FaultyFileSystem::Mode::NONE, 0);
    EXPECT_EQ(Global::Instance().GetSaveWriter().GetFailureCount(), 1);
    // The failed records stay with the writer, which is how the save below can include the box
    // without a BoxManager.
    EXPECT_TRUE(Global::Instance().GetSaveWriter().HasUnsaved());

    // The field starts and saves only the progress record: the box goes along.
    Global::Instance().SavePlayerSD();
    EXPECT_FALSE(Global::Instance().GetSaveWriter().HasUnsaved());
    const Where where = FindAfterRestart();
    EXPECT_EQ(where.mInBox, 0);
    EXPECT_EQ(where.mCarried, 1);
    EXPECT_EQ(where.mMoney, 130);
}

TEST_F(SaveTogetherTest, AJournalNamingOtherFilesTouchesOnlyTheSaveFiles) {
    StoreInBox();
    WriteBytes("/elsewhere.tmp", {1, 2, 3});
    // Lists a path outside the save files next to a save file name, closed by the "end" line.
    const std::string journal = "../elsewhere\ngnpsd.bytes\nend\n";
    WriteBytes(SaveSlots::JOURNAL_PATH, {journal.begin(), journal.end()});
    const Where where = FindAfterRestart();
    // The saves must read as StoreInBox() left them. The journal itself has to be gone after the
    // start, so it is not met again by the next one.
    EXPECT_EQ(where.mInBox, 1);
    EXPECT_EQ(where.mMoney, 100);
    EXPECT_TRUE(FileExists("/elsewhere.tmp"));
    EXPECT_FALSE(FileExists(SaveSlots::JOURNAL_PATH));
}

}  // namespace
