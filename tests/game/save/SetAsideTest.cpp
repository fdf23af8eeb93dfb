/*
 * Puts damaged files, or folders, where the saves belong and checks that they are moved to
 * numbered names while saving goes on. Aside() gives the full path for a number and ReadPath()
 * reads it back, unlike ReadBytes(), which takes a name inside the data folder. The last test
 * damages the file more often than copies are kept, to see which ones go.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveFixture.h"
#include "game/save/SaveStore.h"

namespace {

class SetAsideTest : public SaveFixture {
protected:
    std::string Aside(const char* name, int number) const {
        return SaveStore::SetAsidePathOf(PathOf(name), number);
    }
    std::vector<uint8_t> ReadPath(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SetAsideTest, DamagedMainAndBackupAreBothKeptAside) {
    // Main and backup differ in size and fill, so swapping the two copies would show.
    const std::vector<uint8_t> damagedMain(1248, 7);
    const std::vector<uint8_t> damagedBackup(600, 9);
    WriteBytes(Global::PLAYER_SAVE_PATH, damagedMain);
    WriteBytes(Global::PLAYER_SAVE_BK_PATH, damagedBackup);
    Global& g = Restart();
    // Five saves pass through main and backup, so the damaged bytes would be overwritten had they
    // not been moved away.
    for (int money = 1; money <= 5; ++money) {
        g.GetPlayerSD().mMoney = money;
        g.SavePlayerSD();
    }
    EXPECT_EQ(ReadPath(Aside(Global::PLAYER_SAVE_PATH, 1)), damagedMain);
    EXPECT_EQ(ReadPath(Aside(Global::PLAYER_SAVE_BK_PATH, 1)), damagedBackup);
    EXPECT_TRUE(LoggedStarting("ketl set aside : "));
    // Loaded twice, to show that a load leaves files the next one can still read.
    EXPECT_EQ(Restart().GetPlayerSD().mMoney, 5);
    EXPECT_EQ(Restart().GetPlayerSD().mMoney, 5);
}

TEST_F(SetAsideTest, AFolderInASavesPlaceIsSetAsideAndSavingGoesOn) {
    for (const char* name :
         {Global::PLAYER_SAVE_PATH, Global::PLAYER_SAVE_BK_PATH, "/gnpsd.bytes.tmp"}) {
        SCOPED_TRACE(name);
        // Empties the whole folder, so set-aside copies of the previous name are gone and
        // numbering starts at 1 again.
        std::filesystem::remove_all(mDataDir);
        std::filesystem::create_directories(PathOf(name));
        WriteBytes("/keep", {1});
        // Makes the folder non-empty, so a plain remove() could not clear it out of the way.
        std::filesystem::rename(PathOf("/keep"), PathOf(name) + "/inside");
        Global& g = Restart();
        for (int money = 10; money <= 30; money += 10) {
            g.GetPlayerSD().mMoney = money;
            g.SavePlayerSD();
        }
        EXPECT_EQ(g.GetSaveWriter().GetFailureCount(), 0);
        EXPECT_EQ(Restart().GetPlayerSD().mMoney, 30);
        EXPECT_TRUE(std::filesystem::exists(Aside(name, 1) + "/inside"));
    }
}

TEST_F(SetAsideTest, OnlyTheNewestFewAreKept) {
    Global& g = Global::Instance();
    for (int round = 1; round <= SaveStore::MAX_SET_ASIDE + 2; ++round) {
        // Fills the file with the round number, so a kept copy tells which round it came from.
        WriteBytes(Global::PLAYER_SAVE_PATH, std::vector<uint8_t>(10, static_cast<uint8_t>(round)));
        g.GetPlayerSD().mMoney = round;
        g.SavePlayerSD();
    }
    for (int n = 1; n <= SaveStore::MAX_SET_ASIDE; ++n) {
        const auto kept = ReadPath(Aside(Global::PLAYER_SAVE_PATH, n));
        ASSERT_EQ(kept.size(), 10u);
        // Number 1 is the oldest copy still kept. With a limit of 3 and five rounds, number 1
        // holds 3 and number 3 holds 5.
        EXPECT_EQ(kept[0], 2 + n);  // rounds 3, 4 and 5; the oldest went
    }
    EXPECT_FALSE(std::filesystem::exists(Aside(Global::PLAYER_SAVE_PATH, 4)));
}

}  // namespace
