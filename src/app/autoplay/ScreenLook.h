#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace autoplay {

// What a person watching the screen would tell apart from one moment to the
// next: the scene, where the hero stands and how it fares, which windows are
// open and which buttons can be touched.
struct ScreenLook {
    std::string mScene;
    std::vector<std::string> mWindows;  // the dungeon's open command windows and popup
    std::vector<std::string> mButtons;  // every button a tap would reach now
    std::string mFocus;                 // the text field with the keyboard, if any
    std::string mHero;                  // floor, cell, facing, HP, stamina, money, gear

    static ScreenLook Take(engine::Engine& engine);
    // One line that changes whenever anything above does.
    std::string Key() const;
};

}  // namespace autoplay
