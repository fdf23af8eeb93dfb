/*
 * Draws the three animation frames of each hit effect as voxels in a cube with sides of 20. Build
 * looks an index up in the EFFECTS table, turns the entry's element into three colours and passes
 * a new model to the drawing function for its kind. The drawing functions keep nothing between
 * calls: each works from the model, the colours and the frame number it is given. Several of them
 * treat the last frame as the plain else case, which is why Build rejects other frame numbers
 * first.
 */
#include "EffectRecipes.h"

#include <cmath>
#include <stdexcept>

#include "Element.h"
#include "Noise.h"
#include "Shapes.h"

namespace voxgen {

namespace {

constexpr int S = 20;
// The middle of a 20-voxel side is the boundary between voxels 9 and 10, which is why Burst and
// Blade paint both y = 9 and y = 10.
constexpr float C = S / 2.0f;
constexpr float PI = 3.14159265f;

// The kind picks the drawing function and the element picks the colours; for Magic alone the
// element picks the function too.
enum class Kind { Slash, Blow, Magic, Sting, Shockwave, Poison, Blade, Wilderness };

struct EffectEntry {
    const char* mName;
    Kind mKind;
    Element mElement;
};

using E = Element;
using K = Kind;
// Position matters here: Names and Build both go by it, so a row moved or inserted shifts the
// index of the rows after it. Magic has no Normal row.
constexpr EffectEntry EFFECTS[] = {
    {"slash_normal", K::Slash, E::Normal},       {"slash_fire", K::Slash, E::Fire},
    {"slash_water", K::Slash, E::Water},         {"slash_earth", K::Slash, E::Earth},
    {"slash_light", K::Slash, E::Light},         {"slash_dark", K::Slash, E::Dark},
    {"blow_normal", K::Blow, E::Normal},         {"blow_fire", K::Blow, E::Fire},
    {"blow_water", K::Blow, E::Water},           {"blow_earth", K::Blow, E::Earth},
    {"blow_light", K::Blow, E::Light},           {"blow_dark", K::Blow, E::Dark},
    {"magic_fire", K::Magic, E::Fire},           {"magic_water", K::Magic, E::Water},
    {"magic_earth", K::Magic, E::Earth},         {"magic_light", K::Magic, E::Light},
    {"magic_dark", K::Magic, E::Dark},           {"sting_normal", K::Sting, E::Normal},
    {"sting_fire", K::Sting, E::Fire},           {"sting_water", K::Sting, E::Water},
    {"sting_earth", K::Sting, E::Earth},         {"sting_light", K::Sting, E::Light},
    {"sting_dark", K::Sting, E::Dark},           {"shockwave_normal", K::Shockwave, E::Normal},
    {"shockwave_fire", K::Shockwave, E::Fire},   {"shockwave_water", K::Shockwave, E::Water},
    {"shockwave_earth", K::Shockwave, E::Earth}, {"shockwave_light", K::Shockwave, E::Light},
    {"shockwave_dark", K::Shockwave, E::Dark},   {"poison", K::Poison, E::Dark},
    {"heat_blade", K::Blade, E::Fire},           {"aqua_blade", K::Blade, E::Water},
    {"earth_blade", K::Blade, E::Earth},         {"light_blade", K::Blade, E::Light},
    {"dark_blade", K::Blade, E::Dark},           {"wilderness", K::Wilderness, E::Earth},
};

// Normal hits are drawn in white with a pale blue edge.
ElementColours ColoursFor(Element element) {
    // Needed because the shared table paints Normal in steel greys; the other elements take their
    // colours from it unchanged.
    if (element == Element::Normal) {
        return {Rgb::Hex(0xE8F0FF), Rgb::Hex(0x90A8D0), Rgb::Hex(0xFFFFFF)};
    }
    return ColoursOf(element);
}

// A stroke along an arc in the x-z plane between two angles (degrees).
void Arc(VoxModel& m, float radius, float width, float from, float to, const ElementColours& c,
         int depth) {
    for (int z = 0; z < m.SizeZ(); ++z) {
        for (int x = 0; x < m.SizeX(); ++x) {
            // The half moves from a voxel's corner to its centre, which keeps the arc symmetric
            // about C.
            const float dx = x + 0.5f - C, dz = z + 0.5f - C;
            const float r = std::sqrt(dx * dx + dz * dz);
            // Negating dx puts 0 degrees at the front (-x), 90 straight up and 180 at the back.
            float a = std::atan2(dz, -dx) * 180.0f / PI;
            // Lets an arc run past 180 degrees: with from = 100 and to = 250, an angle of -170 is
            // below -80, becomes 190 and is drawn.
            if (a < from - 180.0f) {
                a += 360.0f;
            }
            if (std::fabs(r - radius) > width || a < std::min(from, to) || a > std::max(from, to)) {
                continue;
            }
            // For radius 7.5 and width 1.8, radii between 6.78 and 8.22 are light, those further
            // out up to 9.3 are main, and those further in down to 5.7 are dark.
            const Rgb colour =
                std::fabs(r - radius) < width * 0.4f ? c.mLight : (r > radius ? c.mMain : c.mDark);
            // The halving is an integer division, so depth 2 fills y 9 and 10, and depth 3 fills 9
            // to 11.
            for (int y = C - depth / 2; y < C - depth / 2 + depth; ++y) {
                m.Set(x, static_cast<int>(y), z, colour);
            }
        }
    }
}

// The stroke starts high at the back (80 to 150 degrees), then sweeps over the top and down the
// front (-60 to 150), and ends as a thin trail low in front (-80 to 0).
void Slash(VoxModel& m, const ElementColours& c, int frame) {
    if (frame == 1) {
        Arc(m, 7.5f, 1.4f, 80.0f, 150.0f, c, 2);
    } else if (frame == 2) {
        Arc(m, 7.5f, 1.8f, -60.0f, 150.0f, c, 3);
    } else {
        Arc(m, 7.5f, 0.9f, -80.0f, 0.0f, c, 2);
    }
}

// A burst of rays from the centre.
void Burst(VoxModel& m, const ElementColours& c, float inner, float outer, int rays, float spin) {
    for (int i = 0; i < rays; ++i) {
        const float a = spin + i * 2.0f * PI / rays;
        // Steps of half a voxel keep a slanted ray free of gaps.
        for (float r = inner; r <= outer; r += 0.5f) {
            const int x = static_cast<int>(C + std::cos(a) * r);
            const int z = static_cast<int>(C + std::sin(a) * r);
            const Rgb colour = r < (inner + outer) * 0.5f ? c.mLight : c.mMain;
            m.Set(x, static_cast<int>(C), z, colour);
            m.Set(x, static_cast<int>(C) - 1, z, colour);
        }
    }
}

void Blow(VoxModel& m, const ElementColours& c, int frame) {
    if (frame == 1) {
        Shapes::Sphere(m, C, C, C, 2.5f, c.mLight);
        Burst(m, c, 2.0f, 5.0f, 8, 0.0f);
    } else if (frame == 2) {
        Shapes::Sphere(m, C, C, C, 3.5f, c.mLight);
        Shapes::Sphere(m, C, C, C, 2.0f, Rgb::Hex(0xFFFFFF));
        // A spin of 0.39 is about half of the 45 degrees between eight rays, so this frame's rays
        // point into the gaps of the first and last frames.
        Burst(m, c, 3.0f, 9.0f, 8, 0.39f);
    } else {
        // Starting at radius 6 leaves the centre empty, and 10 + 9.5 still truncates to voxel 19,
        // the last one.
        Burst(m, c, 6.0f, 9.5f, 8, 0.0f);
    }
}

void Sting(VoxModel& m, const ElementColours& c, int frame) {
    const int rows[] = {7, 10, 13};
    for (int i = 0; i < 3; ++i) {
        const int z = rows[i];
        const int length = frame == 1 ? 6 : (frame == 2 ? 16 : 8);
        // The point is the low x end. Frame 2 draws x 2 to 17 on the middle row and 4 to 19 on the
        // outer two, the longest that fits; frame 3 draws 1 to 8 on all three.
        const int start = frame == 3 ? 1 : 2 + (i == 1 ? 0 : 2);
        for (int x = start; x < start + length && x < S; ++x) {
            const Rgb colour = x < start + 2 ? c.mLight : c.mMain;
            m.Set(x, static_cast<int>(C), z, colour);
            if (frame == 2 && i == 1) {
                m.Set(x, static_cast<int>(C), z + 1, c.mDark);
                m.Set(x, static_cast<int>(C), z - 1, c.mDark);
            }
        }
    }
    if (frame == 2) {
        Shapes::Sphere(m, 2.0f, C, 10.5f, 1.6f, c.mLight);
    }
}

void Shockwave(VoxModel& m, const ElementColours& c, int frame) {
    // Radii of 3, 6 and 9 keep the last ring, which reaches 0.8 further, inside the half-width of
    // 10.
    const float r = 3.0f * frame;
    Shapes::Ring(m, C, C, 0, frame == 3 ? 0 : 1, r - 1.2f, r + 0.8f, c.mMain);
    Shapes::Ring(m, C, C, 0, 0, r - 0.4f, r + 0.3f, c.mLight);
    for (int i = 0; i < 10; ++i) {
        // 0.628 is a tenth of a turn; adding the frame turns the specks by one radian each time,
        // while their height climbs from 2 to 4.
        const float a = i * 0.628f + frame;
        const int x = static_cast<int>(C + std::cos(a) * r);
        const int y = static_cast<int>(C + std::sin(a) * r);
        m.Set(x, y, 1 + frame, c.mDark);
    }
}

void MagicFire(VoxModel& m, const ElementColours& c, int frame) {
    const float height = frame == 1 ? 6.0f : (frame == 2 ? 18.0f : 12.0f);
    for (int z = 0; z < static_cast<int>(height); ++z) {
        const float t = z / height;
        // The taper factor stays above 0.2, so the flame narrows without vanishing: in frame 2 at
        // z = 9, t is 0.5 and the radius 4.5 * 0.6 = 2.7.
        const float r = (frame == 3 ? 2.0f : 4.5f) * (1.0f - t * 0.8f);
        Shapes::Cylinder(m,
                         C + std::sin(z * 0.7f) * 0.8f,
                         C,
                         z,
                         z,
                         r,
                         t < 0.3f ? c.mLight : (t < 0.7f ? c.mMain : c.mDark));
    }
    if (frame == 3) {
        for (int i = 0; i < 12; ++i) {
            m.Set(static_cast<int>(Noise::At(i, 0, 0, 3) * S),
                  static_cast<int>(Noise::At(i, 1, 0, 3) * S),
                  static_cast<int>(8 + Noise::At(i, 2, 0, 3) * 10),
                  c.mLight);
        }
    }
}

void MagicWater(VoxModel& m, const ElementColours& c, int frame) {
    if (frame == 1) {
        Shapes::Sphere(m, C, C, C, 4.0f, c.mMain);
        Shapes::Sphere(m, C - 1.5f, C - 1.5f, C + 1.5f, 1.5f, c.mLight);
        return;
    }
    const float spread = frame == 2 ? 5.0f : 8.0f;
    Shapes::Cylinder(m, C, C, 0, frame == 2 ? 12 : 3, frame == 2 ? 2.5f : 1.5f, c.mMain);
    for (int i = 0; i < 10; ++i) {
        const float a = i * 0.628f;
        // Drop heights vary by up to 2 around 12 in frame 2, and around 5 in frame 3, when the
        // column has sunk to 3.
        const float h = (frame == 2 ? 12.0f : 5.0f) + std::sin(i * 1.3f) * 2.0f;
        Shapes::Sphere(m,
                       C + std::cos(a) * spread,
                       C + std::sin(a) * spread,
                       h,
                       1.2f,
                       i % 2 ? c.mLight : c.mMain);
    }
}

void MagicEarth(VoxModel& m, const ElementColours& c, int frame) {
    const Rgb rock = Rgb::Hex(0x8A7050);
    const float spots[][2] = {{10, 10}, {6, 7}, {14, 8}, {8, 14}, {13, 13}};
    for (int i = 0; i < 5; ++i) {
        // The tops are 3, 4, 3, 4, 3 in frame 1, then 14, 12, 10, 8, 6, then 5, 4, 3, 5, 4. The
        // first spot is the centre, so the middle spike is the tallest in frame 2.
        const int top = frame == 1 ? 3 + i % 2 : (frame == 2 ? 14 - i * 2 : 5 - i % 3);
        Shapes::Cone(
            m, spots[i][0], spots[i][1], 0, top, 2.6f, 0.4f, i % 2 ? rock : rock.Shade(0.8f));
        // Set after the cone so that the element's colour stays on the tip; the rock itself has a
        // fixed colour.
        m.Set(static_cast<int>(spots[i][0]), static_cast<int>(spots[i][1]), top, c.mLight);
    }
    if (frame == 3) {
        for (int i = 0; i < 14; ++i) {
            m.Set(static_cast<int>(Noise::At(i, 0, 1, 4) * S),
                  static_cast<int>(Noise::At(i, 1, 1, 4) * S),
                  static_cast<int>(6 + Noise::At(i, 2, 1, 4) * 8),
                  rock);
        }
    }
}

// Draws three crossing bars, one along each axis and 2 * size + 1 long, which meet in the core
// colour at d = 0.
void Sparkle(VoxModel& m, float x, float y, float z, int size, Rgb core, Rgb ray) {
    for (int d = -size; d <= size; ++d) {
        const Rgb colour = d == 0 ? core : ray;
        m.Set(static_cast<int>(x) + d, static_cast<int>(y), static_cast<int>(z), colour);
        m.Set(static_cast<int>(x), static_cast<int>(y), static_cast<int>(z) + d, colour);
        m.Set(static_cast<int>(x), static_cast<int>(y) + d, static_cast<int>(z), colour);
    }
}

void MagicLight(VoxModel& m, const ElementColours& c, int frame) {
    if (frame == 2) {
        Shapes::Cylinder(m, C, C, 0, S - 1, 3.0f, c.mMain);
        Shapes::Cylinder(m, C, C, 0, S - 1, 1.6f, c.mLight);
    }
    const int count = frame == 2 ? 4 : 7;
    for (int i = 0; i < count; ++i) {
        // The frame is one of the noise arguments, so each frame asks for star positions of its
        // own instead of moving the same stars.
        Sparkle(m,
                3 + Noise::At(i, frame, 0, 6) * 14,
                3 + Noise::At(i, frame, 1, 6) * 14,
                2 + Noise::At(i, frame, 2, 6) * 16,
                frame == 1 ? 1 : 2,
                Rgb::Hex(0xFFFFFF),
                c.mMain);
    }
}

void MagicDark(VoxModel& m, const ElementColours& c, int frame) {
    if (frame < 3) {
        const float r = frame == 1 ? 3.5f : 6.5f;
        Shapes::Sphere(m, C, C, C, r, c.mDark);
        Shapes::Sphere(m, C, C, C, r * 0.55f, Rgb::Hex(0x100818));
        for (int i = 0; i < 6; ++i) {
            const float a = i * 1.047f + frame;
            // In frame 2 the orbs sit at 6.5 + 1.5 = 8 from the centre and reach 9.2, still inside
            // the cube.
            Shapes::Sphere(
                m, C + std::cos(a) * (r + 1.5f), C, C + std::sin(a) * (r + 1.5f), 1.2f, c.mMain);
        }
    } else {
        for (int i = 0; i < 8; ++i) {
            const float a = i * 0.785f;
            // Eight beads at steps of 45 degrees; the height goes through two waves per turn, so
            // the ring is bent like a saddle instead of lying flat.
            Shapes::Sphere(m,
                           C + std::cos(a) * 8.0f,
                           C + std::sin(a) * 3.0f,
                           C + std::sin(a * 2.0f) * 4.0f,
                           1.3f,
                           i % 2 ? c.mMain : c.mLight);
        }
    }
}

void Poison(VoxModel& m, const ElementColours& c, int frame) {
    const Rgb venom = Rgb::Hex(0x9A3CC8);
    const Rgb slime = Rgb::Hex(0x7CE040);
    for (int i = 0; i < 8; ++i) {
        const float x = 4 + Noise::At(i, 0, 2, 9) * 12, y = 4 + Noise::At(i, 1, 2, 9) * 12;
        // The frame is left out of the noise arguments and only adds 5 to the height per step, so
        // the same bubbles seem to rise.
        const float z = 1 + Noise::At(i, 2, 2, 9) * 3 + (frame - 1) * 5.0f;
        const float r = 1.0f + Noise::At(i, 3, 2, 9) * (frame == 3 ? 0.8f : 1.4f);
        Shapes::Sphere(m, x, y, z, r, i % 3 == 0 ? slime : venom);
    }
    if (frame == 1) {
        Shapes::Cylinder(m, C, C, 0, 0, 6.0f, c.mDark);
    }
}

void Blade(VoxModel& m, const ElementColours& c, int frame) {
    // Width is counted along x on both sides of the line: 0 gives only the light core, 1 adds dark
    // edges, and from 2 on there is main colour between them.
    auto diagonal = [&](bool rising, int width) {
        for (int i = 1; i < S - 1; ++i) {
            const int z = rising ? i : S - 1 - i;
            for (int w = -width; w <= width; ++w) {
                const Rgb colour = w == 0 ? c.mLight : (std::abs(w) == width ? c.mDark : c.mMain);
                for (int y = 9; y <= 10; ++y) {
                    // With width 2, i + w runs from -1 to 20, past both ends of the grid, so this
                    // step counts on Set accepting such coordinates.
                    m.Set(i + w, y, z, colour);
                }
            }
        }
    };
    // Frame 1 has only the falling cut, frame 2 adds a wider rising one, and frame 3 thins both to
    // their cores.
    diagonal(false, frame == 3 ? 0 : 1);
    if (frame >= 2) {
        diagonal(true, frame == 2 ? 2 : 0);
        Shapes::Sphere(m, C, C, C, frame == 2 ? 3.0f : 1.5f, c.mLight);
    }
}

// Takes the element colours only to match the other drawing functions; dust and thorns have fixed
// ones. The six puffs move out from radius 4 to 6 to 8 while they grow and rise.
void Wilderness(VoxModel& m, const ElementColours&, int frame) {
    const Rgb dust = Rgb::Hex(0xB09870);
    const Rgb thorn = Rgb::Hex(0x5A3A1C);
    for (int i = 0; i < 6; ++i) {
        const float a = i * 1.047f;
        const float r = 2.0f + frame * 2.0f;
        Shapes::Sphere(m,
                       C + std::cos(a) * r,
                       C + std::sin(a) * r,
                       1.5f + frame * 0.8f,
                       1.0f + frame * 0.6f,
                       i % 2 ? dust : dust.Shade(0.85f));
    }
    if (frame == 2) {
        for (int x = 6; x <= 14; x += 4) {
            m.FillBox(x, 10, 0, x, 10, 6, thorn);
            m.Set(x - 1, 10, 4, thorn);
            m.Set(x + 1, 10, 5, thorn);
        }
    }
}

}  // namespace

const std::vector<std::string>& EffectRecipes::Names() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const EffectEntry& entry : EFFECTS) {
            out.emplace_back(entry.mName);
        }
        return out;
    }();
    return names;
}

VoxModel EffectRecipes::Build(int index, int frame) {
    // Both checks are needed: the index goes straight into the table, and a frame of 0 or 4 would
    // be drawn as the last frame by functions that end in a plain else.
    if (index < 0 || index >= static_cast<int>(std::size(EFFECTS)) || frame < 1 || frame > FRAMES) {
        throw std::runtime_error("no such effect frame");
    }
    const EffectEntry& entry = EFFECTS[index];
    const ElementColours colours = ColoursFor(entry.mElement);
    VoxModel m(S, S, S);
    switch (entry.mKind) {
        case K::Slash:
            Slash(m, colours, frame);
            break;
        case K::Blow:
            Blow(m, colours, frame);
            break;
        case K::Magic:
            switch (entry.mElement) {
                case E::Fire:
                    MagicFire(m, colours, frame);
                    break;
                case E::Water:
                    MagicWater(m, colours, frame);
                    break;
                case E::Earth:
                    MagicEarth(m, colours, frame);
                    break;
                case E::Light:
                    MagicLight(m, colours, frame);
                    break;
                // Dark is the one Magic element of the table left for the default.
                default:
                    MagicDark(m, colours, frame);
                    break;
            }
            break;
        case K::Sting:
            Sting(m, colours, frame);
            break;
        case K::Shockwave:
            Shockwave(m, colours, frame);
            break;
        case K::Poison:
            Poison(m, colours, frame);
            break;
        case K::Blade:
            Blade(m, colours, frame);
            break;
        case K::Wilderness:
            Wilderness(m, colours, frame);
            break;
    }
    return m;
}

}  // namespace voxgen
