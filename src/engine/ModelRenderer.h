#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/VoxModel.h"

namespace engine {

// Draws a voxel model at its object's transform. The model's origin is the
// centre of its footprint at the bottom (file z = 0), one voxel = one unit
// before the object's scale. A tint alpha below 1 draws it see-through.
class ModelRenderer final : public Component {
public:
    ENGINE_CLONEABLE(ModelRenderer)

    std::shared_ptr<const VoxModel> mModel;
    Color mTint{1.0f, 1.0f, 1.0f, 1.0f};
    bool mEnabled = true;
};

}  // namespace engine
