/*
 * Builds voxel models of buildings and dungeon entrances on a common 26 x 26 base. A recipe
 * creates its own model, covers layer 0 with ground, stacks solids from there and then adds doors,
 * windows and other details. Later writes replace earlier ones, so the order of calls within a
 * recipe decides what is visible. Fronts face +y, which is where doors and signs go. The RECIPES
 * table ties names to these functions, and both public methods read it.
 */
#include "BuildingRecipes.h"

#include <array>
#include <cmath>

#include "NamedRecipe.h"
#include "Noise.h"
#include "Shapes.h"

namespace voxgen {

namespace {

constexpr int W = 26;
// 13.0 is the boundary between voxels 12 and 13, since W is even. Code that measures from it by
// hand adds 0.5 to a voxel index to get the voxel's centre.
constexpr float MID = W / 2.0f;
const Rgb DOOR = Rgb::Hex(0x1A1418);
const Rgb GRASS = Rgb::Hex(0x5AA840);

void Ground(VoxModel& m, Rgb colour) {
    for (int y = 0; y < W; ++y) {
        for (int x = 0; x < W; ++x) {
            m.Set(x, y, 0, colour.Shade(0.9f + Noise::At(x, y, 0, 5) * 0.2f));
        }
    }
}

// A block of masonry with mortar lines.
void Masonry(VoxModel& m, int x0, int y0, int z0, int x1, int y1, int z1, Rgb stone) {
    for (int z = z0; z <= z1; ++z) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Every third layer from z0 is a full mortar line, and vertical joints shift by
                // two voxels with each course. In the first course they fall where (x + y) % 6 is
                // 0, in the next where x + y is 4, 10 and so on. Using x + y carries the pattern
                // round corners.
                const bool mortar = (z - z0) % 3 == 0 || ((x + y + ((z - z0) / 3) * 2) % 6 == 0);
                m.Set(x,
                      y,
                      z,
                      mortar ? stone.Shade(0.75f)
                             : stone.Shade(0.92f + Noise::At(x, y, z, 2) * 0.16f));
            }
        }
    }
}

// An arched doorway cut into the +y face.
void Door(VoxModel& m, int cx, int y, int width, int height, int depth) {
    // Paints dark voxels from y inwards instead of clearing any. The arch starts above height -
    // width / 2: for width 6 and height 10, rows up to z 8 are six wide, z 9 is four wide, and z
    // 10 fails the circle test altogether, so the opening peaks one below height.
    for (int z = 1; z <= height; ++z) {
        for (int x = cx - width / 2; x < cx - width / 2 + width; ++x) {
            const float dx = x + 0.5f - cx;
            if (z > height - width / 2 &&
                dx * dx + (z - (height - width / 2)) * (z - (height - width / 2)) * 1.0f >
                    (width / 2.0f) * (width / 2.0f)) {
                continue;
            }
            for (int d = 0; d < depth; ++d) {
                m.Set(x, y - d, z, DOOR);
            }
        }
    }
}

// Panes are two wide, three tall and one voxel deep, so y must be the wall's outermost layer and
// the wall must already stand. x1 limits where a pane may start: 10 to 15 with step 4 gives panes
// at 10-11 and 14-15.
void Windows(VoxModel& m, int y, int z, int x0, int x1, int step, Rgb glass) {
    for (int x = x0; x <= x1; x += step) {
        m.FillBox(x, y, z, x + 1, y, z + 2, glass);
    }
}

VoxModel Castle() {
    VoxModel m(W, W, 44);
    const Rgb stone = Rgb::Hex(0xC8C4BC);
    const Rgb roof = Rgb::Hex(0x3050B0);
    Ground(m, GRASS);
    Masonry(m, 4, 6, 1, 21, 21, 18, stone);
    // Battlements two voxels high on the front and back edges, with a tooth on every other x.
    for (int x = 4; x <= 21; x += 2) {
        m.FillBox(x, 6, 19, x, 6, 20, stone);
        m.FillBox(x, 21, 19, x, 21, 20, stone);
    }
    Masonry(m, 9, 10, 19, 16, 17, 28, stone);
    Shapes::Cone(m, 12.5f, 13.5f, 29, 38, 5.5f, 0.5f, roof);
    // Corner towers end at z 24, six layers above the hall, and their roofs start wider (4.0) than
    // the shafts (3.2) to form eaves.
    for (const float cx : {4.5f, 21.5f}) {
        for (const float cy : {6.5f, 21.5f}) {
            Shapes::Cylinder(m, cx, cy, 1, 24, 3.2f, stone.Shade(1.05f));
            Shapes::Cone(m, cx, cy, 25, 32, 4.0f, 0.5f, Rgb::Hex(0xC83030));
        }
    }
    // The pole starts right above the roof's last layer, 38, and ends at 43, the top of the
    // 44-layer model. A taller roof needs a taller model too.
    m.FillBox(12, 13, 39, 12, 13, 43, Rgb::Hex(0x6A4A2A));
    m.FillBox(13, 13, 41, 15, 13, 43, Rgb::Hex(0xE8C040));
    Door(m, 13, 21, 6, 10, 2);
    Windows(m, 17, 23, 10, 15, 4, Rgb::Hex(0xF0D870));
    return m;
}

VoxModel Blacksmith() {
    VoxModel m(W, W, 36);
    const Rgb wall = Rgb::Hex(0xE8DCC0);
    const Rgb beam = Rgb::Hex(0x6A4428);
    const Rgb roof = Rgb::Hex(0x8A3A28);
    Ground(m, Rgb::Hex(0x9A8A6A));
    m.FillBox(4, 6, 1, 21, 20, 14, wall);
    // The beams are slabs through the whole depth of the solid house. The inner ones show as posts
    // on the front and back, while those at x 4 and 21 cover the entire end walls.
    for (int x : {4, 12, 13, 21}) {
        m.FillBox(x, 6, 1, x, 20, 14, beam);
    }
    m.FillBox(4, 6, 8, 21, 20, 8, beam);
    // The roof loses one voxel at front and back per layer: y 5 to 21 at z 15, down to the single
    // row y 13 at z 23. It overhangs the walls by one voxel, and alternating shades suggest rows
    // of tiles.
    for (int z = 15; z <= 24; ++z) {
        const int inset = z - 15;
        m.FillBox(3, 5 + inset, z, 22, 21 - inset, z, roof.Shade(z % 2 ? 1.0f : 0.85f));
    }
    // Drawn after the roof, so the chimney's stone replaces the roof where it passes through.
    Masonry(m, 17, 10, 15, 19, 12, 29, Rgb::Hex(0x8A8680));
    for (int i = 0; i < 3; ++i) {
        Shapes::Sphere(
            m, 18.5f + i * 0.8f, 11.5f, 31.0f + i * 2.0f, 1.5f + i * 0.3f, Rgb::Hex(0xD8D8D8));
    }
    Door(m, 9, 20, 4, 9, 1);
    Windows(m, 20, 9, 15, 18, 3, Rgb::Hex(0xF0A030));
    // The sign: an anvil over the door.
    m.FillBox(7, 21, 12, 11, 21, 13, Rgb::Hex(0x50545C));
    // A shorter row under the wider bar gives the anvil its outline. The sign is at y 21, one
    // voxel in front of the wall.
    m.FillBox(8, 21, 11, 10, 21, 11, Rgb::Hex(0x50545C));
    return m;
}

VoxModel Tutorial() {
    // A small training hut with a signpost.
    VoxModel m(W, W, 26);
    Ground(m, GRASS);
    m.FillBox(7, 9, 1, 18, 18, 10, Rgb::Hex(0xC89860));
    // The same stepped gable as the blacksmith's, closing to y 13 and 14 at z 16.
    for (int z = 11; z <= 17; ++z) {
        const int inset = z - 11;
        m.FillBox(
            6, 8 + inset, z, 19, 19 - inset, z, Rgb::Hex(0x50A040).Shade(z % 2 ? 1.0f : 0.85f));
    }
    Door(m, 12, 18, 4, 7, 1);
    m.FillBox(21, 21, 1, 21, 21, 9, Rgb::Hex(0x7A4A22));
    // The board lies in the same y plane as the post and replaces its upper part, so the post
    // shows only up to z 5.
    m.FillBox(19, 21, 6, 24, 21, 9, Rgb::Hex(0xE8D8A8));
    m.FillBox(20, 21, 7, 23, 21, 7, Rgb::Hex(0x303030));
    return m;
}

VoxModel Plain() {
    // Ruined stone gateway over stairs leading down.
    VoxModel m(W, W, 28);
    const Rgb stone = Rgb::Hex(0xA8A298);
    Ground(m, GRASS);
    Masonry(m, 5, 10, 1, 8, 16, 20, stone);
    Masonry(m, 17, 10, 1, 20, 16, 17, stone);
    Masonry(m, 5, 10, 21, 20, 16, 24, stone);
    // Breaks off the upper right corner of the lintel, so it must follow the Masonry call that
    // fills it. The right pillar ends at z 17, three layers below the lintel, which adds to the
    // ruin.
    m.ClearBox(19, 10, 22, 20, 16, 24);
    m.FillBox(9, 11, 0, 16, 15, 0, DOOR);
    // The steps are flat strips in layer 0; depth is suggested by shade alone, from 1.0 at y 16 to
    // 0.7 at y 19.
    for (int s = 0; s < 4; ++s) {
        m.FillBox(9, 16 + s, 0, 16, 16 + s, 0, stone.Shade(1.0f - s * 0.1f));
    }
    m.FillBox(9, 10, 1, 16, 10, 20, DOOR);
    return m;
}

VoxModel Forest() {
    // A great tree with a door in its trunk.
    VoxModel m(W, W, 44);
    Ground(m, Rgb::Hex(0x3E7A34));
    const Rgb bark = Rgb::Hex(0x7A5030);
    Shapes::Cone(m, MID, MID, 1, 22, 7.0f, 4.5f, bark);
    // Each row is x, y, z and radius of a ball of leaves. Naming the array type in the first row
    // fixes the element type for the other braces.
    for (const auto& leaf : {std::array<float, 4>{13, 13, 30, 10},
                             {7, 12, 26, 6},
                             {19, 14, 27, 6.5f},
                             {13, 9, 36, 6},
                             {14, 17, 34, 6}}) {
        Shapes::Sphere(m, leaf[0], leaf[1], leaf[2], leaf[3], Rgb::Hex(0x3A8A30));
    }
    // Picks 40 columns by noise and lightens the highest filled voxel in each, as if lit from
    // above. The scan stops at z 19, so columns without leaves leave the ground unchanged.
    for (int i = 0; i < 40; ++i) {
        const int x = static_cast<int>(Noise::At(i, 0, 0, 3) * W);
        const int y = static_cast<int>(Noise::At(i, 1, 0, 3) * W);
        for (int z = 43; z > 18; --z) {
            if (m.Filled(x, y, z)) {
                m.Set(x, y, z, Rgb::Hex(0x60B048));
                break;
            }
        }
    }
    Door(m, 13, 19, 4, 9, 3);
    // The knob sits one voxel in front of the door, whose outer face is at y 19, at its right-hand
    // edge.
    m.Set(14, 20, 5, Rgb::Hex(0xE8C040));
    return m;
}

VoxModel Cave() {
    VoxModel m(W, W, 24);
    const Rgb rock = Rgb::Hex(0x6A6660);
    Ground(m, Rgb::Hex(0x7A7060));
    Shapes::Sphere(m, MID, MID, 2.0f, 12.0f, rock);
    Shapes::Sphere(m, 8.0f, 10.0f, 8.0f, 6.0f, rock.Shade(1.1f));
    Shapes::Sphere(m, 18.0f, 11.0f, 10.0f, 6.5f, rock.Shade(0.9f));
    for (int z = 1; z < 24; ++z) {
        for (int y = 0; y < W; ++y) {
            for (int x = 0; x < W; ++x) {
                // Testing Filled first means the specks recolour rock and add no voxels in the
                // air. This pass comes before the mouth is painted, or specks would show in the
                // dark.
                if (m.Filled(x, y, z) && Noise::At(x, y, z, 8) > 0.85f) {
                    m.Set(x, y, z, rock.Shade(0.7f));
                }
            }
        }
    }
    for (int z = 1; z <= 9; ++z) {
        for (int x = 9; x <= 16; ++x) {
            const float dx = x + 0.5f - MID;
            // Half an ellipse, 4 voxels to either side and 9 high, measured from z 1. At z 1 all
            // eight columns pass; at z 9 only x 11 to 14 do. Recolouring just filled voxels makes
            // the mouth follow the curved rock.
            if (dx * dx / 16.0f + (z - 1) * (z - 1) / 81.0f <= 1.0f) {
                for (int y = 12; y < W; ++y) {
                    if (m.Filled(x, y, z)) {
                        m.Set(x, y, z, DOOR);
                    }
                }
            }
        }
    }
    return m;
}

VoxModel Waterway() {
    // A tiled well-house over water.
    VoxModel m(W, W, 30);
    const Rgb tile = Rgb::Hex(0x3C78C0);
    Ground(m, Rgb::Hex(0x5A98D8));
    Shapes::Ring(m, MID, MID, 1, 6, 7.0f, 10.0f, tile);
    Shapes::Cylinder(m, MID, MID, 1, 5, 7.0f, Rgb::Hex(0x1C4C90));
    // Repaints the top layer of the water, so it must follow the darker cylinder. The surface lies
    // one layer below the rim of the ring.
    Shapes::Cylinder(m, MID, MID, 5, 5, 7.0f, Rgb::Hex(0x60B8F8));
    // The angles are in radians, roughly the four diagonals. A radius of 8.5 is midway between the
    // ring's 7 and 10, so the columns stand on it and meet the roof at z 21.
    for (const float a : {0.8f, 2.35f, 3.9f, 5.5f}) {
        const float cx = MID + std::cos(a) * 8.5f, cy = MID + std::sin(a) * 8.5f;
        Shapes::Cylinder(m, cx, cy, 7, 20, 1.3f, Rgb::Hex(0xE8E8F0));
    }
    Shapes::Cone(m, MID, MID, 21, 28, 12.0f, 1.0f, Rgb::Hex(0x2858A8));
    Shapes::Cylinder(m, MID, MID, 7, 7, 2.0f, Rgb::Hex(0x9CD8FF));
    return m;
}

VoxModel Temple() {
    VoxModel m(W, W, 32);
    const Rgb marble = Rgb::Hex(0xF2F0EA);
    const Rgb gold = Rgb::Hex(0xE0B040);
    Ground(m, Rgb::Hex(0xD8D4CC));
    m.FillBox(2, 4, 1, 23, 22, 2, marble.Shade(0.92f));
    m.FillBox(3, 5, 3, 22, 21, 3, marble);
    for (int x = 4; x <= 20; x += 4) {
        for (const int y : {6, 19}) {
            Shapes::Cylinder(m, x + 1.0f, y + 1.0f, 4, 19, 1.2f, marble);
        }
    }
    m.FillBox(3, 5, 20, 22, 21, 21, gold);
    // The pediment narrows by two voxels per side and layer, from x 3 to 22 at z 22 to x 11 to 14
    // at z 26. Its depth stays constant, so the triangle faces the front.
    for (int z = 22; z <= 28; ++z) {
        const int inset = (z - 22) * 2;
        if (13 - inset / 2 < 3) {
            break;
        }
        m.FillBox(3 + inset, 5, z, 22 - inset, 21, z, z == 22 ? marble : marble.Shade(0.96f));
    }
    m.FillBox(12, 21, 24, 13, 21, 25, gold);
    // Door sets voxels whether or not a wall is there, so here it makes a dark panel two deep
    // behind the front columns.
    Door(m, 13, 18, 4, 10, 2);
    return m;
}

VoxModel Volcano() {
    VoxModel m(W, W, 32);
    const Rgb basalt = Rgb::Hex(0x3A3232);
    Ground(m, Rgb::Hex(0x4A3A34));
    Shapes::Cone(m, MID, MID, 1, 26, 12.5f, 4.0f, basalt);
    // Lava fills the core of the crater inside the cone's final radius of 4, leaving a thin basalt
    // rim. The brighter disc then replaces the middle of its top layer.
    Shapes::Cylinder(m, MID, MID, 22, 26, 3.0f, Rgb::Hex(0xF06018));
    Shapes::Cylinder(m, MID, MID, 26, 26, 2.0f, Rgb::Hex(0xFFB040));
    for (int i = 0; i < 3; ++i) {
        Shapes::Sphere(m, MID + i - 1.0f, MID, 28.5f + i, 1.3f, Rgb::Hex(0x5A5050));
    }
    // Lava runs down the front.
    for (int z = 4; z <= 24; ++z) {
        // The sine winds the stream between x 12 and 14; at z 4 it gives 13 + 1. Scanning inwards
        // from the front and stopping at the first filled voxel keeps the lava on the surface of
        // the slope, so the cone must exist first.
        const int x = 13 + static_cast<int>(std::sin(z * 0.5f) * 1.5f);
        for (int y = W - 1; y >= 0; --y) {
            if (m.Filled(x, y, z)) {
                m.Set(x, y, z, Rgb::Hex(0xF07020));
                break;
            }
        }
    }
    Door(m, 8, 19, 4, 7, 3);
    return m;
}

VoxModel LuciferPalace() {
    VoxModel m(W, W, 48);
    const Rgb wall = Rgb::Hex(0x3A2050);
    const Rgb red = Rgb::Hex(0xD01830);
    Ground(m, Rgb::Hex(0x201428));
    Masonry(m, 5, 6, 1, 20, 20, 20, wall);
    Masonry(m, 9, 9, 21, 16, 16, 32, wall.Shade(1.1f));
    Shapes::Cone(m, 12.5f, 12.5f, 33, 46, 4.0f, 0.4f, Rgb::Hex(0x201428));
    for (const float cx : {5.5f, 20.5f}) {
        for (const float cy : {6.5f, 20.5f}) {
            Shapes::Cylinder(m, cx, cy, 1, 26, 2.4f, wall.Shade(0.85f));
            Shapes::Cone(m, cx, cy, 27, 38, 2.6f, 0.3f, Rgb::Hex(0x201428));
        }
    }
    // The two rows lie on different fronts: y 20 is the face of the hall, y 16 that of the tower
    // set back above it.
    Windows(m, 20, 12, 8, 17, 4, red);
    Windows(m, 16, 25, 10, 15, 4, red);
    Door(m, 13, 20, 6, 11, 2);
    m.Set(12, 20, 14, red);
    m.Set(13, 20, 14, red);
    return m;
}

VoxModel Endless() {
    // A black obelisk around a swirling portal that has no bottom.
    VoxModel m(W, W, 44);
    Ground(m, Rgb::Hex(0x30303A));
    const Rgb stone = Rgb::Hex(0x28242E);
    m.FillBox(6, 10, 1, 19, 16, 30, stone);
    Shapes::Cone(m, 12.5f, 13.0f, 31, 42, 6.0f, 0.5f, stone);
    for (int z = 4; z <= 24; ++z) {
        for (int x = 8; x <= 17; ++x) {
            const float dx = x + 0.5f - 13.0f, dz = z - 14.0f;
            const float r = std::sqrt(dx * dx + dz * dz);
            if (r <= 5.5f) {
                // Taking the angle modulo a quarter turn gives four arms, and adding r * 0.9 bends
                // them into a spiral. The full turn added keeps the value positive, because fmod
                // would return a negative result for a negative angle and join it to the bright
                // arm.
                const float swirl = std::fmod(std::atan2(dz, dx) + r * 0.9f + 6.2832f, 1.5708f);
                m.Set(x, 16, z, swirl < 0.6f ? Rgb::Hex(0xC060F0) : Rgb::Hex(0x401868));
                m.Set(x, 15, z, Rgb::Hex(0x100818));
            }
        }
    }
    // Seven pairs of glowing marks, z 2 to 26, stand one voxel out from the slab along its two
    // edges.
    for (int z = 2; z <= 28; z += 4) {
        m.Set(6, 17, z, Rgb::Hex(0x8040C0));
        m.Set(19, 17, z, Rgb::Hex(0x8040C0));
    }
    return m;
}

// In ring order.
constexpr NamedRecipe RECIPES[] = {{"castle", Castle},
                              {"blacksmith", Blacksmith},
                              {"tutorial", Tutorial},
                              {"plain", Plain},
                              {"forest", Forest},
                              {"cave", Cave},
                              {"waterway", Waterway},
                              {"temple", Temple},
                              {"volcano", Volcano},
                              {"lucifer_palace", LuciferPalace},
                              {"endless", Endless}};

}  // namespace

// The list is made once, on the first call, and follows the order of the table, so moving a row in
// RECIPES also moves the name here.
const std::vector<std::string>& BuildingRecipes::Names() {
    static const std::vector<std::string> names = NamedRecipe::NamesOf(RECIPES);
    return names;
}

VoxModel BuildingRecipes::Build(const std::string& name) {
    return NamedRecipe::Build(RECIPES, name, "building");
}

}  // namespace voxgen
