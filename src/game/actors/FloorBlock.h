#pragma once

#include <string>

#include "engine/Component.h"
#include "game/grid/BaseObject.h"
#include "game/ids/BlockId.h"
#include "game/ids/FloorTypeId.h"

namespace engine {
class ModelRenderer;
class SceneObject;
}  // namespace engine

// One block object of a floor or of the edge ring. Its model is its only
// child; the child is made once and its model swapped, so a pooled block
// restyles without creating or destroying objects.
class FloorBlock : public BaseObject {
public:
    ENGINE_CLONEABLE(FloorBlock)

    static constexpr float MODEL_SCALE = 0.25f;
    static constexpr const char* BLOCK_FOLDER = "Voxels/Blocks/";

    // The object copied for every block, hidden under `parent`.
    static engine::SceneObject* CreateTemplate(engine::SceneObject* parent);

    void SetBlockEnableFlg(bool flg);
    bool IsBlockEnable() const { return mBlockEnableFlg; }
    // Reloads the model only when the floor type or the block differs.
    // Shows the block solid again.
    void ChangeBlock(FloorTypeId::ID floorType, BlockId::ID block);
    // A low wall shows its see-through look while `flg` holds; other blocks
    // have none and stay as they are.
    void SetSeeThroughFlg(bool flg);
    bool IsSeeThrough() const { return mSeeThroughFlg; }
    void ChangeBlockByFilePath(const std::string& path);

    FloorTypeId::ID GetFloorTypeId() const { return mFloorTypeId; }
    BlockId::ID GetBlockId() const { return mBlockId; }
    const engine::ModelRenderer* GetModelRenderer() const { return mModelRenderer; }

    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::ModelRenderer* EnsureModelRenderer();

    bool mBlockEnableFlg = false;
    FloorTypeId::ID mFloorTypeId = FloorTypeId::ID::ZERO;
    BlockId::ID mBlockId = BlockId::ID::ZERO;
    bool mSeeThroughFlg = false;
    engine::ModelRenderer* mModelRenderer = nullptr;
};
