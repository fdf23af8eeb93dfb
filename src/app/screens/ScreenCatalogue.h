#pragma once

#include <functional>
#include <string>
#include <vector>

namespace screens {

class ScreenDriver;

// One state a player can see: how to get there from fresh records.
struct ScreenState {
    std::string mName;
    std::function<void(ScreenDriver&)> mEnter;
    // A large window or a result over the whole view may hide the hero.
    bool mHeroMayHide = false;
    // The rules' own words put half-width letters in Japanese lines (the credits' roles).
    bool mMixedWidthText = false;
};

// Every scene with every window, popup and message it can open.
class ScreenCatalogue {
public:
    static const std::vector<ScreenState>& All();
};

}  // namespace screens
