/*
 * Breaks saves at every step and checks that the next load finds either the previous value or the
 * new one. Each of the three save files is reduced to a SavedValue with functions to set, save and
 * load one number, so a single loop can drive them all. The loop counts the steps of a good save,
 * then arms mFiles at each step in turn, for both fault modes and with the main file whole or
 * damaged. Two smaller tests check what a failed or lost write leaves in memory, in the log and in
 * the writer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SaveFixture.h"
#include "game/save/BoxManager.h"

namespace {

// One save file seen through a value it stores.
struct SavedValue {
    const char* mName;
    // Changes memory only; the disk sees the value when mSave runs.
    std::function<void(int)> mSet;
    std::function<void()> mSave;
    // Reads the value as a fresh start of the game would.
    std::function<int()> mLoad;
};

class SaveInterruptionTest : public SaveFixture {
protected:
    // Some of the functions capture this, so the list must not outlive the running test.
    std::vector<SavedValue> Files() {
        return {
            {"player", [](int v) { Global::Instance().GetPlayerSD().mMoney = v; },
             [] { Global::Instance().SavePlayerSD(); },
             [this] { return Restart().GetPlayerSD().mMoney; }},
            {"system", [](int v) { Global::Instance().GetSystemSD().mPlayTime = v; },
             [] { Global::Instance().SaveSystemSD(); },
             [this] { return Restart().GetSystemSD().mPlayTime; }},
            {"box", [this](int v) { mBoxValue = v; },
             [this] {
                 BoxManager box;
                 box.LoadBoxData();
                 // Starts the box afresh, so the axe added below is the entry at index 0 that the
                 // load function reads.
                 box.InitBoxData();
                 box.mLoadFlg = true;
                 box.AddWeaponData(WeaponId::ID::AXE, mBoxValue, 0);
                 box.SaveBoxData();
             },
             [] {
                 BoxManager box;
                 // Unlike the other two loads, this one does not restart the game: the same Global
                 // carries on and only the BoxManager is new.
                 box.LoadBoxData();
                 const auto data = box.GetData(true, 0);
                 // An empty box reads as 0, which matches none of the values the test saves, so a
                 // lost box is noticed.
                 return data ? data->mLevel : 0;
             }},
        };
    }

    void RemoveSetAsideFiles() const {
        for (const auto& entry : std::filesystem::directory_iterator(mDataDir)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
                std::filesystem::remove(entry.path());
            }
        }
    }

    int mBoxValue = 0;
};

TEST_F(SaveInterruptionTest, AnInterruptedSaveLeavesTheNewOrThePreviousState) {
    for (const SavedValue& file : Files()) {
        // Steps of one whole save, counted on a save that succeeds.
        mFiles.Arm(FaultyFileSystem::Mode::NONE, 0);
        file.mSet(1);
        file.mSave();
        file.mSet(2);  // a save of unchanged bytes would not be written
        file.mSave();
        // Both saves above were counted, so half the total is the length of one: 16 steps would
        // give 8.
        const int steps = mFiles.GetSteps() / 2;
        // Guards against a count so small that the loops below would test next to nothing.
        ASSERT_GT(steps, 4) << file.mName;

        for (const auto mode : {FaultyFileSystem::Mode::FAIL_ONE, FaultyFileSystem::Mode::CRASH}) {
            for (bool damagedMain : {false, true}) {
                // Indexes 0 to steps - 1 hit a step of the save. The last round, failAt == steps,
                // lies past its end, so that save must succeed.
                for (int failAt = 0; failAt <= steps; ++failAt) {
                    SCOPED_TRACE(std::string(file.mName) + " step " + std::to_string(failAt) +
                                 (mode == FaultyFileSystem::Mode::CRASH ? " crash" : " failure") +
                                 (damagedMain ? " over a damaged main file" : ""));
                    mFiles.Arm(FaultyFileSystem::Mode::NONE, 0);
                    // Room to set aside without dropping an old copy: the same steps each time.
                    RemoveSetAsideFiles();
                    // Two saves are needed: the second leaves 100 in the main file and 50 in the
                    // backup, which is what a load falls back to.
                    file.mSet(50);
                    file.mSave();
                    file.mSet(100);
                    file.mSave();
                    const int previous = damagedMain ? 50 : 100;
                    if (damagedMain) {
                        const char* mainName =
                            std::string(file.mName) == "player"   ? Global::PLAYER_SAVE_PATH
                            : std::string(file.mName) == "system" ? Global::SYSTEM_SAVE_PATH
                                                                  : BoxManager::BOX_SAVE_PATH;
                        // Replaces the whole main file with four bytes that do not load, so the
                        // previous state becomes the 50 from the backup.
                        WriteBytes(mainName, {0, 1, 0, 0});
                    }
                    // Proves the starting state before the fault. For player and system it also
                    // creates a new Global, so the save under test starts from what the disk
                    // holds.
                    ASSERT_EQ(file.mLoad(), previous);

                    file.mSet(200);
                    mFiles.Arm(mode, failAt);
                    file.mSave();
                    // Disarmed before loading, so that only the save meets the fault and the load
                    // shows what was left on disk.
                    mFiles.Arm(FaultyFileSystem::Mode::NONE, 0);
                    const int loaded = file.mLoad();
                    // Nothing else will do. With a damaged main file, for example, 50 and 200
                    // pass, while 100 or a default of 0 fails.
                    EXPECT_TRUE(loaded == previous || loaded == 200) << loaded;
                    if (failAt == steps) {
                        EXPECT_EQ(loaded, 200);
                    }

                    // The next save after a broken one works normally.
                    file.mSet(300);
                    file.mSave();
                    EXPECT_EQ(file.mLoad(), 300);
                }
            }
        }
    }
}

TEST_F(SaveInterruptionTest, AFailedSaveIsLoggedAndKeepsTheRecordInMemory) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 10;
    // Index 0 is the first step of the save, so the main file is never made in this fresh folder.
    mFiles.Arm(FaultyFileSystem::Mode::FAIL_ONE, 0);
    g.SavePlayerSD();
    EXPECT_TRUE(LoggedStarting("ketl save error : player save data : "));
    EXPECT_EQ(g.GetPlayerSD().mMoney, 10);
    EXPECT_FALSE(FileExists(Global::PLAYER_SAVE_PATH));
}

TEST_F(SaveInterruptionTest, AWriteLostAfterTheFactCountsAsFailedAndIsWrittenAgain) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 10;
    g.SavePlayerSD();
    // The save has already gone through at this point. PollSaves() is what notices the loss and
    // raises the failure count.
    mFiles.LoseWrite();
    g.PollSaves();
    EXPECT_EQ(g.GetSaveWriter().GetFailureCount(), 1);
    // Counts steps afresh, so those of the first save cannot satisfy the last check.
    mFiles.Arm(FaultyFileSystem::Mode::NONE, 0);
    g.SavePlayerSD();  // the same bytes, but no longer known to be kept
    EXPECT_GT(mFiles.GetSteps(), 0);
}

}  // namespace
