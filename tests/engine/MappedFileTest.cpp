/*
 * Checks mapping a file under a byte limit: the contents come back whole, and what cannot be
 * mapped gives null.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/MappedFile.h"

namespace {

std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "/" + name;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the caller opens the path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(MappedFileTest, MapsTheWholeFile) {
    const auto file = engine::MappedFile::Open(WriteFile("mapped_font", "glyphs"), 64);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file->Data()), file->Size()), "glyphs");
}

TEST(MappedFileTest, RefusesWhatItCannotMap) {
    EXPECT_EQ(engine::MappedFile::Open(::testing::TempDir() + "/no_such_font", 64), nullptr);
    EXPECT_EQ(engine::MappedFile::Open(WriteFile("empty_font", ""), 64), nullptr);
    // Ten bytes against a limit of nine.
    EXPECT_EQ(engine::MappedFile::Open(WriteFile("large_font", "0123456789"), 9), nullptr);
    EXPECT_EQ(engine::MappedFile::Open(::testing::TempDir(), 1 << 20), nullptr) << "a folder";
}

}  // namespace
