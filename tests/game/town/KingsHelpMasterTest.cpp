/*
 * Checks the king's help tips, their number, page marks and out-of-range lookup, and the castle's
 * price for one upgrade step.
 */
#include "game/town/KingsHelpMaster.h"

#include <gtest/gtest.h>

#include <ostream>

#include "game/frame/GameSettings.h"
#include "game/town/CastleSceneManager.h"

namespace {

TEST(KingsHelpMasterTest, TwentyEightTipsEachEndingAPage) {
    ASSERT_EQ(KingsHelpMaster::GetHelpNum(), 28);
    for (int i = 0; i < KingsHelpMaster::GetHelpNum(); ++i) {
        const std::string& tip = KingsHelpMaster::GetHelpStr(i);
        // The mark takes three bytes in UTF-8, hence the last three. A tip shorter than that would
        // make substr throw.
        EXPECT_EQ(tip.substr(tip.size() - 3), "▼") << i;
    }
    EXPECT_NE(KingsHelpMaster::GetHelpStr(23).find(GameSettings::DEVELOPER_ACCOUNT),
              std::string::npos);
}

TEST(KingsHelpMasterTest, IndexOutsideGivesTheFirstTip) {
    EXPECT_EQ(KingsHelpMaster::GetHelpStr(-1), KingsHelpMaster::GetHelpStr(0));
    // 28 is one past the last valid index, 27.
    EXPECT_EQ(KingsHelpMaster::GetHelpStr(28), KingsHelpMaster::GetHelpStr(0));
}

struct PriceCase {
    int mNow;
    int mPrice;
};

// GoogleTest finds this by its name and uses it to describe a case that fails.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << "at " << c.mNow << " a step costs " << c.mPrice;
}

class UpgradePriceTest : public ::testing::TestWithParam<PriceCase> {};

// Leading digits 10 to 29 give 1, 30 to 49 give 2 and 50 to 99 give 5, with a zero added for each
// further digit. So 4800 has 48, gives 2, and costs 200. Below 10 the price is 1.
TEST_P(UpgradePriceTest, PriceFollowsTheTwoLeadingDigits) {
    EXPECT_EQ(CastleSceneManager::CalcHpStUpgradeCost(GetParam().mNow), GetParam().mPrice);
}

// Test names are built from mNow and must be unique, so no two cases may share it.
INSTANTIATE_TEST_SUITE_P(Prices, UpgradePriceTest,
                         ::testing::Values(PriceCase{50, 5}, PriceCase{95, 5}, PriceCase{100, 10},
                                           PriceCase{299, 10}, PriceCase{300, 20},
                                           PriceCase{499, 20}, PriceCase{500, 50},
                                           PriceCase{999, 50}, PriceCase{1000, 100},
                                           PriceCase{0, 1}, PriceCase{29, 1}, PriceCase{4800, 200},
                                           PriceCase{10000, 1000}),
                         [](const auto& info) { return "at" + std::to_string(info.param.mNow); });

}  // namespace
