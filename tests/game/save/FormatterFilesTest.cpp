// Files written by the .NET BinaryFormatter (Mono) for the same three
// classes, kept in the fuzz seed corpus: the records read them and write
// them again byte for byte, also where Mono is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "game/save/BoxSaveData.h"
#include "game/save/PlayerSaveData.h"
#include "game/save/SystemSaveData.h"

namespace {

std::vector<uint8_t> CorpusFile(const char* name) {
    const std::filesystem::path root = TestSourceDir();
    std::ifstream in(root / "tests/fuzz/corpus" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class Record>
Record RoundTrip(const char* name) {
    const std::vector<uint8_t> bytes = CorpusFile(name);
    EXPECT_FALSE(bytes.empty()) << name;
    Record record;
    std::string error;
    EXPECT_TRUE(Record::Codec().Decode(bytes, record, error)) << name << ": " << error;
    EXPECT_EQ(Record::Codec().Encode(record), bytes) << name;
    return record;
}

TEST(FormatterFilesTest, RecordsReadAndRewriteTheFormattersFiles) {
    const SystemSaveData system = RoundTrip<SystemSaveData>("mono_gnssd.bytes");
    EXPECT_EQ(system.mPlayerName, "ＰＬＡＹＥＲ勇者");
    EXPECT_EQ(system.mPlayTime, 123456789);

    const PlayerSaveData player = RoundTrip<PlayerSaveData>("mono_gnpsd.bytes");
    EXPECT_EQ(player.mStatusHpNow, -3);
    EXPECT_FALSE(player.mCarryRingIdArray.has_value());
    ASSERT_TRUE(player.mClearRecordArray.has_value());
    EXPECT_EQ(player.mClearRecordArray->size(), 11u);

    const BoxSaveData box = RoundTrip<BoxSaveData>("mono_gnbsd.bytes");
    ASSERT_TRUE(box.mBoxWeaponIdArray.has_value());
    EXPECT_EQ((*box.mBoxWeaponIdArray)[199], 200);
}

}  // namespace
