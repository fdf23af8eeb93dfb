#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Affine2.h"
#include "engine/VoxBounds.h"

namespace engine {
class Camera;
class SceneObject;
struct VoxModel;
}  // namespace engine
class Building;

// Later in the game the whole ring stands around the hero, and the buildings
// on the camera's side of it come between the camera and him. Each frame a
// building nearer the camera than the hero whose drawn box overlaps his on
// the screen is drawn see-through; the others are drawn solid.
class BuildingFader {
public:
    void Update(const std::vector<Building*>& buildings, const engine::SceneObject& hero,
                const engine::Camera& camera, engine::Vec2 screen);

private:
    struct Shown {
        engine::Rect2 mBox;   // pixels
        float mDepth = 0.0f;  // of the middle, in front of the camera
    };
    std::optional<Shown> ShownBox(const engine::SceneObject& root, const engine::Camera& camera,
                                  engine::Vec2 screen);
    const engine::VoxBounds& FilledBounds(const engine::VoxModel& model);

    std::map<const engine::VoxModel*, engine::VoxBounds> mBounds;
};
