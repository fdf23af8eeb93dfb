#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "game/ids/BlockId.h"
#include "game/ids/FloorTypeId.h"

namespace engine {
class SceneObject;
}
class FloorBlock;

// The ring of edge walls just outside the floor. Only 37 of its 76 positions
// carry a wall: the half the camera looks towards, so walls never stand
// between the camera and the hero.
class WallManager : public engine::Behaviour {
public:
    static constexpr int POINT_1_SIDE_NUM = 19;
    static constexpr int POINT_2_SIDE_NUM = 37;
    static constexpr int POINT_TOTAL_NUM = 76;
    static constexpr float POINT_INTERVAL = 4.736842f;

    // Set by the scene: the object copied for every wall block.
    engine::SceneObject* BLOCK_TEMPLATE = nullptr;

    // A wall ring under `parent` with its 37 blocks made from `blockTemplate`.
    static WallManager* CreateWallManager(engine::SceneObject* parent,
                                          engine::SceneObject* blockTemplate);

    // Makes the 37 wall blocks (the scene calls it once; Awake does it otherwise).
    void CreateWalls();
    void InitWalls(FloorTypeId::ID floorType, BlockId::ID block);
    void UpdateWalls(float startAngle);

    const std::vector<FloorBlock*>& GetBlockList() const { return mBlockList; }
    // The cell of a ring position 0..75, numbered clockwise seen from above.
    static void GetRingCell(int position, int& x, int& z);

    void Awake() override { CreateWalls(); }

private:
    FloorTypeId::ID mFloorTypeId = FloorTypeId::ID::ZERO;
    BlockId::ID mBlockId = BlockId::ID::ZERO;
    std::vector<FloorBlock*> mBlockList;
};
