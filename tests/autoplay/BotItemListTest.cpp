#include "app/autoplay/AutoplayBot.h"
#include "game/maze/MazeSceneFixture.h"
#include "game/maze/ui/ItemSelectPanel.h"

namespace {

// The bot in a real dungeon scene, answering the item list as it opens.
class BotItemListTest : public MazeSceneFixture {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        SetEnglish(true);
        EnterMaze();
        ClearMonsters();
        autoplay::AutoplayConfig config;
        config.mFloors = 1000;
        mBot = std::make_unique<autoplay::AutoplayBot>(*mEngine, config);
        mBot->Attach();
    }
    void TearDown() override {
        mEngine->mAfterFrame = nullptr;
        mBot.reset();
        MazeSceneFixture::TearDown();
    }

    std::unique_ptr<autoplay::AutoplayBot> mBot;
};

// A fifth item opens the list the way a pick-up does; the bot's first look
// comes while the window is still growing open.
TEST_F(BotItemListTest, AFifthItemIsDealtWithAndTheListCloses) {
    for (ItemId::ID fifth : {ItemId::ID::LADDER, ItemId::ID::CLEANER, ItemId::ID::HERB}) {
        SCOPED_TRACE(ItemId::GetName(fifth, true));
        for (int i = 0; i < ItemSelectPanel::MAX_ITEM_CARRY_NUM; ++i) {
            Save().SetCarryItem(i, ItemId::ID::CLEANER);
        }
        Save().SetCarryItem(ItemSelectPanel::MAX_ITEM_CARRY_NUM, fifth);
        Save().mStatusHpNow = Save().mStatusHpMax;
        Cmd().OpenCmdWindow(W::CMD_WND_ITEM_LIST);
        for (int frame = 0; frame < 600 && Cmd().IsOpen(W::CMD_WND_ITEM_LIST); ++frame) {
            Frames(1);
        }
        EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_ITEM_LIST));
        EXPECT_FALSE(Save().IsExistCarryItem(ItemSelectPanel::MAX_ITEM_CARRY_NUM));
        Frames(60);
    }
}

}  // namespace
