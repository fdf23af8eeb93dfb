#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "Rgb.h"

namespace voxgen {

// Which colour each ink character of a Picture stands for.
class ColourKey {
public:
    ColourKey() = default;
    ColourKey(std::initializer_list<std::pair<char, Rgb>> entries);

    ColourKey& Set(char ink, Rgb colour);
    // The colour of an ink; a missing one is a recipe fault and stops the tool.
    Rgb Get(char ink) const;
    bool Has(char ink) const;

private:
    std::array<std::optional<Rgb>, 128> mColours{};
};

}  // namespace voxgen
