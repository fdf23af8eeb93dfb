#pragma once

#include "Rgb.h"

namespace voxgen {

// The six elements of the game, in their fixed order, and the colour each
// is painted in wherever art shows an element.
enum class Element { Normal, Fire, Water, Earth, Light, Dark };

struct ElementColours {
    Rgb mMain;
    Rgb mDark;
    Rgb mLight;
};

constexpr ElementColours COLOURS_OF_ELEMENT[] = {
    {Rgb::Hex(0xC9CED8), Rgb::Hex(0x7C8494), Rgb::Hex(0xF2F4F8)},  // Normal: steel
    {Rgb::Hex(0xF0502A), Rgb::Hex(0xA02818), Rgb::Hex(0xFFB040)},  // Fire
    {Rgb::Hex(0x3C8CF0), Rgb::Hex(0x1C4CA0), Rgb::Hex(0x9CD8FF)},  // Water
    {Rgb::Hex(0x5DB040), Rgb::Hex(0x2F6A24), Rgb::Hex(0xB0E070)},  // Earth
    {Rgb::Hex(0xF8E060), Rgb::Hex(0xC09820), Rgb::Hex(0xFFFFD8)},  // Light
    {Rgb::Hex(0x8040C0), Rgb::Hex(0x401870), Rgb::Hex(0xC890F0)},  // Dark
};

constexpr const ElementColours& ColoursOf(Element element) {
    return COLOURS_OF_ELEMENT[static_cast<int>(element)];
}

}  // namespace voxgen
