#pragma once

#include "VoxModel.h"

namespace voxgen {

// The dungeon's markers: the spinning red cone over the cell ahead and the
// piece that marks each cell a charged attack reaches.
class MarkerRecipes {
public:
    static VoxModel RedCone();      // "Voxels/Marker/red_cone"
    static VoxModel AttackRange();  // "Voxels/Marker/atk_range"
};

}  // namespace voxgen
