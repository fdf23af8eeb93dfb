#pragma once

#include <string>
#include <vector>

#include "VoxModel.h"

namespace voxgen {

// Things lying on a floor cell: coins, food, equipment, rings and items.
class TrapRecipes {
public:
    static const std::vector<std::string>& Names();  // "Voxels/Traps/" + name
    static VoxModel Build(const std::string& name);
};

}  // namespace voxgen
