#pragma once

#include <string>
#include <vector>

#include "Rgb.h"
#include "VoxModel.h"

namespace voxgen {

// The cells of a floor: 7 floor looks x 9 kinds of block, and the blocks of
// the castle and blacksmith rooms. A block is a 20-voxel cube (one cell at
// the game's block scale) whose top is the walking surface; walls rise above.
class BlockRecipes {
public:
    enum class Kind {
        Block,
        Stairs,
        Poison,
        Wilderness,
        WallFull,
        WallHalf,
        WallThrough,
        WallEdge,
        WallHalfThrough
    };
    enum class Look { Plain, Forest, Cave, Waterway, Temple, Volcano, Lucifer };

    static constexpr int SIDE = 20;

    struct Entry {
        std::string mName;  // "Voxels/Blocks/" + name
        Look mLook;
        Kind mKind;
    };

    static const std::vector<Entry>& FloorEntries();
    static VoxModel Build(Look look, Kind kind);

    // Town interiors: "castle_carpet", "castle_chair", "blacksmith_table" ...
    static const std::vector<std::string>& TownNames();
    static VoxModel BuildTown(const std::string& name);
};

}  // namespace voxgen
