/*
 * Checks how a BaseObject turns its grid cell and facing into the position and rotation of its
 * scene object, and how it makes a seed number from its cell. One cell is 5 units, so cell (2, -1,
 * 3) lies at (10, -5, 15).
 */
#include "game/grid/BaseObject.h"

#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/SceneObject.h"

namespace {

class BaseObjectTest : public GameFixture {
protected:
    BaseObject* Make() { return engine::SceneObject::Create("Obj")->AddComponent<BaseObject>(); }
};

TEST_F(BaseObjectTest, GridCellsAreFiveUnitsApart) {
    BaseObject* o = Make();
    o->SetGridPos(2, -1, 3);
    EXPECT_EQ(o->GetSceneObject()->GetLocalPosition(), (engine::Vec3{10, -5, 15}));
    EXPECT_EQ(o->GetGridPosition().mPosY, -1);
}

TEST_F(BaseObjectTest, SetGridPosXZKeepsTheCurrentHeight) {
    BaseObject* o = Make();
    o->SetGridPos(1, 0, 1);
    // Moves the scene object without telling the grid, so the world height is 1.7 while the grid
    // height is 0. The move must keep both.
    o->GetSceneObject()->SetLocalPosition({5, 1.7f, 5});  // mid-hop
    o->SetGridPosXZ(4, 6);
    EXPECT_EQ(o->GetSceneObject()->GetLocalPosition(), (engine::Vec3{20, 1.7f, 30}));
    EXPECT_EQ(o->GetGridPosition().mPosY, 0);
}

TEST_F(BaseObjectTest, FacingsMapToYawsAndOddOnesAreKept) {
    BaseObject* o = Make();
    // One object goes through the rows in turn, so ZERO comes right after a yaw of 270 and must
    // bring it back to 0. The unlisted 7 gives yaw 0 too, but GetDirection still returns 7.
    const std::pair<DirectionId::ID, float> table[] = {
        {DirectionId::ID::LEFT, 0.0f},    {DirectionId::ID::UP, 90.0f},
        {DirectionId::ID::RIGHT, 180.0f}, {DirectionId::ID::DOWN, 270.0f},
        {DirectionId::ID::ZERO, 0.0f},    {static_cast<DirectionId::ID>(7), 0.0f}};
    for (const auto& [dir, yaw] : table) {
        o->SetDirection(dir);
        EXPECT_EQ(o->GetDirection(), dir);
        EXPECT_EQ(o->GetSceneObject()->GetLocalEulerAngles(), (engine::Vec3{0, yaw, 0}));
    }
}

TEST_F(BaseObjectTest, SeedValueIsUniquePerCell) {
    BaseObject* o = Make();
    o->SetGridPos(0, 0, 0);
    EXPECT_EQ(o->CalcPositionSeedValue(), 0);
    o->SetGridPos(17, 0, 17);
    // 17 * 18 + 17 = 323, the last number when 18 by 18 cells are counted from 0.
    EXPECT_EQ(o->CalcPositionSeedValue(), 323);
}

}  // namespace
