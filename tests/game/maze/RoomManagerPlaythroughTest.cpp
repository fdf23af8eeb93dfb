/*
 * Plays four floors with a repeatable stream of random inputs and checks the state of the room
 * after every frame. The test feeds a key or a charge every ninth frame, updates the room, and
 * hands over to ExpectConsistent, which looks at hero, bars and monsters together.
 */
#include <random>
#include <set>

#include "game/maze/MazeFloorFixture.h"

namespace {
using D = DirectionId::ID;
}  // namespace

// Real floors played frame by frame with a stream of inputs: whatever happens,
// the floor stays consistent.
class RoomManagerPlaythroughTest : public MazeFloorFixture {
protected:
    // The ASSERT macros leave only this helper, so the caller has to check HasFatalFailure to stop
    // the run.
    void ExpectConsistent(int frame) {
        const RoomData& room = mRoom->GetRoomData();
        const GridPositionData hero = HeroCell();
        ASSERT_TRUE(room.IsAbleRideOnBlock(hero.mPosX, hero.mPosZ)) << "frame " << frame;
        ASSERT_GE(Save().mStatusHpNow, 0);
        ASSERT_LE(Save().mStatusHpNow, Save().mStatusHpMax);
        ASSERT_GE(Save().mStatusStaminaNow, 0);
        ASSERT_LE(Save().mStatusStaminaNow, Save().mStatusStaminaMax);
        std::set<std::pair<int, int>> taken;
        for (const Monster* m : Monsters().GetEnableMonsterList()) {
            if (!m->IsEnableMonster()) {
                continue;
            }
            const GridPositionData& p = m->GetGridPosition();
            ASSERT_TRUE(room.IsAbleRideOnBlock(p.mPosX, p.mPosZ)) << "frame " << frame;
            ASSERT_FALSE(p.mPosX == hero.mPosX && p.mPosZ == hero.mPosZ) << "frame " << frame;
            // Only living monsters claim a cell; a dying one may share its cell with another, but
            // not with the hero.
            if (m->IsLiveMonstger()) {
                ASSERT_TRUE(taken.insert({p.mPosX, p.mPosZ}).second) << "two monsters on one cell";
            }
        }
    }
};

TEST_F(RoomManagerPlaythroughTest, WanderingFightingAndDescendingKeepTheFloorConsistent) {
    // Plenty of HP and a strong weapon let the hero last long enough to cover ground.
    Save().mStatusHpMax = Save().mStatusHpNow = 5000;
    Save().SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 20, 0);
    Enter(DungeonId::ID::PLAIN, 1);
    // A fixed seed and plain remainders give the same inputs on every platform, so a failing frame
    // can be reached again.
    std::mt19937 inputs(7);
    // Half of the choices are UP, so the hero tends to move on instead of turning on the spot.
    const D choices[] = {D::UP, D::UP, D::UP, D::LEFT, D::RIGHT, D::DOWN};
    std::set<std::pair<int, int>> visited;
    for (int floor = 1; floor <= 4; ++floor) {
        mRoom->InitRoom(floor);
        for (int frame = 0; frame < 60 * 40; ++frame) {
            if (frame % 9 == 0) {
                if (inputs() % 5 == 0) {
                    mRoom->InputPreTap();
                } else {
                    mRoom->InputKey(choices[inputs() % 6]);
                }
            }
            mRoom->UpdateRoom(FRAME);
            ExpectConsistent(frame);
            // The floor is folded into the first number, so column 7 of floor 2 becomes 207 and
            // equal cells on different floors count separately.
            visited.insert({floor * 100 + HeroCell().mPosX, HeroCell().mPosZ});
            if (HasFatalFailure()) {
                return;
            }
        }
        mRoom->FloorMoveProcess();
    }
    EXPECT_GT(visited.size(), 20u) << "the hero got around";
}
