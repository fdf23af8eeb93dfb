#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Element.h"
#include "MonsterArt.h"
#include "VoxModel.h"

namespace voxgen {

struct MonsterEntry {
    const char* mName;  // "Voxels/Monsters/" + name + "1" / "2"
    Family mFamily;
    uint32_t mBody;    // main colour, 0xRRGGBB
    uint32_t mAccent;  // clothes, wings, ears, cap ...
    std::array<Extra, 3> mExtras;
};

// Every monster kind in identifier order (ZERO first, the bosses last).
class MonsterRecipes {
public:
    static const std::vector<MonsterEntry>& Entries();
    // The element of the kind at `index` in the list (its identifier number).
    static Element ElementOf(int index);
    static bool IsBoss(int index);
    static VoxModel Build(int index, int frame);
};

}  // namespace voxgen
