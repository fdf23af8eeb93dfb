#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "game/ids/DirectionId.h"

namespace engine {
class SceneObject;
}

// The small block rooms of the title, castle and blacksmith scenes.
class BuildingInterior : public engine::Behaviour {
public:
    static constexpr const char* BLOCK_FOLDER = "Voxels/Blocks/";

    engine::SceneObject* BLOCK_TEMPLATE = nullptr;
    engine::SceneObject* BLOCK_GROUP = nullptr;

    // An interior object with its hidden block template and its block group under `parent`.
    static BuildingInterior* CreateInteriorObject(engine::SceneObject* parent);

    void InitTitleInterior();
    void InitCastleInterior();
    void InitBlacksmithInterior();
    void ClearBlock();
    void PutBlock(int x, int z, DirectionId::ID dir, const std::string& fileName);
};
