/*
 * Builds the interface pictures from a table that pairs each asset path with a painting function
 * and the variant number to pass it. Filling the table paints nothing; an image comes into being
 * when a caller runs an entry's mBuild with its mVariant. Icons and digits are character art sent
 * through PixelArt with one shared colour key, and the rest are filled directly at pixel
 * coordinates. WeaponIcon and Digit use the variant as an array index without a range check, so
 * the table and those functions must change together.
 */
#include "SpriteRecipes.h"

#include <algorithm>

#include "SpritePainter.h"
#include "WeaponArt.h"

namespace voxgen {

namespace {

constexpr int ICON = 64;
const Rgb WHITE = Rgb::Hex(0xFFFFFF);
const Rgb PANEL = Rgb::Hex(0x1C2440);
const Rgb FRAME = Rgb::Hex(0xF0E6C8);
const Rgb GOLD = Rgb::Hex(0xE8B840);

// Built on the first call and then shared by the weapon icons, menu icons and digits. Upper and
// lower case are separate inks. '#' has no entry because PixelArt adds the outline colour to its
// own copy.
const ColourKey& IconKey() {
    static const ColourKey key{
        {'M', Rgb::Hex(0xD8DCE4)}, {'m', Rgb::Hex(0x8A92A2)}, {'W', Rgb::Hex(0xFFFFFF)},
        {'E', Rgb::Hex(0x60A0F0)}, {'e', Rgb::Hex(0x3060B0)}, {'l', Rgb::Hex(0xA0D0FF)},
        {'H', Rgb::Hex(0x8A5A2A)}, {'h', Rgb::Hex(0x5A3A1A)}, {'G', GOLD},
        {'g', Rgb::Hex(0xA07818)}, {'K', Rgb::Hex(0x202028)}, {'S', Rgb::Hex(0xA0A8B8)},
        {'s', Rgb::Hex(0x6A7080)}, {'T', Rgb::Hex(0xC8955A)}, {'t', Rgb::Hex(0x8A6034)},
        {'R', Rgb::Hex(0xE03030)}, {'r', Rgb::Hex(0x902020)}, {'B', Rgb::Hex(0x6A4A2A)},
        {'Y', Rgb::Hex(0xF8D838)}, {'w', Rgb::Hex(0xE8E2D0)}, {'N', Rgb::Hex(0x50A040)}};
    return key;
}

// Weapon classes in their fixed order: sword, knife, hammer, spear, bow, wand, dice.
Image WeaponIcon(int weaponClass) {
    // The order must match the names in Entries, which passes the position in its list as
    // weaponClass. Position 5 is called "wand" there and draws the Staff shape.
    static const WeaponShape shapes[] = {WeaponShape::Sword,
                                         WeaponShape::Knife,
                                         WeaponShape::Hammer,
                                         WeaponShape::Spear,
                                         WeaponShape::Bow,
                                         WeaponShape::Staff};
    // The dice class has no entry in shapes, so it must return before the lookup below. Its 7 x 7
    // cells grow to 9 x 9 with the outline, which is 54 of the 64 pixels at scale 6.
    if (weaponClass == 6) {
        const Picture die = {
            "WWWWWWW",
            "WKWWWKW",
            "WWWWWWW",
            "WWWKWWW",
            "WWWWWWW",
            "WKWWWKW",
            "WWWWWWW",
        };
        return SpritePainter::PixelArt(die, IconKey(), ICON, ICON, 6);
    }
    const Picture art = WeaponArt::Draw(shapes[weaponClass]);
    // Picks the largest whole scale at which the longer side plus two outline cells fits in 60
    // pixels. Art 16 cells long gives 60 / 18 = 3, so 54 pixels. Art longer than 58 cells would
    // divide to 0, and the max keeps it at 1.
    const int scale = std::max(1, (ICON - 4) / (std::max(art.Width(), art.Height()) + 2));
    return SpritePainter::PixelArt(art, IconKey(), ICON, ICON, scale);
}

Image MenuIcon(int which) {
    // 0: upgrade (hammer over an anvil), 1: the storage box.
    static const Picture upgrade = {
        "....SSSS.",
        "....SSSSH",
        ".......H.",
        "......H..",
        ".....H...",
        "Y........",
        "YY.......",
        "sssssss..",
        ".sssss...",
        "..sss....",
        ".sssss...",
    };
    static const Picture box = {
        ".BBBBBBBB.",
        "BTTTTTTTTB",
        "BTTTTTTTTB",
        "GGGGYYGGGG",
        "BTTTYYTTTB",
        "BTTTTTTTTB",
        "BTTTTTTTTB",
        "BBBBBBBBBB",
    };
    // Any value other than 0 selects the storage box.
    return SpritePainter::PixelArt(which == 0 ? upgrade : box, IconKey(), ICON, ICON, 5);
}

// Damage digits: white (tinted by the game) with a dark outline; index 10 is
// the recovery sign.
Image Digit(int digit) {
    // The position in this table is the digit drawn, so the order matters. Every glyph is 3 x 5
    // cells, padded with '.' where needed, which gives all of them the same size and place in the
    // image.
    static const Picture glyphs[] = {{
                                         "WWW",
                                         "W.W",
                                         "W.W",
                                         "W.W",
                                         "WWW",
                                     },
                                     {
                                         ".W.",
                                         "WW.",
                                         ".W.",
                                         ".W.",
                                         "WWW",
                                     },
                                     {
                                         "WWW",
                                         "..W",
                                         "WWW",
                                         "W..",
                                         "WWW",
                                     },
                                     {
                                         "WWW",
                                         "..W",
                                         "WWW",
                                         "..W",
                                         "WWW",
                                     },
                                     {
                                         "W.W",
                                         "W.W",
                                         "WWW",
                                         "..W",
                                         "..W",
                                     },
                                     {
                                         "WWW",
                                         "W..",
                                         "WWW",
                                         "..W",
                                         "WWW",
                                     },
                                     {
                                         "WWW",
                                         "W..",
                                         "WWW",
                                         "W.W",
                                         "WWW",
                                     },
                                     {
                                         "WWW",
                                         "..W",
                                         ".W.",
                                         ".W.",
                                         ".W.",
                                     },
                                     {
                                         "WWW",
                                         "W.W",
                                         "WWW",
                                         "W.W",
                                         "WWW",
                                     },
                                     {
                                         "WWW",
                                         "W.W",
                                         "WWW",
                                         "..W",
                                         "WWW",
                                     },
                                     {
                                         "...",
                                         ".W.",
                                         "WWW",
                                         ".W.",
                                         "...",
                                     }};
    // With the outline a glyph is 5 x 7 cells, or 20 x 28 pixels at scale 4, leaving 2 pixels free
    // on each side of the 24 x 32 image.
    return SpritePainter::PixelArt(glyphs[digit], IconKey(), 24, 32, 4);
}

Image Panel(int dark) {
    // Nine-slice: 12-pixel borders.
    Image image(48, 48);
    // The argument is a variant, not a flag: 1 is the dark panel, 2 the warning and anything else
    // the light one. The first two have a slightly see-through fill, the light one is opaque. The
    // corner radius of 8 stays within the 12-pixel slice, so stretching the middle doesn't distort
    // the rounding.
    if (dark == 1) {
        SpritePainter::RoundedBox(image, 0, 0, 47, 47, 8, 3, PANEL, 230, FRAME, 255);
    } else if (dark == 2) {
        SpritePainter::RoundedBox(
            image, 0, 0, 47, 47, 8, 3, Rgb::Hex(0x501820), 235, Rgb::Hex(0xF08070), 255);
    } else {
        SpritePainter::RoundedBox(
            image, 0, 0, 47, 47, 8, 3, Rgb::Hex(0xF4E8C8), 255, Rgb::Hex(0x6A4A2A), 255);
    }
    return image;
}

Image Button(int pressed) {
    // Nine-slice: 16-pixel borders; the lip at the bottom goes when pressed.
    Image image(96, 48);
    const Rgb face = pressed ? Rgb::Hex(0x2A5AA0) : Rgb::Hex(0x3A78D0);
    // The pressed face starts 4 pixels lower while the image keeps its size, so the button seems
    // to sink without its layout moving.
    const int top = pressed ? 4 : 0;
    // The dark base must be painted before the face, which covers all but its bottom rows.
    SpritePainter::RoundedBox(
        image, 0, 4, 95, 47, 10, 3, Rgb::Hex(0x1A3060), 255, Rgb::Hex(0x101828), 255);
    // Released, the face spans rows 0 to 43 and leaves base rows 44 to 47 showing as the lip.
    // Pressed, it spans rows 4 to 45, and just two rows of the base remain below it.
    SpritePainter::RoundedBox(
        image, 0, top, 95, 43 + top / 2, 10, 3, face, 255, Rgb::Hex(0x101828), 255);
    // The highlight moves with the face. It lies in rows 5 to 7 or 9 to 11, inside the 16-pixel
    // top slice, so stretching the button's height doesn't thicken it.
    image.FillRect(10, top + 5, 85, top + 7, face.Shade(1.35f));
    return image;
}

Image TouchArea(int which) {
    // 0: turn left, 1: turn right, 2: the down button, 3: its flash.
    Image image(160, 160);
    const Rgb glass = Rgb::Hex(0xFFFFFF);
    // The flash is a bare frame with a pale fill: it reaches the image's edges, has a thicker
    // border and returns before any arrow is drawn.
    if (which == 3) {
        SpritePainter::RoundedBox(image, 0, 0, 159, 159, 28, 8, glass, 90, glass, 255);
        return image;
    }
    SpritePainter::RoundedBox(image, 4, 4, 155, 155, 28, 4, Rgb::Hex(0x203050), 70, glass, 150);
    if (which == 2) {
        // Rows count downwards, so the corner at y 112 is the tip and the arrow points down, with
        // a separate bar above it.
        SpritePainter::Triangle(image, 44, 58, 116, 58, 80, 112, glass, 200);
        image.FillRect(44, 40, 116, 48, glass, 200);
    } else {
        // The two turn arrows mirror each other about x = 80: tip 36 against 124, base 96 against
        // 64. Mirroring reverses the turning direction of the corners, which Triangle accepts.
        const float tip = which == 0 ? 36.0f : 124.0f;
        const float base = which == 0 ? 96.0f : 64.0f;
        SpritePainter::Triangle(image, tip, 80, base, 40, base, 120, glass, 200);
        // The shaft starts where the head ends and is 32 pixels long: columns 96 to 127 for left,
        // 32 to 63 for right.
        const int bar0 = which == 0 ? 96 : 32;
        image.FillRect(bar0, 66, bar0 + 31, 94, glass, 200);
    }
    return image;
}

Image Bar(int part) {
    // 0: the meter's frame, 1: its fill (white, tinted by the game).
    Image image(64, 12);
    if (part == 0) {
        SpritePainter::RoundedBox(
            image, 0, 0, 63, 11, 4, 2, Rgb::Hex(0x101018), 200, Rgb::Hex(0x101018), 255);
    } else {
        image.Fill(WHITE);
        image.FillRect(0, 0, 63, 2, WHITE.Shade(1.0f), 255);
        // The three bottom rows are light grey, which gives the fill a shaded lower edge.
        image.FillRect(0, 9, 63, 11, Rgb::Hex(0xC8C8C8));
    }
    return image;
}

// The argument is unused, but the signature has to match Entry::mBuild. The same holds for Cursor.
Image Plain(int) {
    Image image(4, 4);
    image.Fill(WHITE);
    return image;
}

Image Cursor(int) {
    Image image(32, 32);
    // The dark triangle goes first and the smaller gold one over it, so a dark rim remains around
    // the pointer, whose tip is at the right.
    SpritePainter::Triangle(image, 4, 2, 28, 16, 4, 30, Rgb::Hex(0x101018), 255);
    SpritePainter::Triangle(image, 8, 8, 21, 16, 8, 24, GOLD, 255);
    return image;
}

}  // namespace

const std::vector<SpriteRecipes::Entry>& SpriteRecipes::Entries() {
    // The lambda runs once, on the first call. Later calls return the same vector, so references
    // to its entries stay valid.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> out;
        const char* classes[] = {"sword", "knife", "hammer", "spear", "bow", "wand", "dice"};
        for (int c = 0; c < 7; ++c) {
            // The loop index is both the position of the name and the variant for WeaponIcon,
            // which ties this list to the order of its shapes.
            out.push_back(
                {std::string("Sprites/Icons/weapon_") + classes[c] + ".png", WeaponIcon, c});
        }
        out.push_back({"Sprites/Icons/upgrade.png", MenuIcon, 0});
        out.push_back({"Sprites/Icons/box.png", MenuIcon, 1});
        for (int d = 0; d < 10; ++d) {
            out.push_back({"Sprites/Digits/digit_" + std::to_string(d) + ".png", Digit, d});
        }
        out.push_back({"Sprites/Digits/digit_recovery.png", Digit, 10});
        // The fourth value is the nine-slice border and has to agree with what the painter drew.
        // Entries that omit it get 0 and are drawn whole.
        out.push_back({"Sprites/UI/panel.png", Panel, 1, 12});
        // Variant 0 is the light panel and 1 the dark one, so the numbers don't follow the order
        // of these lines.
        out.push_back({"Sprites/UI/panel_light.png", Panel, 0, 12});
        out.push_back({"Sprites/UI/panel_warning.png", Panel, 2, 12});
        out.push_back({"Sprites/UI/button.png", Button, 0, 16});
        out.push_back({"Sprites/UI/button_pressed.png", Button, 1, 16});
        out.push_back({"Sprites/UI/touch_left.png", TouchArea, 0});
        out.push_back({"Sprites/UI/touch_right.png", TouchArea, 1});
        out.push_back({"Sprites/UI/touch_down.png", TouchArea, 2});
        // The slice of 32 contains the flash's corner radius of 28. The other touch pictures carry
        // arrows and are drawn whole.
        out.push_back({"Sprites/UI/touch_flash.png", TouchArea, 3, 32});
        out.push_back({"Sprites/UI/bar_frame.png", Bar, 0});
        out.push_back({"Sprites/UI/bar_fill.png", Bar, 1});
        out.push_back({"Sprites/UI/white.png", Plain, 0});
        out.push_back({"Sprites/UI/cursor.png", Cursor, 0});
        return out;
    }();
    return entries;
}

}  // namespace voxgen
