/*
 * Fills the carry slots, has the hero pick up one more item and answers the overflowing list
 * through taps on the screen. TakeFifthItem leads from an item placed on the floor to the open
 * list; the test body then uses or discards the new item and checks that the extra slot is empty
 * and the list can be closed. The parameter sets the item, the answer and whether the menu is
 * tapped in between.
 */
#include "../MazeSceneFixture.h"
#include "game/maze/ui/CmdItemList.h"
#include "game/maze/ui/ItemSelectPanel.h"

namespace {

const std::string ITEMS = "CmdWindow/CmdItemList/Panel/";

enum class Answer { USE, DISCARD };

struct OverflowCase {
    const char* mName;
    ItemId::ID mNewItem;
    Answer mAnswer;
    bool mMenuTapped;  // the player taps the menu's item button while the list overflows
};

// GoogleTest prints parameters through this operator, so a failure shows the case's name and not
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const OverflowCase& c) {
    return out << c.mName;
}

// A fifth item fills the overflow slot and the list cannot close until one
// of the five is used or discarded: every answer, tapped on the screen, has
// to give the list back its close row.
class ItemOverflowTest : public MazeSceneFixture,
                         public ::testing::WithParamInterface<OverflowCase> {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        SetEnglish(true);
        // Fills slots 0 to MAX_ITEM_CARRY_NUM - 1. The index MAX_ITEM_CARRY_NUM itself is the
        // overflow slot and stays free for the pickup.
        for (int i = 0; i < ItemSelectPanel::MAX_ITEM_CARRY_NUM; ++i) {
            Save().SetCarryItem(i, ItemId::ID::ANTIDOTE);
        }
        EnterMaze();
        ClearMonsters();
        Save().mStatusHpNow = Save().mStatusHpMax / 2;
    }

    // A failed ASSERT in here leaves this helper but not the test that called it, which is why the
    // test asserts the open list and the filled slot again.
    void TakeFifthItem(ItemId::ID id) {
        ASSERT_TRUE(FaceFreeCell());
        // Read after FaceFreeCell, since turning the hero changes which cell is ahead.
        const GridPositionData cell = Ahead();
        ASSERT_TRUE(Room().TRAP_MANAGER->PutTrap(TrapId::ID::ITEM, 1, static_cast<int>(id),
                                                 cell.mPosX, cell.mPosZ, DirectionId::ID::UP));
        Seconds(0.5f);
        TapView();
        Seconds(0.6f);
        ASSERT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::TAKE_ITEM);
        Click("CmdWindow/CmdSimpleConfirm/BtnOk");
        Seconds(0.3f);
        if (GetParam().mMenuTapped) {
            Click("CmdWindow/CmdMenu/BtnItem");
        }
    }
};

TEST_P(ItemOverflowTest, EveryAnswerOnTheFifthItemLetsTheListClose) {
    const OverflowCase& c = GetParam();
    TakeFifthItem(c.mNewItem);
    ASSERT_TRUE(Cmd().IsOpen(W::CMD_WND_ITEM_LIST));
    ASSERT_TRUE(Save().IsExistCarryItem(ItemSelectPanel::MAX_ITEM_CARRY_NUM));
    EXPECT_TRUE(Shown(ITEMS + "OverflowPanel"));
    // Rows count from zero, so BtnList4 is the fifth row, the one with the new item.
    Click(ITEMS + "BtnList4");
    ASSERT_TRUE(Shown(ITEMS + "ItemActionPanel"));
    if (c.mAnswer == Answer::USE) {
        Click(ITEMS + "ItemActionPanel/BtnUse");
    } else {
        Click(ITEMS + "ItemActionPanel/BtnDiscard");
        Click(ITEMS + "ItemDiscardConfirmPanel/BtnOk");
    }
    Seconds(1.5f);
    EXPECT_FALSE(Save().IsExistCarryItem(ItemSelectPanel::MAX_ITEM_CARRY_NUM));
    // The list may have closed by itself or still be open. If open, the fifth row has become the
    // close row, and tapping it must shut the list.
    if (Cmd().IsOpen(W::CMD_WND_ITEM_LIST)) {
        EXPECT_FALSE(Shown(ITEMS + "OverflowPanel"));
        Click(ITEMS + "BtnList4");
    }
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_ITEM_LIST));
    // The hero walks again.
    EXPECT_TRUE(Shown("ControllPanel/ButtonPanel"));
}

// The lambda turns mName into the test's name, so names must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, ItemOverflowTest,
    ::testing::Values(OverflowCase{"LadderUsed", ItemId::ID::LADDER, Answer::USE, false},
                      OverflowCase{"LadderDiscarded", ItemId::ID::LADDER, Answer::DISCARD, false},
                      OverflowCase{"FoodUsed", ItemId::ID::LUNCH_BOX, Answer::USE, false},
                      OverflowCase{"FoodDiscarded", ItemId::ID::LUNCH_BOX, Answer::DISCARD, false},
                      OverflowCase{"HerbUsedAfterMenuTap", ItemId::ID::HERB, Answer::USE, true},
                      OverflowCase{"LadderDiscardedAfterMenuTap", ItemId::ID::LADDER,
                                   Answer::DISCARD, true}),
    [](const ::testing::TestParamInfo<OverflowCase>& info) { return info.param.mName; });

}  // namespace
