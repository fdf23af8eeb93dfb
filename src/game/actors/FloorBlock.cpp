/*
 * Chooses and swaps the model of one block. ChangeBlock and SetSeeThroughFlg turn the floor type
 * and block into a file name, and both end in ChangeBlockByFilePath, which gets its renderer from
 * EnsureModelRenderer.
 */
#include "game/actors/FloorBlock.h"

#include "engine/Engine.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"

namespace {
constexpr const char* kModelName = "Model";
}  // namespace

void FloorBlock::SetBlockEnableFlg(bool flg) {
    mBlockEnableFlg = flg;
    // Switches the children only; the block object's own active state is left alone.
    for (const auto& child : GetSceneObject()->GetChildren()) {
        child->SetActive(flg);
    }
}

void FloorBlock::ChangeBlock(FloorTypeId::ID floorType, BlockId::ID block) {
    // A see-through block goes on even when type and block match, because its renderer holds the
    // other model.
    if (floorType == mFloorTypeId && block == mBlockId && !mSeeThroughFlg) {
        return;
    }
    mFloorTypeId = floorType;
    mBlockId = block;
    mSeeThroughFlg = false;
    ChangeBlockByFilePath(BLOCK_FOLDER + BlockId::GetFileName(floorType, block));
}

void FloorBlock::SetSeeThroughFlg(bool flg) {
    const std::string seeThrough = BlockId::GetSeeThroughFileName(mFloorTypeId, mBlockId);
    if (flg == mSeeThroughFlg || seeThrough.empty()) {
        return;
    }
    mSeeThroughFlg = flg;
    ChangeBlockByFilePath(BLOCK_FOLDER +
                          (flg ? seeThrough : BlockId::GetFileName(mFloorTypeId, mBlockId)));
}

void FloorBlock::ChangeBlockByFilePath(const std::string& path) {
    engine::ModelRenderer* renderer = EnsureModelRenderer();
    renderer->mModel = engine::Engine::Get().GetResources().LoadModel(path);
    // Shows the model without looking at mBlockEnableFlg, so a block meant to stay hidden has to
    // be disabled after its look changes.
    renderer->GetSceneObject()->SetActive(true);
}

engine::ModelRenderer* FloorBlock::EnsureModelRenderer() {
    if (mModelRenderer == nullptr) {
        engine::SceneObject* model = engine::SceneObject::Create(kModelName, GetSceneObject());
        model->SetLocalScale({MODEL_SCALE, MODEL_SCALE, MODEL_SCALE});
        mModelRenderer = model->AddComponent<engine::ModelRenderer>();
    }
    return mModelRenderer;
}

void FloorBlock::OnCloned(const engine::CloneMap& map) {
    mModelRenderer = map.Remap(mModelRenderer);
}

engine::SceneObject* FloorBlock::CreateTemplate(engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create("FloorBlock", parent);
    object->AddComponent<FloorBlock>();
    object->SetActive(false);
    return object;
}
