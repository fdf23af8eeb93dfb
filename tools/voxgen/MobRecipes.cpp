/*
 * Builds voxel models of two characters from drawings in which each letter stands for a colour.
 * Build picks the drawing by name, has it drawn with an open or closed mouth, and passes it with
 * the shared colour table to Extruder. Names lists what Build accepts, so a new character needs an
 * entry in both.
 */
#include "MobRecipes.h"

#include <stdexcept>

#include "ColourKey.h"
#include "Extruder.h"
#include "Picture.h"

namespace voxgen {

namespace {

// Faces look left, like every figure. Row 9 holds the mouth.
Picture King(bool talking) {
    Picture p = {
        "....Y.Y.Y.Y.....", "....YRYYYRY.....", "....YYYYYYY.....", "....WWWWWWWW....",
        "...SSSSSSWWW....", "...SKSSSSSWW....", "...SKSSSSSSW....", "...SSSSSSSSW....",
        "..WWWWWWWWWW....", "..WWWWWWWWWW....", "...WWWWWWWW.....", "...RWWWWWWR.....",
        "..RRRWWWWRRRR...", ".YRRRRWWRRRRRR..", ".YSRRRRRRRRRRR..", ".Y.RRRRRRRRRRR..",
        ".Y.RRRRYYRRRRR..", ".Y.WWWWWWWWWWW..", ".Y..RRRRRRRRR...", "...KKK...KKK....",
    };
    if (talking) {
        // M overwrites beard cells in rows 9 and 10; the closed mouth needs only two cells of row
        // 9.
        p.Put(2, 9, 'M');
        p.Put(3, 9, 'M');
        p.Put(4, 9, 'M');
        p.Put(3, 10, 'M');
    } else {
        p.Put(2, 9, 'k');
        p.Put(3, 9, 'k');
    }
    return p;
}

Picture Smith(bool talking) {
    Picture p = {
        "................", "................", "................", ".....SSSSSS.....",
        "....SSSSSSSS....", "....RRRRRRRR....", "....SKSSSSSS....", "....SKSSSSSS....",
        "...SSSSSSSSS....", "...HHHSSSSSS....", "....SSSSSSS.....", ".....SSSSS......",
        "..SSTTTTTTTSS...", ".SSSTTTTTTTSSS..", ".SS.TTTTTTT.SS..", ".SS.TTTTTTT.SS..",
        "....TTTTTTT.....", "....TTTTTTT.....", ".....BB.BB......", "....KKK.KKK.....",
    };
    if (talking) {
        // The mouth sits a row lower than the king's, under the H cells. Cells (3, 10) and (4, 11)
        // are blank in the drawing, so the lips stick out past the face.
        p.Put(3, 10, 'M');
        p.Put(4, 10, 'M');
        p.Put(4, 11, 'M');
    } else {
        p.Put(3, 10, 'k');
        p.Put(4, 10, 'k');
    }
    return p;
}

const ColourKey& Key() {
    // M and k appear in neither drawing, only in the Put calls.
    static const ColourKey key{{'S', Rgb::Hex(0xF0C098)},
                               {'K', Rgb::Hex(0x202028)},
                               {'W', Rgb::Hex(0xF4F4F0)},
                               {'Y', Rgb::Hex(0xE8B830)},
                               {'R', Rgb::Hex(0xC02030)},
                               {'H', Rgb::Hex(0x4A3020)},
                               {'T', Rgb::Hex(0x8A5A34)},
                               {'B', Rgb::Hex(0x4A4A58)},
                               {'M', Rgb::Hex(0x7A1A24)},
                               {'k', Rgb::Hex(0x8A4A40)}};
    return key;
}

}  // namespace

const std::vector<std::string>& MobRecipes::Names() {
    static const std::vector<std::string> names = {"king", "smith"};
    return names;
}

VoxModel MobRecipes::Build(const std::string& name, int frame) {
    // Only 2 opens the mouth; every other frame number, 1 included, gives the closed one.
    const bool talking = frame == 2;
    if (name == "king") {
        return Extruder::Extrude(King(talking), Key(), 4);
    }
    if (name == "smith") {
        return Extruder::Extrude(Smith(talking), Key(), 4);
    }
    throw std::runtime_error("no character " + name);
}

}  // namespace voxgen
