#pragma once

#include <string>
#include <vector>

#include "Element.h"
#include "VoxModel.h"
#include "WeaponArt.h"

namespace voxgen {

enum class WeaponClass { Sword, Knife, Hammer, Spear, Bow, Wand, Dice };

struct WeaponEntry {
    const char* mName;  // the model file name, "Voxels/Weapons/" + name
    Element mElement;
    WeaponClass mClass;
    WeaponShape mShape;
};

// Every weapon the hero can hold, from the master table's file names.
class WeaponRecipes {
public:
    static const std::vector<WeaponEntry>& Entries();
    static VoxModel Build(const WeaponEntry& entry);
};

}  // namespace voxgen
