/*
 * Decides for each shown building whether it hides the hero from the camera, and sets its opacity
 * to match. Update measures the hero once, then measures each building the same way through
 * ShownBox, which turns the model bounds of an object tree into a screen rectangle and a depth.
 * Bounds come from a cache that FilledBounds fills on first use and that lasts as long as the
 * fader.
 */
#include "game/town/BuildingFader.h"

#include <algorithm>
#include <functional>

#include "engine/Camera.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"
#include "game/town/Building.h"

namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap: x ranges 0 to 10
// and 10 to 20 give false.
bool Overlap(const engine::Rect2& a, const engine::Rect2& b) {
    return a.mMin.x < b.mMax.x && b.mMin.x < a.mMax.x && a.mMin.y < b.mMax.y && b.mMin.y < a.mMax.y;
}

}  // namespace

// The bounds are worked out once per model and kept under the model's address, so they hold only
// while that model stays alive and unchanged. Later insertions into a std::map leave the returned
// reference valid.
const engine::VoxBounds& BuildingFader::FilledBounds(const engine::VoxModel& model) {
    auto found = mBounds.find(&model);
    if (found == mBounds.end()) {
        found = mBounds.emplace(&model, engine::VoxBounds::Filled(model)).first;
    }
    return found->second;
}

std::optional<BuildingFader::Shown> BuildingFader::ShownBox(const engine::SceneObject& root,
                                                            const engine::Camera& camera,
                                                            engine::Vec2 screen) {
    std::optional<engine::Rect2> box;
    engine::Vec3 sum;
    int corners = 0;
    std::function<void(const engine::SceneObject&)> add = [&](const engine::SceneObject& o) {
        // Returning here leaves out the whole subtree, children included.
        if (!o.IsActiveSelf()) {
            return;
        }
        const auto* model = o.GetComponent<engine::ModelRenderer>();
        if (model != nullptr && model->mEnabled && model->mModel) {
            const engine::VoxBounds& bounds = FilledBounds(*model->mModel);
            const engine::Mat4 world = o.GetWorldMatrix();
            // The three low bits of c choose max or min for x, y and z: c = 5 takes max x, min y
            // and max z. Empty bounds run no turns.
            for (int c = 0; c < 8 && !bounds.mEmpty; ++c) {
                const engine::Vec3 corner =
                    world.TransformPoint({(c & 1) ? bounds.mMax.x : bounds.mMin.x,
                                          (c & 2) ? bounds.mMax.y : bounds.mMin.y,
                                          (c & 4) ? bounds.mMax.z : bounds.mMin.z});
                sum = sum + corner;
                ++corners;
                const engine::Vec3 s = camera.WorldToScreenPoint(corner, screen);
                // A point level with or behind the camera has no usable place on the screen, so it
                // is kept out of the box. It has already been added to the sum and still counts
                // towards the depth.
                if (s.z <= 0.0f) {
                    continue;
                }
                const engine::Vec2 p{s.x, s.y};
                box = box ? engine::Rect2{{std::min(box->mMin.x, p.x), std::min(box->mMin.y, p.y)},
                                          {std::max(box->mMax.x, p.x), std::max(box->mMax.y, p.y)}}
                          : engine::Rect2{p, p};
            }
        }
        for (size_t i = 0; i < o.GetChildCount(); ++i) {
            add(*o.GetChild(i));
        }
    };
    add(root);
    // A box needs at least one counted corner, so past this check the division by corners cannot
    // be by zero.
    if (!box) {
        return std::nullopt;
    }
    const engine::Vec3 middle = sum * (1.0f / static_cast<float>(corners));
    return Shown{*box, camera.WorldToScreenPoint(middle, screen).z};
}

void BuildingFader::Update(const std::vector<Building*>& buildings, const engine::SceneObject& hero,
                           const engine::Camera& camera, engine::Vec2 screen) {
    const std::optional<Shown> heroShown = ShownBox(hero, camera, screen);
    for (Building* building : buildings) {
        engine::SceneObject* body = building->GetBodyGroup();
        if (body == nullptr || !building->GetSceneObject()->IsActiveSelf()) {
            continue;
        }
        const std::optional<Shown> shown = ShownBox(*body, camera, screen);
        // If the hero has no box, nothing counts as in front and the buildings are drawn solid.
        const bool inFront = heroShown && shown && shown->mDepth < heroShown->mDepth &&
                             Overlap(shown->mBox, heroShown->mBox);
        // The opacity is set in both cases, which brings a building back to solid once it no
        // longer covers the hero.
        ActorModelUtil::SetOpacity(body, inFront ? ActorModelUtil::SEE_THROUGH_OPACITY : 1.0f);
    }
}
