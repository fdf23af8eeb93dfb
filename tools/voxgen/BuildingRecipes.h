#pragma once

#include <string>
#include <vector>

#include "VoxModel.h"

namespace voxgen {

// The eleven buildings on the field's ring. Each stands on a 26 x 26
// footprint with its entrance on the +y side (the side the hero sees).
class BuildingRecipes {
public:
    static const std::vector<std::string>& Names();  // "Voxels/Buildings/" + name
    static VoxModel Build(const std::string& name);
};

}  // namespace voxgen
