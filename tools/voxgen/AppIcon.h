#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace voxgen {

// The program's icon: the hero in the first armour, seen from the front-left.
class AppIcon {
public:
    // The square sizes desktops ask for, in pixels.
    static const std::vector<int>& Sizes();
    static Image Render(int size);
    // Writes DIR/<n>x<n>/apps/NAME.png for every size; false when one fails.
    static bool WriteAll(const std::string& dir, const std::string& name);
};

}  // namespace voxgen
