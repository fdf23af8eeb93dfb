#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace voxgen {

// Interface pictures (PNG): weapon-class icons, damage digits, panels,
// buttons and the touch areas. ASSETS.md says what each is for.
class SpriteRecipes {
public:
    struct Entry {
        std::string mPath;  // under the asset folder, with ".png"
        Image (*mBuild)(int variant);
        int mVariant;
        int mNineSliceBorder = 0;  // pixels on every side; 0 = drawn whole
    };
    static const std::vector<Entry>& Entries();
};

}  // namespace voxgen
