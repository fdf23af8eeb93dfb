/*
 * Checks how Global loads, saves and recovers the settings record and the progress record. Each
 * has a main file and a backup: a save moves the previous main file to the backup, and a load
 * falls back from main to backup to initial values. The tests change the records through the
 * references Global hands out, save them, and call Restart() to get a Global that has read the
 * files again. Log lines show which path was taken, and the Damage table supplies several ways to
 * break a file.
 */
#include "game/save/Global.h"

#include <gtest/gtest.h>

#include <functional>

#include "SaveFixture.h"
#include "game/save/BoxSaveData.h"
#include "game/save/SaveStore.h"

namespace {

class GlobalTest : public SaveFixture {
protected:
    // A progress record unlike the initial one in every part.
    static void FillProgress(PlayerSaveData& p, int money) {
        p.mChallengeNum = 4;
        p.mDungeonId = 5;
        p.mDungeonFloorNum = 9;
        p.mMoney = money;
        p.mDungeonAdStaminaRecovery = true;
        // Slot 0 is taken by the starter weapon, so the spear lands in slot 1, where the restart
        // test looks for it.
        p.AddCarryWeapon(WeaponId::ID::SPEAR, 12, 345678);
        p.AddCarryRing(RingId::ID::GOLDRING, 3);
        p.UpdateClearRecord(DungeonId::ID::CAVE, 14, false);
    }
};

TEST_F(GlobalTest, FirstStartGivesInitialRecords) {
    // The records are loaded when Global comes into being; with no files on disk both loads end in
    // initial values.
    Global& g = Global::Instance();
    EXPECT_TRUE(Logged("ketl load error : init system save data"));
    EXPECT_TRUE(Logged("ketl load error : init player save data"));
    EXPECT_EQ(g.GetSystemSD().mPlayerName, "ＰＬＡＹＥＲ");
    EXPECT_EQ(g.GetSystemSD().mTapAreaAdjustValue, 3);
    PlayerSaveData& p = g.GetPlayerSD();
    EXPECT_EQ(p.mStatusHpNow, 50);
    EXPECT_EQ(p.mStatusStaminaMax, 50);
    EXPECT_EQ(p.mDungeonFloorNum, 1);
    EXPECT_FALSE(p.mCarryWeaponIdArray.has_value());
    EXPECT_FALSE(p.mClearRecordArray.has_value());
    EXPECT_EQ(g.GetShareData().mGoCastleReason, ShareData::GO_CASTLE_REASON::ENTER);
    EXPECT_EQ(g.GetShareData().mFieldStartPosition, BuildingId::ID::CASTLE);
}

TEST_F(GlobalTest, LanguageAndDebugFlags) {
    EXPECT_TRUE(Global::Instance().IsEnglish());
    mPlatform->GetHeadlessDevice().SetLanguage("ja");
    // The new device language is seen only after a restart, while SetEnglishFlg takes effect at
    // once.
    Global& g = Restart();
    EXPECT_FALSE(g.IsEnglish());
    g.SetEnglishFlg(true);
    EXPECT_TRUE(g.IsEnglish());
    g.SetDebugFlg(true);
    // IsDebug stays false even though the setter was given true.
    EXPECT_FALSE(g.IsDebug());
}

TEST_F(GlobalTest, RecordsSurviveARestart) {
    Global& g = Global::Instance();
    g.GetSystemSD().mPlayerName = "勇者ああああ";
    g.GetSystemSD().mPlayTime = 3600;
    g.GetSystemSD().mInputReverseFlg = true;
    g.GetSystemSD().SetTapPositionId(TapPositionId::ID::RIGHT);
    FillProgress(g.GetPlayerSD(), 777);
    g.SaveSystemSD();
    g.SavePlayerSD();
    EXPECT_TRUE(Logged("ketl save success : system save data"));
    EXPECT_TRUE(Logged("ketl save success : player save data"));

    Global& again = Restart();
    EXPECT_TRUE(Logged("ketl load success : system save data"));
    EXPECT_TRUE(Logged("ketl load success : player save data"));
    EXPECT_EQ(again.GetSystemSD().mPlayerName, "勇者ああああ");
    EXPECT_EQ(again.GetSystemSD().mPlayTime, 3600);
    EXPECT_TRUE(again.GetSystemSD().mInputReverseFlg);
    EXPECT_EQ(again.GetSystemSD().GetTapPositionId(), TapPositionId::ID::RIGHT);
    PlayerSaveData& p = again.GetPlayerSD();
    EXPECT_EQ(p.mMoney, 777);
    EXPECT_TRUE(p.mDungeonAdStaminaRecovery);
    WeaponId::ID weapon;
    int level = 0;
    int eigenvalue = 0;
    EXPECT_TRUE(p.GetCarryWeapon(1, weapon, level, eigenvalue));
    EXPECT_EQ(weapon, WeaponId::ID::SPEAR);
    EXPECT_EQ(level, 12);
    EXPECT_EQ(eigenvalue, 345678);
    EXPECT_EQ(p.GetClearRecord(DungeonId::ID::CAVE), 14);
    EXPECT_FALSE(p.mCarryItemIdArray.has_value());  // absent stays absent
}

TEST_F(GlobalTest, EachSaveMovesThePreviousOneToTheBackup) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 1;
    g.SavePlayerSD();
    // The first save has no earlier file to move, so no backup appears yet.
    EXPECT_FALSE(FileExists(Global::PLAYER_SAVE_BK_PATH));
    g.GetPlayerSD().mMoney = 2;
    g.SavePlayerSD();
    // One byte is no readable record, so the load turns to the backup, which holds the first save
    // with money 1.
    WriteBytes(Global::PLAYER_SAVE_PATH, {0});
    EXPECT_EQ(Restart().GetPlayerSD().mMoney, 1);
    EXPECT_TRUE(Logged("ketl load success : player save data(bk)"));
}

// A pause saves the settings every time; after a start that changed nothing
// the files stay as they are, and a quit waits for no disk.
TEST_F(GlobalTest, SavingTheRecordsJustLoadedWritesNothing) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 5;
    g.GetSystemSD().mSeVolume = 6;
    g.SavePlayerSD();
    g.SaveSystemSD();

    Global& again = Restart();
    // Both records still match their files, so the saves are skipped. Writing them anyway would
    // also have moved the main files to the backups.
    again.SaveSystemSD();
    again.SavePlayerSD();
    // Waiting first makes sure that a save still under way would show up in the checks below.
    again.WaitForSaves();
    EXPECT_FALSE(LoggedStarting("ketl save success"));
    EXPECT_FALSE(FileExists(Global::SYSTEM_SAVE_BK_PATH));
    EXPECT_FALSE(FileExists(Global::PLAYER_SAVE_BK_PATH));

    // Going from 6 to 2 changes the record's bytes, so this save does reach the disk.
    again.GetSystemSD().mSeVolume = 2;
    again.SaveSystemSD();
    again.WaitForSaves();
    EXPECT_TRUE(Logged("ketl save success : system save data"));
    EXPECT_EQ(Restart().GetSystemSD().mSeVolume, 2);
}

// A record that came from the backup is not what the main file holds.
TEST_F(GlobalTest, ARecordLoadedFromTheBackupIsWrittenToTheMainFile) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 5;
    g.SavePlayerSD();
    g.GetPlayerSD().mMoney = 6;
    g.SavePlayerSD();
    WriteBytes(Global::PLAYER_SAVE_PATH, {0});

    Global& fromBackup = Restart();
    ASSERT_TRUE(Logged("ketl load success : player save data(bk)"));
    // The record is unchanged since loading, yet it must be written, because skipping it would
    // leave the broken main file in place.
    fromBackup.SavePlayerSD();
    fromBackup.WaitForSaves();
    EXPECT_TRUE(Logged("ketl save success : player save data"));
    EXPECT_EQ(Restart().GetPlayerSD().mMoney, 5);
    EXPECT_TRUE(Logged("ketl load success : player save data"));
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}
// Flips one bit in the middle and two bits a third of the way in, keeping the length. The input
// must not be empty, since both positions are indexed directly.
std::vector<uint8_t> BitFlipped(std::vector<uint8_t> bytes) {
    bytes[bytes.size() / 2] ^= 0x40;
    bytes[bytes.size() / 3] ^= 0x81;
    return bytes;
}
// Keeps the record at the front and pads it with zeros to one byte more than the store accepts.
std::vector<uint8_t> Oversized(std::vector<uint8_t> bytes) {
    bytes.resize(SaveStore::MAX_FILE_BYTES + 1, 0);
    return bytes;
}
// Ignores its input and returns a well-formed file of the wrong class, so the bytes can be decoded
// but do not fit the record asked for.
std::vector<uint8_t> OtherClass(std::vector<uint8_t>) {
    BoxSaveData box;
    box.CheckBoxWeaponArray();
    return BoxSaveData::Codec().Encode(box);
}
std::vector<uint8_t> Empty(std::vector<uint8_t>) {
    return {};
}

// One way to break a file: mApply takes the current bytes and returns the damaged ones, and mName
// labels the round in a failure message.
struct Damage {
    const char* mName;
    std::function<std::vector<uint8_t>(std::vector<uint8_t>)> mApply;
};

const Damage DAMAGES[] = {{"truncated", Truncated},
                          {"bit-flipped", BitFlipped},
                          {"oversized", Oversized},
                          {"of another class", OtherClass},
                          {"empty", Empty}};

TEST_F(GlobalTest, DamagedMainFileFallsBackToTheBackupThenToFreshRecords) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.mName);
        // From the second round on, both files are still damaged by the round before. The two
        // saves below put good files in both places again: 200 and 8 in the main files, 100 and 7
        // in the backups.
        Global& g = Restart();
        g.GetPlayerSD().mMoney = 100;
        g.GetSystemSD().mSeVolume = 7;
        g.SavePlayerSD();
        g.SaveSystemSD();
        g.GetPlayerSD().mMoney = 200;
        g.GetSystemSD().mSeVolume = 8;
        g.SavePlayerSD();
        g.SaveSystemSD();
        for (const char* name : {Global::PLAYER_SAVE_PATH, Global::SYSTEM_SAVE_PATH}) {
            WriteBytes(name, damage.mApply(ReadBytes(name)));
        }

        Global& fromBackup = Restart();
        EXPECT_EQ(fromBackup.GetPlayerSD().mMoney, 100);
        EXPECT_EQ(fromBackup.GetSystemSD().mSeVolume, 7);
        EXPECT_TRUE(LoggedStarting("ketl load failure : "));
        EXPECT_TRUE(Logged("ketl load success : player save data(bk)"));

        for (const char* name : {Global::PLAYER_SAVE_BK_PATH, Global::SYSTEM_SAVE_BK_PATH}) {
            WriteBytes(name, damage.mApply(ReadBytes(name)));
        }
        Global& fresh = Restart();
        // With main and backup both damaged, the initial values return: money 0 and volume 4.
        EXPECT_EQ(fresh.GetPlayerSD().mMoney, 0);
        EXPECT_EQ(fresh.GetSystemSD().mSeVolume, 4);
        EXPECT_TRUE(Logged("ketl load error : init player save data"));
        EXPECT_TRUE(Logged("ketl load error : init system save data"));
    }
}

TEST_F(GlobalTest, ADamagedMainFileNeverReplacesAGoodBackup) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 100;
    g.SavePlayerSD();
    // Without a change in the bytes the second save would be skipped, and there would be no backup
    // to fall back on.
    g.GetPlayerSD().mDungeonKill = 1;  // new bytes, the same money
    g.SavePlayerSD();
    WriteBytes(Global::PLAYER_SAVE_PATH, {0, 1, 2});

    Global& loaded = Restart();
    ASSERT_EQ(loaded.GetPlayerSD().mMoney, 100);
    loaded.GetPlayerSD().mMoney = 300;
    // The main file is damaged at this point, so this save must replace it without moving it over
    // the backup that still holds 100.
    loaded.SavePlayerSD();
    EXPECT_EQ(Restart().GetPlayerSD().mMoney, 300);
    // Breaking the main file again brings the backup to light: it still holds 100.
    WriteBytes(Global::PLAYER_SAVE_PATH, {});
    EXPECT_EQ(Restart().GetPlayerSD().mMoney, 100);
}

TEST_F(GlobalTest, SingleFileOperationsReportFailure) {
    Global& g = Global::Instance();
    EXPECT_FALSE(g.LoadPlayerSaveData(PathOf("/none.bytes")));
    g.GetPlayerSD().mMoney = 55;
    EXPECT_TRUE(g.SavePlayerSaveData(PathOf("/copy.bytes")));
    // Clearing the money first proves that the 55 below comes from the file and not from memory.
    g.GetPlayerSD().mMoney = 0;
    EXPECT_TRUE(g.LoadPlayerSaveData(PathOf("/copy.bytes")));
    EXPECT_EQ(g.GetPlayerSD().mMoney, 55);
    EXPECT_FALSE(g.LoadSystemSaveData(PathOf("/copy.bytes")));  // a progress file
    // Step 0 is the first change to the disk, so the save fails at once and leaves no file at that
    // path.
    mFiles.Arm(FaultyFileSystem::Mode::FAIL_ONE, 0);
    EXPECT_FALSE(g.SaveSystemSaveData(PathOf("/system.bytes")));
    EXPECT_FALSE(FileExists("/system.bytes"));
}

}  // namespace
