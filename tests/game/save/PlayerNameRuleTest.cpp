/*
 * Checks that a player name read from a settings file is brought under the rule for typed names:
 * control characters and line separators go, the length is cut to ten, and an empty result becomes
 * the first name. Each case is stored as a file and loaded.
 */
#include "game/save/PlayerNameRule.h"

#include <gtest/gtest.h>

#include "SaveFixture.h"

namespace {

// mLabel becomes part of the test's name, so it may hold only letters and digits.
struct NameCase {
    const char* mLabel;
    std::string mStored;
    std::string mLoaded;
};

const NameCase NAME_CASES[] = {
    {"ATypedNameStays", "ガルドゆうしゃ", "ガルドゆうしゃ"},
    {"ALongNameIsCutToTheFieldsLimit", std::string(4096, 'A'), "AAAAAAAAAA"},
    {"ControlCharactersAreDropped",
     "Ro\nb\x01\x7f"
     "in\t",
     "Robin"},
    {"LineSeparatorsAreDropped", "a\u2028b\u2029c", "abc"},
    {"NothingLeftGivesTheFirstName", "\n\r\t   ", "ＰＬＡＹＥＲ"},
    {"AnEmptyNameGivesTheFirstName", "", "ＰＬＡＹＥＲ"},
};

class PlayerNameRuleTest : public SaveFixture, public testing::WithParamInterface<NameCase> {};

TEST_P(PlayerNameRuleTest, ANameReadFromASaveKeepsTheTypedNameRule) {
    SystemSaveData stored;
    stored.mPlayerName = GetParam().mStored;
    WriteBytes(Global::SYSTEM_SAVE_PATH, SystemSaveData::Codec().Encode(stored));
    EXPECT_EQ(Restart().GetSystemSD().mPlayerName, GetParam().mLoaded);
    // Loading a single file directly must apply the same rule as the load at start.
    EXPECT_TRUE(Global::Instance().LoadSystemSaveData(PathOf(Global::SYSTEM_SAVE_PATH)));
    EXPECT_EQ(Global::Instance().GetSystemSD().mPlayerName, GetParam().mLoaded);
}

INSTANTIATE_TEST_SUITE_P(Names, PlayerNameRuleTest, testing::ValuesIn(NAME_CASES),
                         [](const auto& info) { return std::string(info.param.mLabel); });

}  // namespace
