/*
 * Measures how much of a hero is hidden from a camera by drawing sight lines to a sample of the
 * hero's voxels and walking them through the voxel grids of the other solid models. Measure
 * gathers those models first, each with its own world-to-grid matrix, then samples the hero in
 * world space, drops points outside the picture and tests the rest one model at a time. A look
 * ends at the first model found in its way, so the blockers' counts add up to the hidden total.
 * The working lists borrow raw pointers into the scene, which must stay unchanged during the call.
 */
#include "app/screens/HeroSight.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "engine/VoxBounds.h"
#include "engine/VoxModel.h"

namespace screens {

using engine::Mat4;
using engine::ModelRenderer;
using engine::SceneObject;
using engine::Vec3;
using engine::VoxModel;

namespace {

constexpr float OPAQUE_ALPHA = 0.97f;

// A model drawn solid.
struct Solid {
    const SceneObject* mObject;
    const VoxModel* mModel;
    Mat4 mToGrid;  // world to grid: file x, up, file y, one voxel = one unit
};

// Counts `root` as under itself, so a model on the hero's own object is kept out of the solids
// too.
bool IsUnder(const SceneObject* object, const SceneObject& root) {
    for (const SceneObject* p = object; p != nullptr; p = p->GetParent()) {
        if (p == &root) {
            return true;
        }
    }
    return false;
}

// Every drawn model under `root`, with its world matrix.
void ForEachDrawnModel(const SceneObject& root,
                       const std::function<void(const SceneObject&, const ModelRenderer&)>& f) {
    // An inactive object takes its whole subtree with it, while a missing or disabled renderer
    // skips only that object's own model.
    if (!root.IsActiveSelf()) {
        return;
    }
    if (const auto* model = root.GetComponent<ModelRenderer>();
        model != nullptr && model->mEnabled && model->mModel && !model->mModel->Empty()) {
        f(root, *model);
    }
    for (size_t i = 0; i < root.GetChildCount(); ++i) {
        ForEachDrawnModel(*root.GetChild(i), f);
    }
}

Mat4 GridFromLocal(const VoxModel& model) {
    Mat4 m;  // local (x, up, z) to grid (x + sx/2, up, z + sy/2)
    // Local x and z are measured from the middle of the model, grid coordinates from a corner.
    // With mSizeX = 10, local x -5 becomes 0 and local x 5 becomes 10. Up starts at 0 in both and
    // needs no shift.
    m.At(0, 3) = model.mSizeX * 0.5f;
    m.At(2, 3) = model.mSizeY * 0.5f;
    return m;
}

bool FilledAt(const VoxModel& model, int gx, int gUp, int gz) {
    // At takes file order (x, y, up), so the last two grid coordinates swap places.
    return model.At(gx, gz, gUp) != 0;
}

// Whether the segment from `a` to `b` (grid space) passes a filled voxel,
// walking cell by cell through the grid.
bool Crosses(const VoxModel& model, Vec3 a, Vec3 b) {
    const float size[3] = {static_cast<float>(model.mSizeX), static_cast<float>(model.mSizeZ),
                           static_cast<float>(model.mSizeY)};
    const float from[3] = {a.x, a.y, a.z};
    const float d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    // Clip the segment, t = 0 at `a` and t = 1 at `b`, to the part inside the grid. On an axis of
    // size 4, starting at -2 with d = 8, enter is 0.25 and leave is 0.75. If the ranges of the
    // axes share no t, the segment misses the grid.
    float t0 = 0.0f;
    float t1 = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // With almost no movement on this axis there is nothing to divide by: the segment is
        // within the slab for its whole length or misses it.
        if (std::fabs(d[axis]) < 1e-9f) {
            if (from[axis] < 0.0f || from[axis] > size[axis]) {
                return false;
            }
            continue;
        }
        float enter = (0.0f - from[axis]) / d[axis];
        float leave = (size[axis] - from[axis]) / d[axis];
        if (enter > leave) {
            std::swap(enter, leave);
        }
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) {
            return false;
        }
    }
    int cell[3];
    int step[3];
    float next[3];
    float delta[3];
    for (int axis = 0; axis < 3; ++axis) {
        const float p = from[axis] + d[axis] * t0;
        // A segment that enters through the far face gives p equal to the size, one past the last
        // cell, hence the clamp.
        cell[axis] =
            std::clamp(static_cast<int>(std::floor(p)), 0, static_cast<int>(size[axis]) - 1);
        step[axis] = d[axis] > 0.0f ? 1 : -1;
        if (std::fabs(d[axis]) < 1e-9f) {
            // Infinity keeps this axis from being stepped while another has a finite crossing
            // ahead.
            next[axis] = INFINITY;
            delta[axis] = INFINITY;
            continue;
        }
        // next is the t at which the line leaves its cell on this axis, delta the t it takes to
        // cross one cell. In the example above the walk starts in cell 0 with next = (1 + 2) / 8 =
        // 0.375 and delta = 0.125.
        const float edge = static_cast<float>(cell[axis] + (d[axis] > 0.0f ? 1 : 0));
        next[axis] = (edge - from[axis]) / d[axis];
        delta[axis] = std::fabs(1.0f / d[axis]);
    }
    float t = t0;
    while (t <= t1) {
        if (FilledAt(model, cell[0], cell[1], cell[2])) {
            return true;
        }
        const int axis =
            next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
        // Once t passes t1 the loop ends, so voxels beyond `b` do not count.
        t = next[axis];
        next[axis] += delta[axis];
        cell[axis] += step[axis];
        if (cell[axis] < 0 || cell[axis] >= static_cast<int>(size[axis])) {
            return false;
        }
    }
    return false;
}

std::vector<Solid> SolidsBesides(engine::Engine& engine, const SceneObject& hero) {
    std::vector<Solid> solids;
    for (const auto& root : engine.GetWorld().GetRoots()) {
        ForEachDrawnModel(*root, [&](const SceneObject& o, const ModelRenderer& model) {
            if (model.mTint.a < OPAQUE_ALPHA || IsUnder(&o, hero)) {
                return;
            }
            // Read right to left: world to the object's local space, then local to grid. A
            // straight line stays straight under it, so Crosses can work wholly in grid space.
            const Mat4 toGrid = GridFromLocal(*model.mModel) * o.GetWorldMatrix().Inverse();
            solids.push_back({&o, model.mModel.get(), toGrid});
        });
    }
    return solids;
}

// The hero's voxels, about `WANTED_LOOKS` of them spread evenly, in world space.
std::vector<Vec3> HeroVoxels(const SceneObject& hero) {
    struct Part {
        const VoxModel* mModel;
        Mat4 mWorld;
    };
    std::vector<Part> parts;
    size_t filled = 0;
    ForEachDrawnModel(hero, [&](const SceneObject& o, const ModelRenderer& model) {
        parts.push_back({model.mModel.get(), o.GetWorldMatrix()});
        filled += static_cast<size_t>(std::count_if(model.mModel->mVoxels.begin(),
                                                    model.mModel->mVoxels.end(),
                                                    [](uint8_t v) { return v != 0; }));
    });
    // At least 1, because it is a divisor below. With 10000 filled voxels the stride is 25 and 400
    // points are taken; with 799 it is 1 and all 799 are.
    const size_t stride = std::max<size_t>(1, filled / HeroSight::WANTED_LOOKS);
    std::vector<Vec3> points;
    size_t index = 0;
    for (const Part& part : parts) {
        const VoxModel& m = *part.mModel;
        for (int z = 0; z < m.mSizeZ; ++z) {
            for (int y = 0; y < m.mSizeY; ++y) {
                for (int x = 0; x < m.mSizeX; ++x) {
                    // index advances on filled voxels only and runs on from part to part, so a
                    // bigger part gets more of the looks.
                    if (m.At(x, y, z) != 0 && index++ % stride == 0) {
                        points.push_back(
                            part.mWorld.TransformPoint(engine::VoxBounds::VoxelCentre(m, x, y, z)));
                    }
                }
            }
        }
    }
    return points;
}

}  // namespace

HeroSight::Result HeroSight::Measure(engine::Engine& engine, const engine::Camera& camera,
                                     const SceneObject& hero) {
    const Vec3 eye = camera.GetSceneObject()->GetWorldPosition();
    const engine::Vec2 screen = engine.GetScreenSize();
    const std::vector<Solid> solids = SolidsBesides(engine, hero);
    std::map<const SceneObject*, int> hiddenBy;
    Result result;
    for (const Vec3& point : HeroVoxels(hero)) {
        const Vec3 shown = camera.WorldToScreenPoint(point, screen);
        // Points outside the picture are not looks, so the share concerns only the part of the
        // hero in view; with none in view it is 0.
        if (shown.z <= camera.mNearPlane || shown.x < 0.0f || shown.y < 0.0f ||
            shown.x > screen.x || shown.y > screen.y) {
            continue;
        }
        ++result.mLooks;
        // Nothing nearer than the near plane is drawn.
        const Vec3 view = point - eye;
        // With the near plane at 0.5 and a voxel 10 away, the walk starts 0.05 of the way along.
        // The lower bound avoids dividing by zero when the voxel is at the eye.
        const Vec3 start = eye + view * (camera.mNearPlane / std::max(view.Length(), 1e-6f));
        for (const Solid& solid : solids) {
            if (Crosses(*solid.mModel, solid.mToGrid.TransformPoint(start),
                        solid.mToGrid.TransformPoint(point))) {
                ++result.mHidden;
                ++hiddenBy[solid.mObject];
                break;
            }
        }
    }
    for (const auto& [object, hidden] : hiddenBy) {
        result.mBlockers.push_back({object, hidden});
    }
    // Blockers with equal counts come out in no fixed order.
    std::sort(result.mBlockers.begin(), result.mBlockers.end(),
              [](const Blocker& a, const Blocker& b) { return a.mHidden > b.mHidden; });
    return result;
}

}  // namespace screens
