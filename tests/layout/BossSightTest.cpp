/*
 * Measures how much of the hero a boss hides when it stands two cells away. For each listed floor
 * the test starts the maze through the screen driver, finds the boss, and moves it around the ring
 * of cells about the hero, once for each of four facings. HeroSight supplies the hidden share,
 * which must stay within the limit, and a count of looks keeps a run with hardly any usable cells
 * from passing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "HeadlessGame.h"
#include "app/screens/HeroSight.h"
#include "app/screens/LayoutInspector.h"
#include "app/screens/ScreenDriver.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/save/Global.h"

namespace {

// A boss is drawn two cells wide. Beside the hero it is fought and may cover
// his edge; from two cells away it may never stand in front of most of him.
constexpr float TWO_CELLS_AWAY_SHARE = 0.2f;

struct BossFloor {
    const char* mName;
    DungeonId::ID mDungeon;
    int mFloor;
};

// Every row must name a floor that has a boss: the test fails when no enabled monster is one.
constexpr BossFloor FLOORS[] = {
    {"Werewolf", DungeonId::ID::PLAIN, 11},
    {"CactusKing", DungeonId::ID::FOREST, 21},
    {"Moler", DungeonId::ID::CAVE, 21},
    {"Clione", DungeonId::ID::WATERWAY, 21},
    {"Anubis", DungeonId::ID::TEMPLE, 21},
    {"Cerberus", DungeonId::ID::VOLCANO, 21},
    {"Lucifer", DungeonId::ID::LUCIFER_PALACE, 51},
};

void PrintTo(const BossFloor& floor, std::ostream* out) {
    *out << floor.mName;
}

class BossSightTest : public ::testing::TestWithParam<BossFloor>, protected HeadlessGame {
protected:
    void SetUp() override {
        // A folder per boss, because StartGame wipes its folder and cases run side by side would
        // delete each other's data.
        StartGame("gorvane_boss_sight_" + std::string(GetParam().mName));
        mPlatform->SetScreenSize({720.0f, 1280.0f});
    }
    void TearDown() override { StopGame(); }
};

}  // namespace

TEST_P(BossSightTest, FromTwoCellsAwayTheBossNeverHidesMostOfTheHero) {
    screens::ScreenDriver driver(*mEngine);
    driver.Reset(true);
    driver.MakeVeteran();
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    save.mStatusHpMax = 900000;  // the boss's blows change nothing here
    save.mStatusHpNow = 900000;
    // The maze is chosen through the save, so dungeon and floor must be set before the scene
    // starts.
    save.ChangeDungeonId(GetParam().mDungeon, 0);
    save.mDungeonFloorNum = GetParam().mFloor;
    driver.Start("MazeScene");
    driver.Seconds(1.0f);
    auto* maze = driver.FindComponent<MazeSceneManager>();
    ASSERT_NE(maze, nullptr);
    RoomManager& room = *maze->ROOM_MANAGER;
    Monster* boss = nullptr;
    for (Monster* monster : room.GetMonsterManager()->GetEnableMonsterList()) {
        if (monster->IsBoss()) {
            boss = monster;
        }
    }
    ASSERT_NE(boss, nullptr);
    const Player& hero = *room.PLAYER;
    // Taken once as the centre of all the offsets, since the loop turns the hero but does not walk
    // him.
    const GridPositionData at = hero.GetGridPosition();
    int looks = 0;
    for (int turn = 0; turn < 4; ++turn) {
        for (int dz = -2; dz <= 2; ++dz) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = at.mPosX + dx;
                const int z = at.mPosZ + dz;
                // Keeps the outer ring of the 5 × 5 square, 25 - 9 = 16 cells: (2, 1) has a larger
                // offset of 2 and counts, (1, 1) is next to the hero and is skipped. Cells that
                // cannot be stood on are left out too.
                if (std::max(std::abs(dx), std::abs(dz)) != 2 ||
                    !room.GetRoomData().IsAbleRideOnBlock(x, z)) {
                    continue;
                }
                boss->SetGridPosXZ(x, z);
                boss->ResetTurnWaitCount();
                // Game time passes between the move and the look, so the measurement is made on
                // updated frames.
                driver.Seconds(0.6f);
                const screens::HeroSight::Result sight = screens::HeroSight::Measure(
                    *mEngine, *mEngine->FindMainCamera(), *hero.GetSceneObject());
                // The message names the first blocker; the empty check comes first because front()
                // on an empty list is undefined.
                EXPECT_LE(sight.HiddenShare(), TWO_CELLS_AWAY_SHARE)
                    << "boss at " << dx << "," << dz << " after " << turn << " right turns, by "
                    << (sight.mBlockers.empty()
                            ? std::string("nothing")
                            : screens::PathOf(*sight.mBlockers.front().mObject));
                ++looks;
            }
        }
        // One turn after each full ring, so the same cells are seen from all four facings.
        maze->DoInput(DirectionId::ID::RIGHT);
        driver.Seconds(0.6f);
    }
    // At most 4 × 16 = 64 looks are possible. Walls may take many of them, but more than two per
    // facing on average must remain for the result to mean something.
    EXPECT_GT(looks, 8);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossSightTest, ::testing::ValuesIn(FLOORS),
                         [](const auto& info) { return std::string(info.param.mName); });
