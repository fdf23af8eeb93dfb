/*
 * Builds the small voxel models of things that lie on the floor. Each recipe is a function without
 * parameters that creates its own model, draws into it and returns it by value; the table near the
 * end pairs these functions with names, and both public methods work from that table. Later
 * drawing covers earlier drawing, so the order of calls inside a recipe matters. The gold shades
 * are shared by several recipes, so changing one shifts them all.
 */
#include "TrapRecipes.h"

#include <cmath>

#include "ColourKey.h"
#include "Extruder.h"
#include "NamedRecipe.h"
#include "Shapes.h"

namespace voxgen {

namespace {

const Rgb GOLD = Rgb::Hex(0xF0C030);
const Rgb GOLD_DARK = Rgb::Hex(0xB08018);
const Rgb GOLD_LIGHT = Rgb::Hex(0xFFF0A0);

// A coin standing on its rim, its face towards y.
void Coin(VoxModel& m, float cx, float cy, int z0) {
    // The disc is measured from 3.5, the middle of cells 0 to 7. Cell (0, 0) has d2 = 24.5 and is
    // skipped, (0, 2) has 14.5 and becomes rim, (1, 2) has 8.5 and is face.
    for (int z = 0; z < 8; ++z) {
        for (int x = 0; x < 8; ++x) {
            const float dx = x - 3.5f, dz = z - 3.5f;
            const float d2 = dx * dx + dz * dz;
            if (d2 > 16.0f) {
                continue;
            }
            const bool rim = d2 > 9.0f;
            const bool mark = (x == 3 || x == 4) && z >= 2 && z <= 5;
            for (int y = 0; y < 2; ++y) {
                m.Set(static_cast<int>(cx) - 4 + x,
                      static_cast<int>(cy) + y,
                      z0 + z,
                      rim ? GOLD_DARK : (mark ? GOLD_LIGHT : GOLD));
            }
        }
    }
}

VoxModel Coins() {
    VoxModel m(12, 12, 8);
    // Each row is cell x, cell y and number of coins. A coin takes two layers, dark below and
    // bright above, so the stack of 4 uses z 0 to 7 and fills the height of 8; a taller stack
    // would be cut off.
    const int stacks[][3] = {{3, 3, 4}, {8, 4, 3}, {5, 8, 2}, {9, 9, 1}};
    for (const auto& s : stacks) {
        for (int level = 0; level < s[2]; ++level) {
            Shapes::Cylinder(m, s[0] + 0.5f, s[1] + 0.5f, level * 2, level * 2, 2.6f, GOLD_DARK);
            Shapes::Cylinder(m, s[0] + 0.5f, s[1] + 0.5f, level * 2 + 1, level * 2 + 1, 2.6f, GOLD);
        }
    }
    // A glint on the top layer of the tallest stack, the one with 4 coins.
    m.Set(4, 3, 8 - 1, GOLD_LIGHT);
    return m;
}

VoxModel Meat() {
    VoxModel m(16, 8, 9);
    const Rgb meat = Rgb::Hex(0xB0502C);
    const Rgb crust = Rgb::Hex(0x7A3418);
    const Rgb bone = Rgb::Hex(0xF4EEDC);
    Shapes::CylinderX(m, 1, 15, 4.0f, 4.0f, 1.2f, bone);
    for (int x = 4; x <= 11; ++x) {
        // The radius shrinks away from the middle: about 3.48 at x = 7 but 2.73 at x = 4. The
        // slices at x = 6 and 9 get the crust colour.
        const float r = 3.6f - std::abs(x - 7.5f) * 0.25f;
        Shapes::CylinderX(m, x, x, 4.0f, 4.2f, r, (x % 3 == 0) ? crust : meat);
    }
    Shapes::Sphere(m, 1.5f, 3.5f, 4.5f, 1.6f, bone);
    Shapes::Sphere(m, 1.5f, 4.5f, 3.5f, 1.6f, bone);
    Shapes::Sphere(m, 14.5f, 3.5f, 4.5f, 1.6f, bone);
    Shapes::Sphere(m, 14.5f, 4.5f, 3.5f, 1.6f, bone);
    return m;
}

VoxModel Cake() {
    // A wedge of strawberry shortcake.
    VoxModel m(12, 12, 11);
    const Rgb sponge = Rgb::Hex(0xF8D890);
    const Rgb cream = Rgb::Hex(0xFFFAF0);
    const Rgb berry = Rgb::Hex(0xE02838);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Row y keeps x from 0 to y + 1, so row 0 has two cells and row 10 has all twelve,
            // which gives the slanted side.
            if (x > y + 1 && x < 12 && y < 11) {
                continue;  // the wedge's cut side
            }
            for (int z = 0; z < 8; ++z) {
                // Cream lies at z = 3, 6 and 7, with sponge in the other five layers.
                const bool creamLayer = z == 3 || z >= 6;
                m.Set(x, y, z, creamLayer ? cream : sponge);
            }
        }
    }
    Shapes::Sphere(m, 2.5f, 8.5f, 8.5f, 1.8f, berry);
    m.Set(2, 8, 10, Rgb::Hex(0x40A030));
    return m;
}

VoxModel Weapon() {
    // A sword planted in the ground, shining.
    const ColourKey key{{'M', Rgb::Hex(0xD8DCE4)},
                        {'W', Rgb::Hex(0xFFFFFF)},
                        {'G', GOLD},
                        {'H', Rgb::Hex(0x7A4A22)},
                        {'B', Rgb::Hex(0x8A6A44)},
                        {'Y', GOLD_LIGHT}};
    const Picture sword = {
        "Y...H...Y",
        "....H....",
        "...GGG...",
        ".GGGMGGG.",
        "...WMM...",
        "...WMM...",
        "...WMM...",
        "...WMM...",
        "Y..WMM..Y",
        "...WMM...",
        "..BBBBB..",
        ".BBBBBBB.",
    };
    // Each letter used in the picture needs an entry in the key above; the last argument makes the
    // sword 3 deep, against 5 for the breastplate.
    return Extruder::Extrude(sword, key, 3);
}

VoxModel Armor() {
    // A breastplate on a little stand.
    const ColourKey key{{'P', Rgb::Hex(0xA8B0C0)},
                        {'p', Rgb::Hex(0x707888)},
                        {'W', Rgb::Hex(0xF0F4F8)},
                        {'G', GOLD},
                        {'t', Rgb::Hex(0x7A4A22)}};
    const Picture plate = {
        "..PPP.PPP..",
        ".PWPPGPPpP.",
        "PPWPPGPPPpP",
        "PPWPPGPPPpP",
        ".PPPPGPPpP.",
        "..PPPGPPp..",
        "..pPPPPpp..",
        "....ttt....",
        ".....t.....",
        "...ttttt...",
    };
    return Extruder::Extrude(plate, key, 5);
}

VoxModel Ring() {
    VoxModel m(10, 10, 10);
    Shapes::Ring(m, 5.0f, 5.0f, 0, 1, 2.6f, 4.4f, GOLD);
    Shapes::Sphere(m, 5.0f, 1.5f, 2.5f, 1.7f, Rgb::Hex(0x40C0F0));
    m.Set(5, 1, 3, Rgb::Hex(0xE8FCFF));
    return m;
}

VoxModel Item() {
    // A tied cloth bag.
    VoxModel m(10, 10, 12);
    const Rgb cloth = Rgb::Hex(0xC89858);
    Shapes::Sphere(m, 5.0f, 5.0f, 4.0f, 4.2f, cloth);
    Shapes::Cylinder(m, 5.0f, 5.0f, 7, 8, 1.6f, Rgb::Hex(0xA02828));
    Shapes::Cone(m, 5.0f, 5.0f, 9, 11, 1.5f, 2.8f, cloth.Shade(0.85f));
    // The sphere reaches below the floor, so its lowest layer is wiped and redrawn as a flat disc
    // to stand on. Clearing after the disc would remove the base.
    m.ClearBox(0, 0, 0, 9, 9, 0);
    Shapes::Cylinder(m, 5.0f, 5.0f, 0, 0, 3.0f, cloth.Shade(0.8f));
    m.Set(3, 1, 4, Rgb::Hex(0xF0E0B0));
    return m;
}

VoxModel Pebble() {
    VoxModel m(6, 6, 3);
    // The centre sits at z = 0.5, so the lower part of the sphere falls outside the box and a low
    // dome remains.
    Shapes::Sphere(m, 3.0f, 3.0f, 0.5f, 2.5f, Rgb::Hex(0x8A8680));
    return m;
}

VoxModel SingleCoin() {
    // The box fits the coin exactly: x runs from 4 - 4 + 0 to 4 - 4 + 7, y from 0 to 1 and z from
    // 0 to 7.
    VoxModel m(8, 2, 8);
    Coin(m, 4.0f, 0.0f, 0);
    return m;
}

// "zero" is what an unknown kind shows: a pebble.
constexpr NamedRecipe RECIPES[] = {{"zero", Pebble},
                              {"coin", SingleCoin},
                              {"coins", Coins},
                              {"meat", Meat},
                              {"cake", Cake},
                              {"weapon", Weapon},
                              {"armor", Armor},
                              {"ring", Ring},
                              {"item", Item}};

}  // namespace

const std::vector<std::string>& TrapRecipes::Names() {
    // Built from the table on the first call and kept for the whole run, so the returned reference
    // stays valid.
    static const std::vector<std::string> names = NamedRecipe::NamesOf(RECIPES);
    return names;
}

VoxModel TrapRecipes::Build(const std::string& name) {
    return NamedRecipe::Build(RECIPES, name, "floor object");
}

}  // namespace voxgen
