#pragma once

#include <string>

#include "Rgb.h"

namespace voxgen {

// The program icon as a web app's home-screen icons: the sizes phones ask
// for with a clear background, a maskable one whose figure stays inside the
// circle launchers may cut, and an opaque one for iOS.
class WebIcons {
public:
    // Writes icon-192.png, icon-512.png, maskable-512.png and
    // apple-touch-icon.png into DIR; false when one fails.
    static bool WriteAll(const std::string& dir, Rgb background);
};

}  // namespace voxgen
