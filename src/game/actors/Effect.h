#pragma once

#include <string>

#include "engine/Component.h"
#include "game/grid/BaseObject.h"
#include "game/ids/EffectId.h"

namespace engine {
class ModelRenderer;
class SceneObject;
}  // namespace engine

// A flip-book effect: three frames per effect shown one after another. The
// frames are models ("Voxels/Effects/<name><1..3>") swapped on one renderer.
class Effect : public BaseObject {
public:
    ENGINE_CLONEABLE(Effect)

    static constexpr int FRAME_NUM = 3;
    static constexpr int EFFECT_NUM = 36;
    static constexpr float FRAME_INTERVAL = 0.08f;
    static constexpr float FRAME_INTERVAL_SLOW = 0.12f;

    // Set by the scene: the renderer the frames are shown on (a child of this object).
    engine::ModelRenderer* EFFECT_RENDERER = nullptr;

    // An effect object under `parent` with its hidden frame renderer.
    static Effect* CreateEffectObject(engine::SceneObject* parent, const std::string& name);

    void PlayEffect(EffectId::ID id);
    void UpdateEffect(float deltaTime);

    EffectId::ID GetEffectId() const { return mEffectId; }
    int GetCount() const { return mCount; }
    float GetWaitTime() const { return mWaitTime; }
    // The frame shown now, or -1 when none.
    int GetShownFrameIndex() const { return mShownFrameIndex; }

    // 3 x (id - 1) + count for effects 1..36 and counts 0..2; -1 otherwise.
    static int GetFrameIndex(EffectId::ID id, int count);
    static float GetInterval(EffectId::ID id);
    // The model path of one of the 108 frames, by frame index.
    static std::string GetFramePath(int frameIndex);

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void SubStart() override { ShowFrame(-1); }

private:
    void ShowFrame(int frameIndex);

    EffectId::ID mEffectId = EffectId::ID::ZERO;
    int mCount = 0;
    float mWaitTime = 0.0f;
    int mShownFrameIndex = -1;
};
