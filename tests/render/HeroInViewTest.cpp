/*
 * Starts the maze scene from a fixed save and counts the hero's pixels in rendered frames, to
 * check that walls, windows, low walls and monsters leave him in view. FloorsStartingBehindAWall
 * picks the hard floors, EnterFloor builds one and moves the camera to the hero, and HeroPixels
 * measures him. The result is held against a fixed minimum or against nine tenths of what shows
 * with the obstacle hidden. The rounds of a test share one scene, so whatever a round hides or
 * opens must be restored before the next one relies on it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/actors/FloorBlock.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/maze/CameraStand.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/maze/SightLine.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/save/Global.h"

namespace {

// Real dungeon frames: the hero's pixels are those that change when the hero
// is taken out of the picture; enough of them must show in every view.
class HeroInViewTest : public RenderFixture {
protected:
    static constexpr int MIN_HERO_PIXELS = 150;

    void SetUp() override {
        OpenGame(360, 640);
        // A skip or failure raised inside OpenGame returns only from OpenGame, so SetUp has to
        // leave by itself.
        if (mEngine == nullptr) {
            return;
        }
        // This seed and the dungeon seed below are fixed so that the search for floors meets the
        // same mazes in each run.
        engine::Random::InitState(777);
        PlayerSaveData& save = Global::Instance().GetPlayerSD();
        save.ChangeDungeonId(DungeonId::ID::PLAIN, 0);
        save.mDungeonSeed = 1234567;
        save.mDungeonFloorNum = 1;
        save.mChallengeNum = 5;
        save.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 1, 0);
        save.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 1, 0);
        ASSERT_TRUE(mEngine->StartScene("MazeScene"));
        Frames(40);
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            if (auto* maze = root->GetComponentInChildren<MazeSceneManager>(false)) {
                mMaze = maze;
            }
        }
        ASSERT_NE(mMaze, nullptr);
    }
    RoomManager& Room() const { return *mMaze->ROOM_MANAGER; }
    Player& Hero() const { return *Room().GetPlayer(); }

    // The room comes first, because the camera is then placed by where the hero stands in it; the
    // two frames let both take effect before a picture is taken.
    void EnterFloor(int floor) {
        Room().InitRoom(floor);
        mMaze->CAMERA_STAND->AdjustPlayer();
        Frames(2);
    }
    // The floors whose start view has a wall between the camera and the hero.
    std::vector<int> FloorsStartingBehindAWall(int wanted) {
        std::vector<int> floors;
        // Looks at floors 1 to 300 and stops once enough are found, so the list can be shorter
        // than wanted. The room is left on the last floor searched, which is why callers enter
        // their floor again.
        for (int floor = 1; floor <= 300 && static_cast<int>(floors.size()) < wanted; ++floor) {
            EnterFloor(floor);
            const engine::Vec3 eye =
                mMaze->CAMERA_STAND->CAMERA->GetSceneObject()->GetWorldPosition();
            for (const auto& [x, z] :
                 SightLine::CellsBetween(eye, Hero().BODY_GROUP->GetWorldPosition())) {
                // Wall keys pack a cell into one number: x 12 and z 7 give 12007. This is unique
                // while z stays within 0 to 999.
                if (Room().GetWallMap().count(x * 1000 + z) > 0) {
                    floors.push_back(floor);
                    // One wall is enough, and going on could list the floor twice.
                    break;
                }
            }
        }
        return floors;
    }
    // The hero's visible pixels in the frame as it stands; the scene is held
    // still so that nothing else moves between the two pictures.
    int HeroPixels(const std::string& shot) {
        mEngine->SetGamePaused(true);
        const int pixels = PixelsOf(*Hero().BODY_GROUP, "hero");
        mEngine->SetGamePaused(false);
        // The picture is copied right after the measurement, because the next one uses the same
        // label. An empty shot name keeps no picture.
        if (const char* dir = std::getenv("GORVANE_SHOTS_DIR"); dir != nullptr && !shot.empty()) {
            std::filesystem::copy_file(mDataDir / "hero_with.png",
                                       std::filesystem::path(dir) / (shot + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return pixels;
    }

    void SetInterfaceShown(bool shown) {
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            if (engine::SceneObject* canvas = root->FindInDescendants("MazeCanvas")) {
                canvas->SetActive(shown);
            }
        }
    }

    void SetLowWallsShown(bool shown) {
        for (const auto& [key, block] : Room().GetLowWallMap()) {
            block->SetBlockEnableFlg(shown);
        }
    }

    MazeSceneManager* mMaze = nullptr;
};

}  // namespace

TEST_F(HeroInViewTest, TheHeroShowsAtTheStartOfFloorsThatBeginBehindAWall) {
    const std::vector<int> floors = FloorsStartingBehindAWall(6);
    // Too short a list would let the loop pass with little or nothing checked.
    ASSERT_GE(floors.size(), 3u);
    for (int floor : floors) {
        EnterFloor(floor);
        EXPECT_GE(HeroPixels(floor == floors.front() ? "floor_start" : ""), MIN_HERO_PIXELS)
            << "floor " << floor;
    }
}

TEST_F(HeroInViewTest, TheHeroShowsInEveryFacingAndWhileTheCameraTurns) {
    for (int floor : FloorsStartingBehindAWall(3)) {
        EnterFloor(floor);
        for (int turn = 0; turn < 4; ++turn) {
            // The turn changes the direction in the grid position, SetDirection hands that to the
            // hero, and the walls are then updated for the new facing. Four turns go once round.
            Hero().GetGridPosition().TurnRight();
            Hero().SetDirection(Hero().GetGridPosition().mDirection);
            Room().UpdateWallsVisible();
            Frames(7);  // half way through the camera's swing
            // A picture is kept only for the second turn on floors other than 1, and a later floor
            // overwrites an earlier one's.
            EXPECT_GE(HeroPixels(floor == 1 || turn != 1 ? "" : "turn_beside_wall"),
                      MIN_HERO_PIXELS)
                << "floor " << floor << " turn " << turn << " mid-swing";
            Frames(20);
            EXPECT_GE(HeroPixels(""), MIN_HERO_PIXELS) << "floor " << floor << " turn " << turn;
        }
    }
}

TEST_F(HeroInViewTest, TheCloseUpCameraOfAWindowStillShowsTheHero) {
    for (int floor : FloorsStartingBehindAWall(3)) {
        EnterFloor(floor);
        mMaze->CMD_WINDOW->OpenCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_EQUIP);
        Frames(20);
        // Without this, a window that failed to move the camera would pass on the default view.
        ASSERT_EQ(mMaze->CAMERA_STAND->GetCameraPosition(), CameraStand::CAMERA_POSITION::COMMAND);
        // The window's own panel may lie over the hero; the 3D view must not hide it.
        SetInterfaceShown(false);
        EXPECT_GE(HeroPixels(floor == 1 ? "close_up" : ""), MIN_HERO_PIXELS) << "floor " << floor;
        SetInterfaceShown(true);
        // The window is closed and given 20 frames, so the next floor starts from the default
        // camera again.
        mMaze->CMD_WINDOW->CloseAllCmdWindow(true);
        Frames(20);
    }
}

TEST_F(HeroInViewTest, TheEquipmentChoiceLeavesTheHeroInView) {
    for (int floor : FloorsStartingBehindAWall(3)) {
        EnterFloor(floor);
        mMaze->CMD_WINDOW->OpenCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_EQUIP);
        Frames(20);
        // Measured with the interface and then without it from the same camera, so the difference
        // is what the window covers.
        const int shown = HeroPixels(floor == 1 ? "equipment_choice" : "");
        SetInterfaceShown(false);
        const int bare = HeroPixels("");
        SetInterfaceShown(true);
        // Of what the close-up camera shows of him, the window hides next to nothing.
        EXPECT_GE(shown * 10, bare * 9) << "floor " << floor;
        mMaze->CMD_WINDOW->CloseAllCmdWindow(true);
        Frames(20);
    }
}

// The hero starts each dive inside the entrance's ring of low walls, which
// stands between him and either camera; it hides next to nothing of him.
TEST_F(HeroInViewTest, TheEntrancesLowWallsLeaveTheHeroInViewInBothCameras) {
    EnterFloor(0);
    ASSERT_FALSE(Room().GetLowWallMap().empty());
    // The default camera has to come first, because the window opened for the close-up stays open
    // until the test ends.
    for (const bool closeUp : {false, true}) {
        if (closeUp) {
            mMaze->CMD_WINDOW->OpenCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_EQUIP);
            Frames(20);
        }
        SetInterfaceShown(false);
        const int shown = HeroPixels(closeUp ? "entrance_close_up" : "entrance");
        SetLowWallsShown(false);
        const int bare = HeroPixels("");
        SetLowWallsShown(true);
        SetInterfaceShown(true);
        // Checked on its own because the share below would also hold with no hero at all, as 0 is
        // at least 0.
        EXPECT_GE(bare, MIN_HERO_PIXELS);
        // Nine tenths in whole numbers: with 400 pixels bare, at least 360 must show.
        EXPECT_GE(shown * 10, bare * 9) << (closeUp ? "close-up camera" : "default camera");
    }
}

TEST_F(HeroInViewTest, AMonsterOrABossBetweenTheCameraAndTheHeroDoesNotHideIt) {
    EnterFloor(1);
    for (bool boss : {false, true}) {
        MonsterManager& monsters = *Room().GetMonsterManager();
        // Clears the floor so that only the monster placed below can cover the hero; in the second
        // round this removes the goblin of the first as well.
        for (Monster* m : monsters.GetEnableMonsterList()) {
            m->SetMonsterEnableFlg(false);
        }
        const GridPositionData& pos = Hero().GetGridPosition();
        // Right behind the hero, where the camera looks past it.
        Monster* monster =
            monsters.PutMonster(boss ? MonsterId::ID::CHAMELEON : MonsterId::ID::GOBLIN, 5, boss,
                                pos.GetNextPosX(DirectionId::ID::DOWN, 1),
                                pos.GetNextPosZ(DirectionId::ID::DOWN, 1), pos.mDirection);
        // With no monster in place the pixel count would prove nothing.
        ASSERT_NE(monster, nullptr);
        Frames(3);
        EXPECT_GE(HeroPixels(boss ? "boss_fight" : ""), MIN_HERO_PIXELS) << "boss " << boss;
    }
}
