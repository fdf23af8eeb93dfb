/*
 * Builds voxel models for dungeon floor cells and for the blocks of the castle and blacksmith
 * rooms. Floor cells go through Build, which picks a model height for the kind, lays a solid cube
 * in the look's colours and then lets one helper carve, repaint or build on top of it. Town blocks
 * go through BuildTown, which selects a branch by name and stacks boxes over the same cube. The
 * cube has to come first, because the later steps overwrite or clear its voxels. FloorEntries and
 * TownNames list what can be built, and their order and spelling must agree with the enums and
 * branches used here.
 */
#include "BlockRecipes.h"

#include <cmath>
#include <iterator>
#include <stdexcept>

#include "BlockPainter.h"
#include "Noise.h"

namespace voxgen {

namespace {

using Look = BlockRecipes::Look;
using Kind = BlockRecipes::Kind;
constexpr int S = BlockRecipes::SIDE;
// The highest layer of the cube and the one walked on. Anything standing on the cell therefore
// starts at z = S, one layer higher.
constexpr int TOP = S - 1;

// Indexed by the numeric value of Look in FloorEntries, so the order must match the enum: index 4
// is "temple" and Look::Temple.
constexpr const char* LOOK_NAMES[] = {
    "plain", "forest", "cave", "waterway", "temple", "volcano", "lucifer"};
// Indexed by the numeric value of Kind in the same way. A suffix inserted in the middle without
// the matching enum change would pair names with the wrong shapes.
constexpr const char* KIND_SUFFIXES[] = {"_block",
                                         "_stairs",
                                         "_poison",
                                         "_wilderness",
                                         "_wallfull",
                                         "_wallhalf",
                                         "_wallthrough",
                                         "_walledge",
                                         "_wallhalfthrough"};

bool OnRim(int x, int y) {
    return x == 0 || y == 0 || x == S - 1 || y == S - 1;
}
// Gives the horizontal coordinate along the face a rim voxel lies on. Corners count as part of the
// x faces, so (19, 0) yields y = 0, not x = 19.
int AlongFace(int x, int y) {
    return (x == 0 || x == S - 1) ? y : x;
}

// The solid cell: walking surface on top, the look's sides around it.
void FillCube(VoxModel& m, const BlockPainter& paint) {
    for (int z = 0; z <= TOP; ++z) {
        for (int y = 0; y < S; ++y) {
            for (int x = 0; x < S; ++x) {
                if (z == TOP) {
                    m.Set(x, y, z, paint.Top(x, y));
                } else if (OnRim(x, y)) {
                    m.Set(x, y, z, paint.Side(AlongFace(x, y), z, TOP));
                } else {
                    m.Set(x, y, z, paint.Inner());
                }
            }
        }
    }
}

// Fills both zFrom and zTo, with the cap colour on the zTo layer; equal bounds would give a cap
// alone. Wall receives the absolute z of the model, not the height above zFrom.
void FillWall(VoxModel& m, const BlockPainter& paint, int zFrom, int zTo) {
    for (int z = zFrom; z <= zTo; ++z) {
        for (int y = 0; y < S; ++y) {
            for (int x = 0; x < S; ++x) {
                if (z == zTo) {
                    m.Set(x, y, z, paint.WallCap(x, y));
                } else if (OnRim(x, y)) {
                    m.Set(x, y, z, paint.Wall(AlongFace(x, y), z));
                } else {
                    m.Set(x, y, z, paint.Inner());
                }
            }
        }
    }
}

// A flight of steps cut into the cell, going down towards -x from its
// entrance at the +x edge into darkness.
void CarveStairs(VoxModel& m, const BlockPainter& paint) {
    // The shaft covers x 3 to 16 and y 4 to 15, and its rim is painted one voxel outside that, at
    // x 2 and 17 and y 3 and 16. A larger shaft must still leave room for this rim inside the
    // 20-voxel cell.
    constexpr int X0 = 3, X1 = 16, Y0 = 4, Y1 = 15;
    const Rgb rim = paint.WallCap(0, 0).Shade(0.8f);
    for (int y = Y0 - 1; y <= Y1 + 1; ++y) {
        m.Set(X0 - 1, y, TOP, rim);
        m.Set(X1 + 1, y, TOP, rim);
    }
    for (int x = X0 - 1; x <= X1 + 1; ++x) {
        m.Set(x, Y0 - 1, TOP, rim);
        m.Set(x, Y1 + 1, TOP, rim);
    }
    for (int x = X0; x <= X1; ++x) {
        const int step = (X1 - x) / 2;
        // Each step is two voxels deep and two lower than the one before. At x = 16, step is 0 and
        // the tread lies at z 17 in full light; at x = 5, step is 5, the tread lies at z 7 and
        // light is 0.5.
        const int stepTop = TOP - 2 - 2 * step;
        const float light = 1.0f - 0.1f * step;
        for (int y = Y0; y <= Y1; ++y) {
            // Starting at 1 leaves the cube's bottom layer in place as the floor of the shaft.
            for (int z = 1; z <= TOP; ++z) {
                if (z > stepTop) {
                    m.Clear(x, y, z);
                } else if (z == stepTop) {
                    m.Set(x, y, z, paint.WallCap(x, y).Shade(light));
                } else if (z > stepTop - 2) {
                    // This case matches one voxel, z == stepTop - 1. With a drop of two per step,
                    // the tread and this voxel are all that shows of a step's side above the next
                    // tread.
                    m.Set(x, y, z, paint.Wall(x, z).Shade(light * 0.75f));
                } else {
                    m.Set(x, y, z, paint.Hole());
                }
            }
        }
    }
    // The last steps end over a black drop.
    for (int y = Y0; y <= Y1; ++y) {
        // Must run after the step loop, which has just filled these two columns up to z 5.
        // Clearing them down to z 1 and painting layer 0 with the hole colour makes the drop.
        for (int z = 1; z <= TOP; ++z) {
            m.Clear(X0, y, z);
            m.Clear(X0 + 1, y, z);
        }
        m.Set(X0, y, 0, paint.Hole());
        m.Set(X0 + 1, y, 0, paint.Hole());
    }
}

// A bubbling pool of venom over the surface.
void PaintPoison(VoxModel& m) {
    const Rgb venom = Rgb::Hex(0x9A3CC8);
    const Rgb venomDark = Rgb::Hex(0x5A1C80);
    const Rgb slime = Rgb::Hex(0x7CE040);
    // The loops skip the outermost ring, so the pool leaves a border of the look's own surface.
    for (int y = 1; y < S - 1; ++y) {
        for (int x = 1; x < S - 1; ++x) {
            const float dx = x - 9.5f, dy = y - 9.5f;
            // Noise is added to the distance from the cell's centre, which makes the pool's
            // outline ragged instead of round. Between 7.5 and 9 the dark shore colour is used;
            // slime specks can appear only further in.
            const float r = std::sqrt(dx * dx + dy * dy) + Noise::At(x, y, 0, 41) * 2.5f;
            if (r < 9.0f) {
                m.Set(x,
                      y,
                      TOP,
                      r > 7.5f ? venomDark : (Noise::At(x, y, 1, 42) > 0.85f ? slime : venom));
            }
        }
    }
    // Each row is x, y and edge length of a cube sitting on the surface. The largest, 3, reaches z
    // 22, which fits the S + 5 layers Build reserves.
    const int bubbles[][3] = {{6, 7, 2}, {12, 11, 3}, {9, 14, 1}, {13, 5, 2}, {5, 12, 1}};
    for (const auto& b : bubbles) {
        const int x = b[0], y = b[1], size = b[2];
        for (int dz = 0; dz < size; ++dz) {
            for (int dy = 0; dy < size; ++dy) {
                for (int dx = 0; dx < size; ++dx) {
                    // The highlight is the x-low strip of the bubble's top layer. A bubble of size
                    // 1 is all highlight, since its single voxel meets both conditions.
                    m.Set(x + dx,
                          y + dy,
                          TOP + 1 + dz,
                          (dz == size - 1 && dx == 0) ? Rgb::Hex(0xE0B0FF) : venom);
                }
            }
        }
    }
}

// Rough ground: cracked earth, loose rocks and thorn scrub that slow a step.
void PaintWilderness(VoxModel& m, const BlockPainter& paint) {
    const Rgb earth = Rgb::Hex(0x8A6A44);
    const Rgb crack = Rgb::Hex(0x3A2818);
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            const float n = Noise::At(x, y, 3, 51);
            // Two sets of slanted lines form the cracks. The first is interrupted where the noise
            // is 0.3 or less, the second is continuous. For example (0, 11) gives 55 % 11 == 0, so
            // it cracks if its noise is high enough.
            const bool isCrack =
                ((x * 3 + y * 5) % 11 == 0 && n > 0.3f) || ((x * 7 - y * 2 + 40) % 13 == 0);
            // Blending in the look's top colour keeps rough ground recognisable as part of its
            // floor.
            m.Set(x,
                  y,
                  TOP,
                  isCrack ? crack : earth.Mix(paint.Top(x, y), 0.35f).Shade(0.85f + n * 0.3f));
        }
    }
    const int rocks[][3] = {{3, 4, 3}, {13, 14, 4}, {15, 5, 2}, {6, 15, 2}};
    for (const auto& r : rocks) {
        for (int dy = 0; dy < r[2]; ++dy) {
            for (int dx = 0; dx < r[2]; ++dx) {
                // The border of a rock is one voxel high and its inside two. A size 3 rock thus
                // has a single raised voxel, size 4 has a 2 x 2 hump, and size 2 is all border and
                // stays flat.
                const int h = (dx == 0 || dy == 0 || dx == r[2] - 1 || dy == r[2] - 1) ? 1 : 2;
                for (int dz = 1; dz <= h; ++dz) {
                    m.Set(
                        r[0] + dx, r[1] + dy, TOP + dz, Rgb::Hex(0x8C8880).Shade(0.8f + 0.1f * dz));
                }
            }
        }
    }
    const int thorns[][2] = {{9, 9}, {4, 11}, {14, 9}, {9, 3}, {11, 16}};
    const Rgb thorn = Rgb::Hex(0x5A3A1C);
    // Branches reach two voxels to both sides in x, one towards -y and two towards +y. A stem must
    // stand at x 2 to 17 and y 1 to 17 for the whole plant to remain over the cell.
    for (const auto& t : thorns) {
        const int x = t[0], y = t[1];
        for (int dz = 1; dz <= 4; ++dz) {
            m.Set(x, y, TOP + dz, thorn);
        }
        m.Set(x - 1, y, TOP + 2, thorn);
        m.Set(x - 2, y, TOP + 3, thorn);
        m.Set(x + 1, y, TOP + 3, thorn);
        m.Set(x + 2, y, TOP + 4, thorn);
        m.Set(x, y - 1, TOP + 3, thorn);
        m.Set(x, y + 1, TOP + 2, thorn);
        m.Set(x, y + 2, TOP + 3, thorn);
    }
}

// Only the frame of a wall: posts, beams and a rail, so what is behind shows.
void FrameWall(VoxModel& m, const BlockPainter& paint, int zFrom, int zTo) {
    for (int z = zFrom; z <= zTo; ++z) {
        for (int y = 0; y < S; ++y) {
            for (int x = 0; x < S; ++x) {
                const bool post = (x < 2 || x >= S - 2) && (y < 2 || y >= S - 2);
                // Beams are the top two layers of the rim plus one rail halfway up. For the range
                // 20 to 39 that Build passes, the rail is at z 29 and the top beam at 38 and 39;
                // apart from the 2 x 2 corner posts, other voxels are left unset.
                const bool beam = (z >= zTo - 1 || z == (zFrom + zTo) / 2) && OnRim(x, y);
                if (post || beam) {
                    m.Set(x,
                          y,
                          z,
                          z >= zTo - 1 ? paint.WallCap(x, y) : paint.Wall(AlongFace(x, y), z));
                }
            }
        }
    }
}

// A low wall seen through: only a kerb in its cap's colour marks where it
// stands, so whatever stands behind shows down to its feet.
void OutlineWall(VoxModel& m, const BlockPainter& paint) {
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            if (OnRim(x, y)) {
                m.Set(x, y, S, paint.WallCap(x, y));
            }
        }
    }
}

void Crenellate(VoxModel& m, const BlockPainter& paint, int z0, int height) {
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            // A chequerboard of 5-voxel squares, kept only on the rim, gives teeth and gaps five
            // wide. Along y = 0 the teeth cover x 0 to 4 and 10 to 14, and the gap at 15 to 19
            // lets the rhythm continue into a neighbouring cell.
            if (((x / 5) + (y / 5)) % 2 == 0 && OnRim(x, y)) {
                for (int z = z0; z < z0 + height; ++z) {
                    m.Set(x, y, z, paint.WallCap(x, y));
                }
            }
        }
    }
}

}  // namespace

// The list is made on the first call and kept for the rest of the program, so the returned
// reference stays valid. Entries run look by look: index 10 is look 1, kind 1, "forest_stairs".
const std::vector<BlockRecipes::Entry>& BlockRecipes::FloorEntries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> out;
        // The bound 7 must grow together with LOOK_NAMES and the Look enum.
        for (int look = 0; look < 7; ++look) {
            for (int kind = 0; kind < static_cast<int>(std::size(KIND_SUFFIXES)); ++kind) {
                out.push_back({std::string(LOOK_NAMES[look]) + KIND_SUFFIXES[kind],
                               static_cast<Look>(look),
                               static_cast<Kind>(kind)});
            }
        }
        return out;
    }();
    return entries;
}

VoxModel BlockRecipes::Build(Look look, Kind kind) {
    const BlockPainter paint(look);
    // The height must cover the tallest voxel the kind's helper sets: thorns reach z 23 of the 25
    // layers in S + 5. See-through walls get the same height as their solid counterparts, although
    // OutlineWall fills just one layer above the cube.
    const int height = kind == Kind::WallFull || kind == Kind::WallThrough       ? 2 * S
                       : kind == Kind::WallHalf || kind == Kind::WallHalfThrough ? S + 8
                       : kind == Kind::WallEdge                                  ? 2 * S + 12
                       : kind == Kind::Poison || kind == Kind::Wilderness        ? S + 5
                                                                                 : S;
    VoxModel m(S, S, height);
    FillCube(m, paint);
    switch (kind) {
        case Kind::Block:
            break;
        case Kind::Stairs:
            CarveStairs(m, paint);
            break;
        case Kind::Poison:
            PaintPoison(m);
            break;
        case Kind::Wilderness:
            PaintWilderness(m, paint);
            break;
        case Kind::WallFull:
        case Kind::WallHalf:
            // Full and half walls differ only in height, so one call serves both: z 20 to 39 or z
            // 20 to 27.
            FillWall(m, paint, S, height - 1);
            break;
        case Kind::WallThrough:
            FrameWall(m, paint, S, height - 1);
            break;
        case Kind::WallHalfThrough:
            OutlineWall(m, paint);
            break;
        case Kind::WallEdge:
            // With a height of 52, the wall and its cap take z 20 to 47 and the teeth z 48 to 51.
            // The two offsets, 5 and 4, must change together to avoid a gap or an overlap.
            FillWall(m, paint, S, height - 5);
            Crenellate(m, paint, height - 4, 4);
            break;
    }
    return m;
}

// A name added here needs a branch in BuildTown, which otherwise throws for it.
const std::vector<std::string>& BlockRecipes::TownNames() {
    static const std::vector<std::string> names = {"castle_carpet",
                                                   "castle_carpet_edge",
                                                   "castle_stairs",
                                                   "castle_upland",
                                                   "castle_chair",
                                                   "blacksmith_block",
                                                   "blacksmith_table"};
    return names;
}

// Matches the name exactly and throws std::runtime_error if no branch takes it. Castle blocks
// stand on a Temple cube, blacksmith blocks on a Forest one.
VoxModel BlockRecipes::BuildTown(const std::string& name) {
    const BlockPainter marble(Look::Temple);
    const Rgb red = Rgb::Hex(0xC02030);
    const Rgb redDark = Rgb::Hex(0x801424);
    const Rgb gold = Rgb::Hex(0xE8B840);
    const Rgb wood = Rgb::Hex(0x9A6A3C);
    const Rgb woodDark = Rgb::Hex(0x5A3A20);
    if (name == "castle_carpet" || name == "castle_carpet_edge") {
        VoxModel m(S, S, S);
        FillCube(m, marble);
        const bool edge = name == "castle_carpet_edge";
        for (int y = 0; y < S; ++y) {
            for (int x = 0; x < S; ++x) {
                // Two families of diagonals, 8 voxels apart, cross into a diamond pattern. Adding
                // 40 keeps x - y positive, and as a multiple of 8 it does not shift the lines.
                Rgb c = ((x + y) % 8 == 0 || (x - y + 40) % 8 == 0) ? redDark : red;
                if (edge && (x < 2 || x >= S - 2)) {
                    c = gold;
                }
                m.Set(x, y, TOP, c);
            }
        }
        return m;
    }
    if (name == "castle_stairs") {
        // Two low steps up towards -y, towards the throne's platform.
        VoxModel m(S, S, S + 6);
        FillCube(m, marble);
        // Treads lie at z 22 and 25, three layers per rise above the floor at 19. The red runner
        // is painted afterwards because it replaces the top layer of the stone at each level.
        m.FillBox(0, 0, S, S - 1, 12, S + 2, marble.WallCap(0, 0).Shade(0.9f));
        m.FillBox(0, 0, S + 3, S - 1, 5, S + 5, marble.WallCap(0, 0));
        m.FillBox(6, 0, S + 5, 13, 5, S + 5, red);
        m.FillBox(6, 6, S + 2, 13, 12, S + 2, red);
        m.FillBox(6, 13, TOP, 13, S - 1, TOP, red);
        return m;
    }
    if (name == "castle_upland") {
        VoxModel m(S, S, S + 6);
        FillCube(m, marble);
        FillWall(m, marble, S, S + 5);
        // The inset carpet leaves a two-voxel border of the cap showing. It lies at S + 5, level
        // with the upper step of castle_stairs.
        m.FillBox(2, 2, S + 5, S - 3, S - 3, S + 5, red);
        return m;
    }
    if (name == "castle_chair") {
        // The throne: a raised seat with a tall gilded back at +x.
        VoxModel m(S, S, S + 30);
        FillCube(m, marble);
        FillWall(m, marble, S, S + 5);
        m.FillBox(4, 3, S + 6, 15, 16, S + 11, gold);
        m.FillBox(5, 4, S + 12, 13, 15, S + 12, red);
        m.FillBox(14, 3, S + 6, 17, 16, S + 27, gold);
        m.FillBox(15, 5, S + 13, 15, 14, S + 25, red);
        m.FillBox(4, 2, S + 12, 13, 3, S + 16, gold);
        m.FillBox(4, 16, S + 12, 13, 17, S + 16, gold);
        // The back ends at S + 27, so each gem and its gold tip stand on it and use the last two
        // layers of the S + 30 model.
        for (int y : {3, 7, 12, 16}) {
            m.Set(16, y, S + 28, Rgb::Hex(0xF04060));
            m.Set(16, y, S + 29, gold);
        }
        return m;
    }
    if (name == "blacksmith_block") {
        VoxModel m(S, S, S);
        FillCube(m, BlockPainter(Look::Forest));
        for (int y = 0; y < S; ++y) {
            for (int x = 0; x < S; ++x) {
                // Seams fall on every fifth row, leaving planks four voxels wide. Passing y / 5 to
                // the noise gives all rows of a plank the same tone at a given x.
                m.Set(x,
                      y,
                      TOP,
                      y % 5 == 0 ? woodDark : wood.Shade(0.9f + Noise::At(x, y / 5, 0, 3) * 0.2f));
            }
        }
        return m;
    }
    if (name == "blacksmith_table") {
        // A work counter with an anvil and a hammer on it.
        VoxModel m(S, S, S + 20);
        FillCube(m, BlockPainter(Look::Forest));
        for (int y = 0; y < S; ++y) {
            for (int x = 0; x < S; ++x) {
                m.Set(x, y, TOP, y % 5 == 0 ? woodDark : wood);
            }
        }
        for (int cx : {1, 17}) {
            for (int cy : {1, 17}) {
                m.FillBox(cx, cy, S, cx + 1, cy + 1, S + 9, woodDark);
            }
        }
        m.FillBox(0, 0, S + 10, S - 1, S - 1, S + 12, wood);
        m.FillBox(0, 0, S + 12, S - 1, 0, S + 12, woodDark);
        const Rgb iron = Rgb::Hex(0x50545C);
        // The anvil is three boxes: a foot, a narrower waist and a wider top. It rests at S + 13,
        // directly on the counter, whose highest layer is S + 12.
        m.FillBox(6, 6, S + 13, 11, 12, S + 14, iron);
        m.FillBox(7, 7, S + 15, 10, 11, S + 16, iron.Shade(0.8f));
        m.FillBox(4, 6, S + 17, 13, 12, S + 18, iron.Shade(1.2f));
        m.FillBox(14, 13, S + 13, 15, 18, S + 13, woodDark);
        // The hammer's head shares the row y = 13 with its handle and is drawn second, so the
        // head's colour wins there.
        m.FillBox(14, 11, S + 13, 16, 13, S + 15, Rgb::Hex(0x8A9098));
        return m;
    }
    throw std::runtime_error("no town block " + name);
}

}  // namespace voxgen
