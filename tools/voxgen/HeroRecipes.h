#pragma once

#include <cstdint>
#include <vector>

#include "HeroArt.h"
#include "VoxModel.h"

namespace voxgen {

struct ArmorEntry {
    const char* mName;  // "Voxels/Armors/" + name
    Torso mTorso;
    Headgear mHead;
    Outfit mOutfit;
    uint32_t mMain;  // 0xRRGGBB
    uint32_t mSecond;
    uint32_t mHeadColour;  // 0: the main colour
};

// The hero: a body, the armour worn over it (a slightly deeper shell on the
// same canvas, so both share one origin) and the grave shown at death.
class HeroRecipes {
public:
    static constexpr int DEPTH = 6;  // armour fills y 0-5, the body y 1-4
    static const std::vector<ArmorEntry>& Armors();
    static VoxModel BuildBody();
    static VoxModel BuildArmor(const ArmorEntry& entry);
    static VoxModel BuildGrave();
};

}  // namespace voxgen
