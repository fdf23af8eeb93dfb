/*
 * Supplies the parameter list shared by the layout tests: each catalogued state crossed with
 * language and screen shape. Cases carry indices, which the tests look up again in the catalogue
 * and in SHAPES.
 */
#pragma once

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/screens/ScreenCatalogue.h"
#include "engine/Math.h"

// Every catalogued screen state, in both languages, on phone and tablet shapes.
namespace screen_cases {

struct Shape {
    const char* mName;
    engine::Vec2 mPixels;
};

inline constexpr Shape SHAPES[] = {
    {"Phone9x16", {720.0f, 1280.0f}},
    {"Phone9x19_5", {720.0f, 1560.0f}},
    {"Tablet3x4", {960.0f, 1280.0f}},
};

using Case = std::tuple<size_t, bool, size_t>;  // state, English, shape

// Shape varies fastest, then language: two languages and three shapes make six cases per state.
inline std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (size_t s = 0; s < screens::ScreenCatalogue::All().size(); ++s) {
        for (bool english : {true, false}) {
            for (size_t shape = 0; shape < std::size(SHAPES); ++shape) {
                cases.emplace_back(s, english, shape);
            }
        }
    }
    return cases;
}

// GoogleTest needs unique names without dots or spaces, hence endings like _En_Phone9x19_5.
inline std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [state, english, shape] = info.param;
    return screens::ScreenCatalogue::All()[state].mName + (english ? "_En_" : "_Ja_") +
           SHAPES[shape].mName;
}

}  // namespace screen_cases
