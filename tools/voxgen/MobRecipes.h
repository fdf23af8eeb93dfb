#pragma once

#include <string>
#include <vector>

#include "VoxModel.h"

namespace voxgen {

// The king and the blacksmith's owner; picture 1 has the mouth closed,
// picture 2 open (talking).
class MobRecipes {
public:
    static const std::vector<std::string>& Names();  // "Voxels/Mobs/" + name + "1" / "2"
    static VoxModel Build(const std::string& name, int frame);
};

}  // namespace voxgen
