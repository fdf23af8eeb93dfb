/*
 * Plays a short effect by swapping models on one child renderer. PlayEffect shows the first frame
 * and starts the wait, and UpdateEffect counts it down and moves on. Playback ends when
 * GetFrameIndex answers -1 for the next count, which hides the renderer and leaves the wait at
 * zero, the idle state.
 */
#include "game/actors/Effect.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"

namespace {

constexpr const char* kEffectFolder = "Voxels/Effects/";

// Model names by EffectId number (1..36); index 0 is unused.
constexpr std::array<std::string_view, Effect::EFFECT_NUM + 1> kNames = {
    "",
    "slash_normal",
    "slash_fire",
    "slash_water",
    "slash_earth",
    "slash_light",
    "slash_dark",
    "blow_normal",
    "blow_fire",
    "blow_water",
    "blow_earth",
    "blow_light",
    "blow_dark",
    "magic_fire",
    "magic_water",
    "magic_earth",
    "magic_light",
    "magic_dark",
    "sting_normal",
    "sting_fire",
    "sting_water",
    "sting_earth",
    "sting_light",
    "sting_dark",
    "shockwave_normal",
    "shockwave_fire",
    "shockwave_water",
    "shockwave_earth",
    "shockwave_light",
    "shockwave_dark",
    "poison",
    "heat_blade",
    "aqua_blade",
    "earth_blade",
    "light_blade",
    "dark_blade",
    "wilderness",
};

}  // namespace

int Effect::GetFrameIndex(EffectId::ID id, int count) {
    const int n = static_cast<int>(id);
    // UpdateEffect relies on the -1 for a count of FRAME_NUM to know that the last frame has been
    // shown.
    if (n < 1 || n > EFFECT_NUM || count < 0 || count >= FRAME_NUM) {
        return -1;
    }
    return FRAME_NUM * (n - 1) + count;
}

float Effect::GetInterval(EffectId::ID id) {
    using ID = EffectId::ID;
    switch (id) {
        case ID::MAGIC_FIRE:
        case ID::MAGIC_WATER:
        case ID::MAGIC_EARTH:
        case ID::MAGIC_DARK:
        case ID::POISON:
        case ID::WILDERNESS:
            return FRAME_INTERVAL_SLOW;
        default:
            return FRAME_INTERVAL;
    }
}

std::string Effect::GetFramePath(int frameIndex) {
    if (frameIndex < 0 || frameIndex >= EFFECT_NUM * FRAME_NUM) {
        return {};
    }
    // Undoes GetFrameIndex: frame 4 gives name 4 / 3 + 1 = 2 and picture 4 % 3 + 1 = 2, so the
    // path ends in "slash_fire2".
    const size_t effect = static_cast<size_t>(frameIndex / FRAME_NUM) + 1;
    return kEffectFolder + std::string(kNames[effect]) + std::to_string(frameIndex % FRAME_NUM + 1);
}

void Effect::PlayEffect(EffectId::ID id) {
    mEffectId = id;
    mCount = 0;
    mWaitTime = GetInterval(id);
    // An id out of range hides the renderer here, and the first wait to run out then ends the
    // effect.
    ShowFrame(GetFrameIndex(id, 0));
}

void Effect::UpdateEffect(float deltaTime) {
    if (mWaitTime <= 0.0f) {
        return;
    }
    // One call advances by one frame at most, and the next wait starts from the full interval. A
    // long deltaTime therefore delays the effect but skips no frame.
    mWaitTime -= deltaTime;
    if (mWaitTime > 0.0f) {
        return;
    }
    ++mCount;
    const int frame = GetFrameIndex(mEffectId, mCount);
    if (frame < 0) {
        mWaitTime = 0.0f;
        ShowFrame(-1);
        return;
    }
    ShowFrame(frame);
    mWaitTime = GetInterval(mEffectId);
}

void Effect::ShowFrame(int frameIndex) {
    // Stored before the renderer check, so GetShownFrameIndex follows the playback even when no
    // renderer is set.
    mShownFrameIndex = frameIndex;
    if (EFFECT_RENDERER == nullptr) {
        return;
    }
    engine::SceneObject* frameObject = EFFECT_RENDERER->GetSceneObject();
    if (frameIndex < 0) {
        frameObject->SetActive(false);
        return;
    }
    EFFECT_RENDERER->mModel =
        engine::Engine::Get().GetResources().LoadModel(GetFramePath(frameIndex));
    frameObject->SetActive(true);
}

void Effect::OnCloned(const engine::CloneMap& map) {
    // Gives the copy its own renderer, so that playing it does not swap frames on the original's.
    EFFECT_RENDERER = map.Remap(EFFECT_RENDERER);
}

Effect* Effect::CreateEffectObject(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    Effect* effect = object->AddComponent<Effect>();
    engine::SceneObject* frame = engine::SceneObject::Create("Frame", object);
    effect->EFFECT_RENDERER = frame->AddComponent<engine::ModelRenderer>();
    frame->SetActive(false);
    return effect;
}
