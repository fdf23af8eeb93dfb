#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Camera;
struct VoxModel;
struct UiDrawItem;

struct ModelInstance {
    const VoxModel* mModel = nullptr;
    Mat4 mWorld;
    Color mTint;
};

struct Lighting {
    Vec3 mDirection{-0.4f, -1.0f, 0.6f};  // towards where the light goes
    Color mLightColor{1.0f, 0.97f, 0.92f, 1.0f};
    Color mAmbientColor{0.45f, 0.47f, 0.55f, 1.0f};
    // Distances from the camera over which models fade into its background
    // colour; an end not beyond the start means no fog.
    float mFogStart = 30.0f;
    float mFogEnd = 110.0f;
};

// Everything a backend needs to draw one frame.
struct RenderFrame {
    const Camera* mCamera = nullptr;
    std::vector<ModelInstance> mModels;  // opaque first, then see-through back to front
    const std::vector<UiDrawItem>* mUi = nullptr;
    Lighting mLighting;
    // Models the game expects to show soon, for the renderer to prepare ahead (may be null).
    const std::vector<std::shared_ptr<const VoxModel>>* mUpcoming = nullptr;
};

}  // namespace engine
