/*
 * Proves that a running boss fight freezes while the map window is open and resumes once it is
 * closed. The set-up enters the boss floor with a high-HP hero and moves the boss into the cell he
 * faces, so blows land without any attack input. The test then compares one snapshot of the fight
 * from before and after a long wait.
 */
#include <gtest/gtest.h>

#include "MazeSceneFixture.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"

namespace {

// The palace's boss fight: a strong hero with the boss in front of him.
class MapPauseTest : public MazeSceneFixture {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        Save().ChangeDungeonId(DungeonId::ID::LUCIFER_PALACE, 0);
        Save().mDungeonFloorNum = 51;
        Save().mStatusHpMax = 55000;
        Save().mStatusHpNow = 55000;
        Save().SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 480, 0);
        Save().SetCarryArmor(0, ArmorId::ID::HEROARMOR, 480, 0);
        EnterMaze();
        for (Monster* monster : Room().GetMonsterManager()->GetEnableMonsterList()) {
            if (monster->IsBoss()) {
                mBoss = monster;
            }
        }
        ASSERT_NE(mBoss, nullptr);
        ASSERT_TRUE(FaceFreeCell());
        const GridPositionData at = Ahead();
        // FaceFreeCell() must run first: it leaves the hero turned to a free cell, and Ahead()
        // reads that facing.
        mBoss->SetGridPosXZ(at.mPosX, at.mPosZ);
        Room().GetMonsterManager()->DoMonstersReaction(mBoss);  // it turns to the hero
    }
    // Both sides' HP and the boss's cell: what a fight changes.
    std::tuple<int, int, int, int> Fight() const {
        const GridPositionData& pos = mBoss->GetGridPosition();
        return {Save().mStatusHpNow, mBoss->GetData().mHpNow, pos.mPosX, pos.mPosZ};
    }

    Monster* mBoss = nullptr;
};

}  // namespace

TEST_F(MapPauseTest, TheBossFightStandsStillWhileTheMapIsOpenAndGoesOnAfter) {
    const int fullHp = Save().mStatusHpNow;
    Seconds(5.0f);
    // Without a hit seen here, an idle boss would make the standstill below pass for nothing.
    ASSERT_LT(Save().mStatusHpNow, fullHp) << "the boss fights";

    for (bool byKey : {true, false}) {
        if (byKey) {
            Key(engine::KeyCode::M);
        } else {
            Click("CmdWindow/CmdMenu/BtnMap");
        }
        ASSERT_TRUE(Cmd().IsOpen(W::CMD_WND_MAP));
        const auto held = Fight();
        // Four times the five seconds that were enough for the boss to land a hit.
        Seconds(20.0f);
        EXPECT_EQ(Fight(), held) << (byKey ? "opened by M" : "opened by MAP");

        Click("CmdWindow/CmdMap/BtnClose");
        const int hp = Save().mStatusHpNow;
        Seconds(5.0f);
        EXPECT_LT(Save().mStatusHpNow, hp) << "the fight goes on once the map is closed";
    }
}
