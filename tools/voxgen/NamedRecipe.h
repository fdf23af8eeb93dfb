#pragma once

#include <span>
#include <string>
#include <vector>

#include "VoxModel.h"

namespace voxgen {

// One model drawn by a function, found by its file name.
struct NamedRecipe {
    const char* mName;
    VoxModel (*mBuild)();

    static std::vector<std::string> NamesOf(std::span<const NamedRecipe> recipes);
    // Throws for a name no recipe has; `kind` names the family in the message.
    static VoxModel Build(std::span<const NamedRecipe> recipes, const std::string& name,
                          const char* kind);
};

}  // namespace voxgen
