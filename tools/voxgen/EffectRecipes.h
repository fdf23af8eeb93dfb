#pragma once

#include <string>
#include <vector>

#include "VoxModel.h"

namespace voxgen {

// The three frames of every hit effect, in effect identifier order:
// "slash_normal" ... "dark_blade", "wilderness". Effects face -x like figures
// and stand on the target's cell.
class EffectRecipes {
public:
    static constexpr int FRAMES = 3;
    static const std::vector<std::string>& Names();  // "Voxels/Effects/" + name + "1".."3"
    static VoxModel Build(int index, int frame);     // index 0 is the first effect (identifier 1)
};

}  // namespace voxgen
