/*
 * Keeps a fixed set of wall blocks and slides it around the ring as the start angle changes,
 * instead of creating and destroying walls. The blocks must be created before InitWalls and
 * UpdateWalls can affect them.
 */
#include "game/maze/WallManager.h"

#include "engine/SceneObject.h"
#include "game/actors/FloorBlock.h"

void WallManager::CreateWalls() {
    // Allows repeated calls: once blocks exist, or while no template is set, nothing happens.
    if (!mBlockList.empty() || BLOCK_TEMPLATE == nullptr) {
        return;
    }
    mBlockList.reserve(POINT_2_SIDE_NUM);
    for (int k = 0; k < POINT_2_SIDE_NUM; ++k) {
        engine::SceneObject* object =
            engine::SceneObject::Instantiate(*BLOCK_TEMPLATE, GetSceneObject());
        object->SetLocalPosition({});
        object->SetLocalEulerAngles({});
        object->SetActive(true);
        FloorBlock* block = object->GetComponent<FloorBlock>();
        block->SetGridPos(0, -1, 0);
        mBlockList.push_back(block);
    }
}

void WallManager::InitWalls(FloorTypeId::ID floorType, BlockId::ID block) {
    // Skips the block change when the look is the same as before.
    if (floorType == mFloorTypeId && block == mBlockId) {
        return;
    }
    mFloorTypeId = floorType;
    mBlockId = block;
    for (FloorBlock* wall : mBlockList) {
        wall->ChangeBlock(floorType, block);
    }
}

// Each side has 19 positions, one corner among them, around a floor of cells 0 to 17. Position 20
// is side 1, e = 1, so (18, 16).
void WallManager::GetRingCell(int position, int& x, int& z) {
    const int side = position / POINT_1_SIDE_NUM;
    const int e = position % POINT_1_SIDE_NUM;
    switch (side) {
        case 0:
            x = e;
            z = 18;
            break;
        case 1:
            x = 18;
            z = 17 - e;
            break;
        case 2:
            x = 17 - e;
            z = -1;
            break;
        default:
            x = -1;
            z = e;
            break;
    }
}

void WallManager::UpdateWalls(float startAngle) {
    // Rounds to the nearest position: 90 degrees gives 19, so the blocks fill 19 to 55.
    const int first = static_cast<int>(startAngle / POINT_INTERVAL + 0.5f);
    for (size_t k = 0; k < mBlockList.size(); ++k) {
        int position = (first + static_cast<int>(k)) % POINT_TOTAL_NUM;
        // The remainder of a negative number is negative in C++: -3 becomes 73.
        if (position < 0) {
            position += POINT_TOTAL_NUM;
        }
        int x = 0;
        int z = 0;
        GetRingCell(position, x, z);
        mBlockList[k]->SetGridPosXZ(x, z);
    }
}

WallManager* WallManager::CreateWallManager(engine::SceneObject* parent,
                                            engine::SceneObject* blockTemplate) {
    engine::SceneObject* object = engine::SceneObject::Create("WallManager", parent);
    WallManager* walls = object->AddComponent<WallManager>();
    // Set before CreateWalls, which makes nothing without a template.
    walls->BLOCK_TEMPLATE = blockTemplate;
    walls->CreateWalls();
    return walls;
}
