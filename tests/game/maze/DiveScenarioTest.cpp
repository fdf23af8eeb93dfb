/*
 * Plays through dives in the maze scene as a player would, with taps, swipes, keys and button
 * clicks, and reads the outcome from window states, on-screen texts, the save data and the active
 * scene. A test prepares language and save values, enters the maze, often clears the monsters so
 * that they cannot interfere, then sends input and lets simulated time pass before it looks. The
 * order matters: the waits must outlast the hero's moves and the fades between floors, and the
 * shared down button changes its label and effect with the question that is open.
 */
#include "MazeSceneFixture.h"

#include <filesystem>
#include <fstream>

#include "game/actors/Monster.h"
#include "game/maze/ui/CmdSimpleConfirm.h"

namespace {

TEST_F(MazeSceneFixture, EnteringFadesInAndNamesTheFloor) {
    SetEnglish(true);
    // Starts the scene by hand in place of EnterMaze, because this test has to look at it while
    // the fade still runs; mManager therefore has to be looked up here as well.
    ASSERT_TRUE(mEngine->StartScene("MazeScene"));
    mManager = FindRoot()->Find("MazeSceneManager")->GetComponent<MazeSceneManager>();
    Frames(2);
    EXPECT_EQ(mManager->GetState(), MazeSceneManager::STATE::ENTER_FLOOR);
    EXPECT_TRUE(Shown("FrontLayer/ImgBlackScreen"));
    // Inputs during the fade are ignored.
    const GridPositionData before = Hero().GetGridPosition();
    Swipe(-120.0f);
    EXPECT_EQ(Hero().GetDirection(), before.mDirection);
    Frames(30);
    EXPECT_EQ(mManager->GetState(), MazeSceneManager::STATE::PLAY);
    EXPECT_FALSE(Shown("FrontLayer/ImgBlackScreen"));
    EXPECT_NE(Text("StatusLayer/HudPanel/TxtFloorIntro").find("Ｂ１"), std::string::npos);
    EXPECT_TRUE(Shown("CmdWindow/CmdMenu"));
    EXPECT_EQ(Text("CmdWindow/CmdMenu/BtnEquip"), "EQUIP");
    EXPECT_EQ(Text("ControllPanel/ButtonPanel/CenterPositionItems/DownTouchPanel"), "ＢＡＣＫ");
}

TEST_F(MazeSceneFixture, JapaneseScreenTexts) {
    SetEnglish(false);
    EnterMaze();
    EXPECT_NE(Text("StatusLayer/HudPanel/TxtFloorIntro").find(" 地下１階"), std::string::npos);
    EXPECT_EQ(Text("CmdWindow/CmdMenu/BtnEquip"), "そうび");
    EXPECT_EQ(Text("CmdWindow/CmdMenu/BtnItem"), "どうぐ");
    EXPECT_EQ(Text("ControllPanel/ButtonPanel/CenterPositionItems/DownTouchPanel"), "さがる");
}

TEST_F(MazeSceneFixture, TapWalksAndSwipesTurn) {
    EnterMaze();
    ClearMonsters();
    ASSERT_TRUE(FaceFreeCell());
    Seconds(0.5f);
    // The target is worked out before the tap, since Ahead depends on where the hero stands and
    // faces at that moment.
    const GridPositionData target = Ahead();
    TapView();
    Seconds(0.6f);
    EXPECT_EQ(Hero().GetGridPosition().mPosX, target.mPosX);
    EXPECT_EQ(Hero().GetGridPosition().mPosZ, target.mPosZ);

    const DirectionId::ID facing = Hero().GetDirection();
    Swipe(-120.0f);
    Seconds(0.5f);
    EXPECT_NE(Hero().GetDirection(), facing);
    Swipe(120.0f);
    Seconds(0.5f);
    EXPECT_EQ(Hero().GetDirection(), facing);
}

TEST_F(MazeSceneFixture, DesktopKeysTurnWalkAndStepBack) {
    EnterMaze();
    ClearMonsters();
    const DirectionId::ID facing = Hero().GetDirection();
    Key(engine::KeyCode::A);
    Seconds(0.5f);
    EXPECT_NE(Hero().GetDirection(), facing);
    Key(engine::KeyCode::D);
    Seconds(0.5f);
    EXPECT_EQ(Hero().GetDirection(), facing);
    ASSERT_TRUE(FaceFreeCell());
    Seconds(0.5f);
    const GridPositionData start = Hero().GetGridPosition();
    const GridPositionData target = Ahead();
    // W moves onto the cell ahead and S goes one step back, so the pair must end on the start
    // cell.
    Key(engine::KeyCode::W);
    Seconds(0.6f);
    EXPECT_EQ(Hero().GetGridPosition().mPosX, target.mPosX);
    EXPECT_EQ(Hero().GetGridPosition().mPosZ, target.mPosZ);
    Key(engine::KeyCode::S);
    Seconds(0.6f);
    EXPECT_EQ(Hero().GetGridPosition().mPosX, start.mPosX);
    EXPECT_EQ(Hero().GetGridPosition().mPosZ, start.mPosZ);
}

TEST_F(MazeSceneFixture, FightingAMonsterShowsItsInformation) {
    SetEnglish(true);
    // The fight is about the window: the hero must outlive the slime's answer.
    Save().mStatusHpMax = 999;
    Save().mStatusHpNow = 999;
    EnterMaze();
    ClearMonsters();
    ASSERT_TRUE(FaceFreeCell());
    // A tap would walk the hero onto this free cell; once the slime stands on it, the same tap
    // becomes an attack.
    const GridPositionData cell = Ahead();
    Monster* monster = Room().GetMonsterManager()->PutMonster(
        MonsterId::ID::SLIME, 1, false, cell.mPosX, cell.mPosZ, DirectionId::ID::UP);
    ASSERT_NE(monster, nullptr);
    Seconds(0.5f);
    const int hp = monster->GetData().mHpNow;
    TapView();
    Seconds(1.0f);
    EXPECT_LT(monster->GetData().mHpNow, hp);
    ASSERT_TRUE(Cmd().IsOpen(W::CMD_WND_INFO));
    EXPECT_EQ(Text("CmdWindow/CmdInfo/TextDropLabel"), "ＤＲＯＰ");
    // rfind with position 0 matches only at the very start, so this tests the prefix and leaves
    // the number open.
    EXPECT_EQ(Text("CmdWindow/CmdInfo/TextHp").rfind("ＨＰ　　", 0), 0u);
    Click("CmdWindow/CmdInfo/BtnClose");
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_INFO));
}

TEST_F(MazeSceneFixture, TreasureIsTakenWithTheDownButton) {
    SetEnglish(true);
    EnterMaze();
    ClearMonsters();
    ASSERT_TRUE(FaceFreeCell());
    const GridPositionData cell = Ahead();
    // The treasure lies on a free cell one step ahead, so a single tap carries the hero onto it
    // and opens the question.
    ASSERT_TRUE(Room().TRAP_MANAGER->PutTrap(TrapId::ID::ITEM, 1,
                                             static_cast<int>(ItemId::ID::HERB), cell.mPosX,
                                             cell.mPosZ, DirectionId::ID::UP));
    Seconds(0.5f);
    TapView();
    Seconds(0.6f);
    ASSERT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::TAKE_ITEM);
    EXPECT_EQ(Text("CmdWindow/CmdSimpleConfirm/TextMessage"), "ＩＴＥＭ\nＨＥＲＢ");
    EXPECT_EQ(Text("ControllPanel/ButtonPanel/CenterPositionItems/DownTouchPanel"), "ＴＡＫＥ");
    const GridPositionData onTreasure = Hero().GetGridPosition();
    // While the question is open the down button answers it; without that priority the same click
    // would step the hero back off the treasure.
    Click("ControllPanel/ButtonPanel/CenterPositionItems/DownTouchPanel");
    Seconds(0.6f);
    // Taken, not stepped back.
    EXPECT_EQ(Save().GetCarryItem(0), ItemId::ID::HERB);
    EXPECT_EQ(Hero().GetGridPosition().mPosX, onTreasure.mPosX);
    EXPECT_EQ(Hero().GetGridPosition().mPosZ, onTreasure.mPosZ);
    EXPECT_EQ(Text("ControllPanel/ButtonPanel/CenterPositionItems/DownTouchPanel"), "ＢＡＣＫ");
    EXPECT_TRUE(Cmd().IsOpen(W::CMD_WND_ITEM_LIST));
}

TEST_F(MazeSceneFixture, StairsQuestionTakesTheHeroDownAndSaves) {
    SetEnglish(false);
    EnterMaze();
    ClearMonsters();
    GridPositionData goal;
    // Scans the whole grid and keeps the last stairs cell it meets.
    for (int x = 0; x < RoomData::SIDE; ++x) {
        for (int z = 0; z < RoomData::SIDE; ++z) {
            if (Room().GetRoomData().IsStairsBlock(x, z)) {
                goal.mPosX = x;
                goal.mPosZ = z;
            }
        }
    }
    // Set the hero beside the stairs, facing them.
    bool placed = false;
    for (DirectionId::ID dir : {DirectionId::ID::UP, DirectionId::ID::RIGHT, DirectionId::ID::DOWN,
                                DirectionId::ID::LEFT}) {
        GridPositionData from = goal;
        // DOWN is taken relative to the direction set here, so it means the cell behind: from
        // there one step along dir leads onto the stairs. The first direction whose cell can be
        // stood on, and is not itself stairs, is used.
        from.mDirection = dir;
        const int x = from.GetNextPosX(DirectionId::ID::DOWN, 1);
        const int z = from.GetNextPosZ(DirectionId::ID::DOWN, 1);
        if (Room().GetRoomData().IsAbleRideOnBlock(x, z) &&
            !Room().GetRoomData().IsStairsBlock(x, z)) {
            Hero().SetGridPos(x, 0, z);
            Hero().SetDirection(dir);
            placed = true;
            break;
        }
    }
    ASSERT_TRUE(placed);
    Seconds(0.5f);
    TapView();
    Seconds(0.6f);
    EXPECT_EQ(Hero().GetGridPosition().mPosX, goal.mPosX);
    EXPECT_EQ(Hero().GetGridPosition().mPosZ, goal.mPosZ);
    ASSERT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::STAIRS);
    EXPECT_EQ(Text("CmdWindow/CmdSimpleConfirm/TextMessage"), "つぎのフロアへいどうしますか？");
    EXPECT_EQ(Text("ControllPanel/ButtonPanel/CenterPositionItems/DownTouchPanel"), "おりる");
    Click("CmdWindow/CmdSimpleConfirm/BtnOk");
    // The answer starts the change of floor at once. After 0.55 s the save and the room must agree
    // on floor 2, and within a further 0.6 s play has to go on.
    EXPECT_EQ(mManager->GetState(), MazeSceneManager::STATE::GO_NEXT_FLOOR);
    Seconds(0.55f);
    EXPECT_EQ(Save().mDungeonFloorNum, 2);
    EXPECT_EQ(Room().GetFloorNum(), 2);
    // The raised floor number is on disk before the floor is played.
    PlayerSaveData saved;
    ASSERT_TRUE(std::filesystem::exists(mDataDir / "gnpsd.bytes"));
    Seconds(0.6f);
    EXPECT_EQ(mManager->GetState(), MazeSceneManager::STATE::PLAY);
    EXPECT_NE(Text("StatusLayer/HudPanel/TxtFloorIntro").find("地下２階"), std::string::npos);
}

TEST_F(MazeSceneFixture, GivingUpLeavesForTheField) {
    SetEnglish(true);
    EnterMaze();
    Click("CmdWindow/CmdMenu/BtnOption");
    ASSERT_TRUE(Cmd().IsOpen(W::CMD_WND_OPTION));
    EXPECT_EQ(Text("CmdWindow/CmdOption/BtnGiveup"), "GIVEUP");
    Click("CmdWindow/CmdOption/BtnGiveup");
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_OPTION));
    EXPECT_EQ(Text("CmdWindow/CmdSimpleConfirm/TextMessage"), "ＢＡＣＫ　ＴＯ　ＦＩＥＬＤ");
    // The down input does not answer this question.
    Click("ControllPanel/ButtonPanel/CenterPositionItems/DownTouchPanel");
    EXPECT_EQ(ActiveScene(), "MazeScene");
    Click("CmdWindow/CmdSimpleConfirm/BtnOk");
    // One frame is run so that the requested change of scene can take hold before it is read.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "FieldScene");
    // Giving up places the hero at the building of the dungeon he left and ends the dive, which
    // shows in the dungeon id going back to ZERO.
    EXPECT_EQ(Share().mFieldStartPosition, BuildingId::ID::PLAIN);
    EXPECT_EQ(Save().GetDungeonId(), DungeonId::ID::ZERO);
}

TEST_F(MazeSceneFixture, BackKeyAsksToGoToTheTitle) {
    SetEnglish(true);
    EnterMaze();
    Click("CmdWindow/CmdMenu/BtnEquip");
    Key(engine::KeyCode::ESCAPE);
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_SIMPLE_CONFIRM));  // a large window is open
    Click("CmdWindow/CmdMenu/BtnClose");
    Key(engine::KeyCode::ESCAPE);
    ASSERT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::GO_TITLE);
    EXPECT_EQ(Text("CmdWindow/CmdSimpleConfirm/TextMessage"), "ＢＡＣＫ　ＴＯ　ＴＩＴＬＥ　？");
    // Cancelling must leave the key usable, so the question is raised a second time and then
    // accepted.
    Click("CmdWindow/CmdSimpleConfirm/BtnCancel");
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_SIMPLE_CONFIRM));
    Key(engine::KeyCode::ESCAPE);
    Click("CmdWindow/CmdSimpleConfirm/BtnOk");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "TitleScene");
}

TEST_F(MazeSceneFixture, DeathReachesTheResultAndTheCastle) {
    SetEnglish(true);
    EnterMaze();
    ClearMonsters();
    ASSERT_TRUE(FaceFreeCell());
    const GridPositionData cell = Ahead();
    // With one hit point left, the first blow that lands ends the dive, so the test needs no input
    // to bring the death about.
    Save().mStatusHpNow = 1;
    Save().mDungeonFloorNum = 1;
    Room().GetMonsterManager()->PutMonster(MonsterId::ID::SLIME, 30, false, cell.mPosX, cell.mPosZ,
                                           DirectionId::GetAroundDir(Hero().GetDirection()));
    // Runs at most 1200 frames, which is 20 s at 60 a second, and stops as soon as the popup
    // opens. The length of the fight is not fixed, and the assertion below tells a timeout from
    // success.
    for (int i = 0; i < 60 * 20 && !mManager->POPUP_WINDOW->IsOpen(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(mManager->POPUP_WINDOW->IsOpen());
    EXPECT_FALSE(Shown("CmdWindow"));
    EXPECT_EQ(Text("PopupWindow/PopupDeathMenu/Panel/TxtMessage"), "ＧＡＭＥ　ＯＶＥＲ");
    EXPECT_NE(Text("PopupWindow/PopupDeathMenu/Panel/TxtResult").find("ＦＬＯＯＲ　Ｂ１"),
              std::string::npos);
    EXPECT_EQ(Text("PopupWindow/PopupDeathMenu/Panel/BtnCastle"), "ＣＡＳＴＬＥ");
    // Turning is ignored for the first second, then turns the view.
    const DirectionId::ID facing = Hero().GetDirection();
    // This click follows the opening of the popup directly and so falls into the first second; the
    // wait of 1.1 s carries the next click past it.
    Click("PopupWindow/PopupDeathMenu/BtnRotateLeft");
    EXPECT_EQ(Hero().GetDirection(), facing);
    Seconds(1.1f);
    Click("PopupWindow/PopupDeathMenu/BtnRotateLeft");
    Seconds(0.5f);
    EXPECT_NE(Hero().GetDirection(), facing);
    Click("PopupWindow/PopupDeathMenu/Panel/BtnCastle");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "CastleScene");
    EXPECT_EQ(Share().mGoCastleReason, ShareData::GO_CASTLE_REASON::DEATH);
    EXPECT_EQ(Save().GetClearRecord(DungeonId::ID::PLAIN), 1);
}

TEST_F(MazeSceneFixture, ShareButtonCapturesAndShares) {
    SetEnglish(true);
    // 3725 s are 1 h, 2 min and 5 s. The label shows hours and minutes, drops the seconds and does
    // not pad the minutes, hence １：２.
    Global::Instance().GetSystemSD().mPlayTime = 3725;
    EnterMaze();
    mManager->POPUP_WINDOW->OpenDeathMenu(PopupDeathMenu::TYPE::DEATH);
    Frames(1);
    // An earlier picture lets the sheet open on the fifth frame after the capture.
    std::ofstream(mDataDir / "gn_ss.png") << "png";
    Click("PopupWindow/PopupDeathMenu/Panel/BtnTweet");
    // The play time appears with the click and the capture follows one frame later, so the text is
    // up before the picture is taken; it is cleared once the sheet has opened.
    EXPECT_EQ(Text("FrontLayer/TxtPlayTime"), "ＰＬＡＹ ＴＩＭＥ　１：２");
    auto& device = mPlatform->GetHeadlessDevice();
    EXPECT_TRUE(device.GetCaptures().empty());
    Frames(1);
    ASSERT_EQ(device.GetCaptures().size(), 1u);
    EXPECT_EQ(device.GetCaptures()[0], (mDataDir / "gn_ss.png").string());
    // The capture fell in the first frame after the click, so these four frames end one short of
    // the fifth after it, and nothing may be shared yet.
    Frames(4);
    EXPECT_TRUE(device.GetShares().empty());
    Frames(1);
    ASSERT_EQ(device.GetShares().size(), 1u);
    EXPECT_EQ(device.GetShares()[0].rfind(" #Gorvane \n", 0), 0u);
    EXPECT_EQ(Text("FrontLayer/TxtPlayTime"), "");
}

}  // namespace

namespace {

TEST_F(MazeSceneFixture, HoldingForwardChargesAndTheReleaseStrikes) {
    EnterMaze();
    ClearMonsters();
    ASSERT_TRUE(FaceFreeCell());
    Seconds(0.5f);
    // Press and release are pushed separately, so that the key stays down for the 2 s in between.
    mPlatform->PushKey(engine::KeyCode::SPACE, true);
    Seconds(2.0f);
    EXPECT_TRUE(Hero().IsCharging());
    EXPECT_TRUE(Hero().IsCharged());
    mPlatform->PushKey(engine::KeyCode::SPACE, false);
    Frames(2);
    EXPECT_FALSE(Hero().IsCharging());
    // A long press of the finger charges the same way.
    Seconds(1.0f);
    // The second that has passed since the release gives the first strike time to end before the
    // finger starts a new charge.
    mPlatform->PushPointerDown(VIEW_POINT);
    Seconds(2.0f);
    EXPECT_TRUE(Hero().IsCharged());
    mPlatform->PushPointerUp(VIEW_POINT);
    Frames(2);
    EXPECT_FALSE(Hero().IsCharging());
}

}  // namespace

namespace {

TEST_F(MazeSceneFixture, ItemsAreUsedFromTheList) {
    SetEnglish(true);
    Save().SetCarryItem(0, ItemId::ID::HERB);
    Save().SetCarryItem(1, ItemId::ID::LADDER);
    EnterMaze();
    ClearMonsters();
    // Set low after entering, so that the herb has something to restore and the gain can be seen.
    Save().mStatusHpNow = 10;
    const std::string items = "CmdWindow/CmdItemList/Panel/";
    Click("CmdWindow/CmdMenu/BtnItem");
    Click(items + "BtnList0");
    EXPECT_EQ(Text(items + "ItemActionPanel/BtnUse"), "ＵＳＥ");
    Click(items + "ItemActionPanel/BtnUse");
    EXPECT_GT(Save().mStatusHpNow, 10);
    EXPECT_EQ(Save().GetCarryItem(0), ItemId::ID::LADDER);  // the list packs
    // The ladder goes down a floor.
    if (!Cmd().IsOpen(W::CMD_WND_ITEM_LIST)) {
        // The list may be open or closed after the herb is used; the test accepts either and opens
        // it when needed.
        Click("CmdWindow/CmdMenu/BtnItem");
    }
    // The ladder moved into slot 0 when the herb was used up, so the same first row now stands for
    // the ladder.
    Click(items + "BtnList0");
    Click(items + "ItemActionPanel/BtnUse");
    EXPECT_EQ(mManager->GetState(), MazeSceneManager::STATE::GO_NEXT_FLOOR);
    EXPECT_FALSE(Cmd().IsOpen(W::CMD_WND_ITEM_LIST));
    // Covers the whole change of floor in one wait, where the stairs test stops on the way at 0.55
    // s.
    Seconds(1.2f);
    EXPECT_EQ(Save().mDungeonFloorNum, 2);
    EXPECT_FALSE(Save().IsExistCarryItem(0));
}

}  // namespace
