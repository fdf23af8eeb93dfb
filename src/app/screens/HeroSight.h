#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {
class Camera;
class Engine;
class SceneObject;
}  // namespace engine

namespace screens {

// How much of the hero the camera sees past the other models drawn solid.
// The line from the eye to each of the hero's voxels on the screen is walked
// through the voxels of every opaque model, placed and tinted as the frame
// draws them; see-through models (tint below opaque) hide nothing.
class HeroSight {
public:
    static constexpr int WANTED_LOOKS = 400;  // hero voxels looked at, about

    struct Blocker {
        const engine::SceneObject* mObject = nullptr;
        int mHidden = 0;  // looks it stopped
    };
    struct Result {
        int mLooks = 0;
        int mHidden = 0;
        std::vector<Blocker> mBlockers;  // the most hiding first

        float HiddenShare() const {
            return mLooks == 0 ? 0.0f : static_cast<float>(mHidden) / static_cast<float>(mLooks);
        }
    };

    static Result Measure(engine::Engine& engine, const engine::Camera& camera,
                          const engine::SceneObject& hero);
};

}  // namespace screens
