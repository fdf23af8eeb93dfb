/*
 * Runs Options::Parse over a table of argument lists and compares each outcome with its row. An
 * accepted row must yield options holding the listed dungeon and floor count, while a refused row
 * must yield none and leave a message in the error text. The row's name becomes part of the test's
 * name, so it has to be unique in the table.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

struct DiveCase {
    const char* mName;
    std::vector<std::string> mArgs;
    bool mAccepted;
    // Compared for accepted rows alone, as is mDiveFloors. "Neither" shows the values when both
    // options are absent: an empty name and 0.
    std::string mDungeon;
    long mDiveFloors;
};

void PrintTo(const DiveCase& c, std::ostream* out) {
    *out << c.mName;
}

class OptionsDiveTest : public ::testing::TestWithParam<DiveCase> {};

TEST_P(OptionsDiveTest, ParsesTheDungeonAndTheFloorsPerDive) {
    const DiveCase& c = GetParam();
    std::string error;
    const auto options = Options::Parse(c.mArgs, error);
    ASSERT_EQ(options.has_value(), c.mAccepted) << error;
    if (options) {
        EXPECT_EQ(options->mDungeon, c.mDungeon);
        EXPECT_EQ(options->mDiveFloors, c.mDiveFloors);
    } else {
        EXPECT_FALSE(error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsDiveTest,
    ::testing::Values(
        DiveCase{"Neither", {"--autoplay"}, true, "", 0},
        DiveCase{"LowerCaseDungeon", {"--dungeon", "forest"}, true, "forest", 0},
        DiveCase{"UpperCaseDungeon", {"--dungeon", "LUCIFER_PALACE"}, true, "LUCIFER_PALACE", 0},
        DiveCase{"Tutorial", {"--dungeon", "Tutorial"}, true, "Tutorial", 0},
        DiveCase{"FloorsPerDive", {"--dive-floors", "3", "--dungeon", "cave"}, true, "cave", 3},
        // The endless and random dungeons are not reached by clearing the ones before.
        DiveCase{"EndlessRefused", {"--dungeon", "endless"}, false, "", 0},
        DiveCase{"UnknownDungeon", {"--dungeon", "swamp"}, false, "", 0},
        DiveCase{"DungeonWithoutName", {"--dungeon"}, false, "", 0},
        DiveCase{"NegativeFloors", {"--dive-floors", "-1"}, false, "", 0},
        DiveCase{"FloorsNotANumber", {"--dive-floors", "two"}, false, "", 0}),
    [](const ::testing::TestParamInfo<DiveCase>& info) { return info.param.mName; });

}  // namespace
