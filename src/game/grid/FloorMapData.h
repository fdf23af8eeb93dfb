#pragma once

#include <array>
#include <functional>

#include "game/grid/RoomData.h"
#include "game/ids/TrapId.h"

// What the hero has seen of the current floor: which cells, and the treasure
// lying on them when last in view. Kept for the floor only, never saved.
class FloorMapData {
public:
    static constexpr int SIDE = RoomData::SIDE;
    // Cells the hero sees around itself, in steps along either axis.
    static constexpr int SIGHT = 2;

    using TreasureAt = std::function<TrapId::ID(int x, int z)>;

    void Reset();
    // Marks the ground within sight of (x, z) that no full wall hides, with
    // the treasure on it as it lies now, and the full walls bounding it.
    void LookAround(const RoomData& room, int x, int z, const TreasureAt& treasureAt);
    bool IsSeen(int x, int z) const;
    // The treasure seen on a cell, ZERO where none was or the cell is unseen.
    TrapId::ID GetTreasure(int x, int z) const;
    int GetSeenCount() const;

    // A full wall stands between the two cells' middles.
    static bool IsHidden(const RoomData& room, int fromX, int fromZ, int toX, int toZ);

private:
    static bool IsInside(int x, int z) { return x >= 0 && x < SIDE && z >= 0 && z < SIDE; }

    std::array<std::array<bool, SIDE>, SIDE> mSeen{};
    std::array<std::array<TrapId::ID, SIDE>, SIDE> mTreasure{};
};
