/*
 * Searches a caller's list of recipes by name from front to back and runs the matching function,
 * so a model is only drawn once its name has been found.
 */
#include "NamedRecipe.h"

#include <stdexcept>

namespace voxgen {

std::vector<std::string> NamedRecipe::NamesOf(std::span<const NamedRecipe> recipes) {
    std::vector<std::string> out;
    out.reserve(recipes.size());
    for (const NamedRecipe& recipe : recipes) {
        out.emplace_back(recipe.mName);
    }
    return out;
}

VoxModel NamedRecipe::Build(std::span<const NamedRecipe> recipes, const std::string& name,
                            const char* kind) {
    // When two recipes share a name, the earlier one wins.
    for (const NamedRecipe& recipe : recipes) {
        if (name == recipe.mName) {
            return recipe.mBuild();
        }
    }
    throw std::runtime_error(std::string("no ") + kind + " " + name);
}

}  // namespace voxgen
