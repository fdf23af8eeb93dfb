/*
 * Checks DumpSaveFile, which reads one save file and prints its class, library and members as
 * JSON. The tests encode a record, write it to a file and compare the printed text. A file that
 * cannot be read, decoded or matched to a known class gives return value 1 and a reason on the
 * error stream.
 */
#include "game/save/SaveDump.h"

#include <gtest/gtest.h>

#include <sstream>

#include "SaveFixture.h"
#include "engine/posix/PosixFileSystem.h"
#include "game/save/BoxSaveData.h"

namespace {

class SaveDumpTest : public SaveFixture {
protected:
    // Empties both streams first, so each check sees only the text of the latest run.
    int Dump(const char* name) {
        mOut.str("");
        mErr.str("");
        return DumpSaveFile(mFiles, PathOf(name), mOut, mErr);
    }
    // Hides the fixture's own mFiles, so the dump reads through the plain file system, without
    // fault steps.
    engine::PosixFileSystem mFiles;
    std::ostringstream mOut;
    std::ostringstream mErr;
};

TEST_F(SaveDumpTest, PrintsEveryMemberAsStored) {
    SystemSaveData system;
    system.mPlayerName = "A \"q\"\n勇者";
    WriteBytes("/s.bytes", SystemSaveData::Codec().Encode(system));
    ASSERT_EQ(Dump("/s.bytes"), 0) << mErr.str();
    EXPECT_EQ(mOut.str(),
              "{\n"
              "  \"class\": \"SystemSaveData\",\n"
              "  \"library\": \"Gorvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null\",\n"
              "  \"members\": {\n"
              "    \"mPlayerName\": \"A \\\"q\\\"\\u000a勇者\",\n"
              "    \"mPlayTime\": 0,\n"
              "    \"mFullScreenFlg\": true,\n"
              "    \"mBgmVolume\": 4,\n"
              "    \"mSeVolume\": 4,\n"
              "    \"mInputTypeId\": 0,\n"
              "    \"mInputReverseFlg\": false,\n"
              "    \"mTapPositionId\": 0,\n"
              "    \"mTapAreaAdjustValue\": 3\n"
              "  }\n"
              "}\n");
}

TEST_F(SaveDumpTest, AbsentArraysAreNull) {
    PlayerSaveData player;
    // Adding a ring creates only the ring arrays, so the weapon array is still absent and must
    // print as null, not as an empty list.
    player.AddCarryRing(RingId::ID::GOLDRING, 2);
    WriteBytes("/p.bytes", PlayerSaveData::Codec().Encode(player));
    ASSERT_EQ(Dump("/p.bytes"), 0) << mErr.str();
    EXPECT_NE(mOut.str().find("\"mCarryWeaponIdArray\": null,"), std::string::npos);
    EXPECT_NE(mOut.str().find("\"mCarryRingIdArray\": [5, 0, 0, 0, 0, 0, 0],"), std::string::npos);
    // The line break right after the value shows that the last member has no comma.
    EXPECT_NE(mOut.str().find("\"mMaxClearFloorLevel\": 0\n"), std::string::npos);

    BoxSaveData box;
    box.CheckBoxArmorArray();
    WriteBytes("/b.bytes", BoxSaveData::Codec().Encode(box));
    ASSERT_EQ(Dump("/b.bytes"), 0) << mErr.str();
    EXPECT_NE(mOut.str().find("\"class\": \"BoxSaveData\""), std::string::npos);
    EXPECT_NE(mOut.str().find("\"mBoxWeaponIdArray\": null,"), std::string::npos);
}

TEST_F(SaveDumpTest, ExplainsWhatIsNotASaveFile) {
    EXPECT_EQ(Dump("/missing.bytes"), 1);
    EXPECT_NE(mErr.str().find("cannot read"), std::string::npos);

    WriteBytes("/junk.bytes", {1, 2, 3});
    EXPECT_EQ(Dump("/junk.bytes"), 1);
    EXPECT_NE(mErr.str().find("not a save file"), std::string::npos) << mErr.str();

    // This file is well formed, so it gets past the decoder and is refused for its class name.
    nrbf::ClassRecord other{"Other", "L", {{"x", nrbf::MemberType::Int32, int32_t{1}}}};
    WriteBytes("/other.bytes", nrbf::Writer::Write(other));
    EXPECT_EQ(Dump("/other.bytes"), 1);
    EXPECT_NE(mErr.str().find("class 'Other'"), std::string::npos) << mErr.str();

    // The class name is right here, but the member is stored as a bool where an int32 belongs. The
    // message must name the member and both types.
    nrbf::ClassRecord mistyped{
        "SystemSaveData", "L", {{"mPlayTime", nrbf::MemberType::Bool, true}}};
    WriteBytes("/mistyped.bytes", nrbf::Writer::Write(mistyped));
    EXPECT_EQ(Dump("/mistyped.bytes"), 1);
    EXPECT_NE(mErr.str().find("member 'mPlayTime' is bool, expected int32"), std::string::npos)
        << mErr.str();
    // A refused file leaves the normal output empty, so no half-printed JSON appears.
    EXPECT_TRUE(mOut.str().empty());
}

}  // namespace
