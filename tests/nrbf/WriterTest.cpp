/*
 * Pins the writer down in two ways. A small record must give an exact byte sequence, written out
 * in hex, and a larger one with extreme, empty and null values must come back unchanged through
 * nrbf::Reader. The first catches a change of format that writer and reader might share, the
 * second covers values the hex sample lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace {

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    // Takes two digits at a time and skips spaces, so bytes can be grouped freely: "014c" and "01
    // 4c" give the same result. The bound i + 1 keeps the pair inside the string.
    for (size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

// One member of each type plus a null array, small enough to follow in hex.
nrbf::ClassRecord SampleRecord() {
    return {"A",
            "L",
            {{"s", nrbf::MemberType::String, std::string("hi")},
             {"i", nrbf::MemberType::Int32, int32_t{7}},
             {"b", nrbf::MemberType::Bool, true},
             {"a", nrbf::MemberType::Int32Array, std::vector<int32_t>{1, 2}},
             {"n", nrbf::MemberType::Int32Array, std::monostate{}}}};
}

TEST(WriterTest, WritesTheFormattersBytes) {
    // One string per part: header, library, class with its names, type bytes, values, array, end.
    // Ints are little-endian, so 7 is 07000000. Among the values, "s" is inline as object 3, "a"
    // is 09 with id 4 and is defined on the following line, and the null "n" is 0a.
    const std::vector<uint8_t> expected = FromHex(
        "00 01000000 ffffffff 01000000 00000000"
        "0c 02000000 014c"
        "05 01000000 0141 05000000 0173 0169 0162 0161 016e"
        "01 00 00 07 07  08 01 08 08  02000000"
        "06 03000000 026869  07000000  01  09 04000000  0a"
        "0f 04000000 02000000 08 01000000 02000000"
        "0b");
    EXPECT_EQ(nrbf::Writer::Write(SampleRecord()), expected);
}

TEST(WriterTest, RoundTripsEveryKindOfValue) {
    nrbf::ClassRecord record{
        "Sample.Record",
        "Some Library, Version=1.2.3.4",
        {{"name", nrbf::MemberType::String, std::string("ＰＬＡＹＥＲ")},
         {"empty", nrbf::MemberType::String, std::string()},
         {"none", nrbf::MemberType::String, std::monostate{}},
         {"min", nrbf::MemberType::Int32, INT32_MIN},
         {"max", nrbf::MemberType::Int32, INT32_MAX},
         {"off", nrbf::MemberType::Bool, false},
         {"on", nrbf::MemberType::Bool, true},
         {"values", nrbf::MemberType::Int32Array, std::vector<int32_t>{-1, 0, 1, 1 << 30}},
         {"nothing", nrbf::MemberType::Int32Array, std::vector<int32_t>{}},
         {"absent", nrbf::MemberType::Int32Array, std::monostate{}}}};
    // Lengths up to 127 fit in one prefix byte. 300 is 2 * 128 + 44 and is stored as 0xAC 0x02.
    record.mMembers.push_back({std::string(300, 'x'), nrbf::MemberType::String,
                               std::string(200, 'y')});  // two-byte length prefixes
    const nrbf::ReadResult result = nrbf::Reader::Read(nrbf::Writer::Write(record));
    ASSERT_TRUE(result.mRecord) << result.mError;
    EXPECT_EQ(result.mRecord->mClassName, record.mClassName);
    EXPECT_EQ(result.mRecord->mLibraryName, record.mLibraryName);
    // The loop below indexes both lists, so a difference in size must stop the test here.
    ASSERT_EQ(result.mRecord->mMembers.size(), record.mMembers.size());
    for (size_t i = 0; i < record.mMembers.size(); ++i) {
        EXPECT_EQ(result.mRecord->mMembers[i].mName, record.mMembers[i].mName);
        EXPECT_EQ(result.mRecord->mMembers[i].mType, record.mMembers[i].mType);
        // Compares the kind of value held as well as its content, so a null array that came back
        // empty would fail.
        EXPECT_EQ(result.mRecord->mMembers[i].mValue, record.mMembers[i].mValue) << i;
    }
}

}  // namespace
