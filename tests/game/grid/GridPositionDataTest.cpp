/*
 * Checks the steps and turns of a grid position. A step is read relative to the facing: when
 * facing UP, a step UP raises z and a step LEFT lowers x, and the other facings rotate this. If
 * the facing or the step direction is ZERO the position stays put, and turning leaves a ZERO
 * facing as it is.
 */
#include "game/grid/GridPositionData.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using ID = DirectionId::ID;

struct StepCase {
    ID mFacing;
    ID mDir;
    int mSteps;
    int mX;
    int mZ;
};

const char* NameOf(ID dir) {
    // Indexed by the enum's number, so the order must match DirectionId, and dir must be one of
    // these five.
    constexpr const char* NAMES[] = {"ZERO", "LEFT", "RIGHT", "UP", "DOWN"};
    return NAMES[static_cast<int>(dir)];
}

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// StepCase. It makes a failure readable where the default would print raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "facing " << NameOf(c.mFacing) << ", " << c.mSteps << " " << NameOf(c.mDir)
        << " reaches " << c.mX << "," << c.mZ;
}

class GridStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(GridStepTest, StepsAreRelativeToTheFacing) {
    const StepCase c = GetParam();
    GridPositionData p;
    p.mPosX = 5;
    p.mPosZ = 5;
    p.mDirection = c.mFacing;
    // Each case starts at (5, 5). Facing DOWN, one step LEFT must reach (6, 5), the opposite way
    // along x from the same step when facing UP.
    EXPECT_EQ(p.GetNextPosX(c.mDir, c.mSteps), c.mX);
    EXPECT_EQ(p.GetNextPosZ(c.mDir, c.mSteps), c.mZ);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridStepTest,
    ::testing::Values(StepCase{ID::UP, ID::LEFT, 2, 3, 5}, StepCase{ID::UP, ID::UP, 1, 5, 6},
                      StepCase{ID::DOWN, ID::LEFT, 1, 6, 5}, StepCase{ID::LEFT, ID::UP, 1, 4, 5},
                      StepCase{ID::LEFT, ID::RIGHT, 1, 5, 6},
                      StepCase{ID::RIGHT, ID::DOWN, 3, 2, 5},
                      StepCase{ID::RIGHT, ID::LEFT, 1, 5, 6}, StepCase{ID::DOWN, ID::UP, 2, 5, 3},
                      StepCase{ID::UP, ID::ZERO, 4, 5, 5}, StepCase{ID::ZERO, ID::UP, 4, 5, 5}),
    [](const auto& info) {
        // Gives names such as facingUP_2LEFT. They must be unique, so two cases may not share
        // facing, steps and direction.
        return std::string("facing") + NameOf(info.param.mFacing) + "_" +
               std::to_string(info.param.mSteps) + NameOf(info.param.mDir);
    });

TEST(GridPositionDataTest, TurnsCycleAndLeaveOddFacingsAlone) {
    GridPositionData p;
    // A new position faces LEFT. Left turns run LEFT, DOWN, RIGHT, UP and back to LEFT, so four of
    // them end where they began.
    p.TurnLeft();
    EXPECT_EQ(p.mDirection, ID::DOWN);
    p.TurnLeft();
    EXPECT_EQ(p.mDirection, ID::RIGHT);
    p.TurnLeft();
    p.TurnLeft();
    EXPECT_EQ(p.mDirection, ID::LEFT);
    p.TurnRight();
    EXPECT_EQ(p.mDirection, ID::UP);
    p.TurnAround();
    EXPECT_EQ(p.mDirection, ID::DOWN);
    p.TurnAround();
    EXPECT_EQ(p.mDirection, ID::UP);

    p.mDirection = ID::ZERO;
    p.TurnLeft();
    p.TurnRight();
    p.TurnAround();
    EXPECT_EQ(p.mDirection, ID::ZERO);
}

TEST(GridPositionDataTest, AroundDirOfZeroIsZero) {
    EXPECT_EQ(DirectionId::GetAroundDir(ID::ZERO), ID::ZERO);
    EXPECT_EQ(DirectionId::GetAroundDir(ID::LEFT), ID::RIGHT);
    // 9 is not a direction, and it gives ZERO instead of being passed on.
    EXPECT_EQ(DirectionId::GetAroundDir(static_cast<ID>(9)), ID::ZERO);
}

}  // namespace
