/*
 * Keeps an optional colour for each of 128 character slots, so that an ink never set can be told
 * from a black one and makes Get throw.
 */
#include "ColourKey.h"

#include <stdexcept>
#include <string>

namespace voxgen {

ColourKey::ColourKey(std::initializer_list<std::pair<char, Rgb>> entries) {
    for (const auto& [ink, colour] : entries) {
        Set(ink, colour);
    }
}

ColourKey& ColourKey::Set(char ink, Rgb colour) {
    // The mask keeps the index within 0 to 127, so code 200 shares slot 72.
    mColours[static_cast<unsigned char>(ink) & 127] = colour;
    return *this;
}

bool ColourKey::Has(char ink) const {
    return mColours[static_cast<unsigned char>(ink) & 127].has_value();
}

Rgb ColourKey::Get(char ink) const {
    const auto& colour = mColours[static_cast<unsigned char>(ink) & 127];
    if (!colour) {
        throw std::runtime_error(std::string("no colour for ink '") + ink + "'");
    }
    return *colour;
}

}  // namespace voxgen
