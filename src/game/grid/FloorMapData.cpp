/*
 * Keeps the hero's memory of a floor, built up by repeated looks from the cells it stands on. A
 * look tests the cells around the hero for a clear line, records the open ground with its
 * treasure, then adds the walls touching that ground. Queries read only this record, so treasure
 * that changes out of sight still shows as last seen until Reset clears it.
 */
#include "game/grid/FloorMapData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Points sampled per cell of distance along a line of sight.
constexpr int SAMPLES_PER_CELL = 4;

// Half walls and holes do not block, so ground behind them can be seen.
bool BlocksSight(BlockId::ID block) {
    return block == BlockId::ID::WALLFULL || block == BlockId::ID::WALLTHROUGH;
}

}  // namespace

void FloorMapData::Reset() {
    for (auto& column : mSeen) {
        column.fill(false);
    }
    for (auto& column : mTreasure) {
        column.fill(TrapId::ID::ZERO);
    }
}

bool FloorMapData::IsHidden(const RoomData& room, int fromX, int fromZ, int toX, int toZ) {
    // From (5, 5) to (7, 5) this gives 8 steps, and the samples between the end cells round to (6,
    // 5). The same cell twice gives 0 steps and is never hidden.
    const int steps = std::max(std::abs(toX - fromX), std::abs(toZ - fromZ)) * SAMPLES_PER_CELL;
    for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const int x = static_cast<int>(std::lround(fromX + (toX - fromX) * t));
        const int z = static_cast<int>(std::lround(fromZ + (toZ - fromZ) * t));
        // The end cells are skipped so that only what lies between them can hide the target.
        const bool end = (x == fromX && z == fromZ) || (x == toX && z == toZ);
        if (!end && BlocksSight(room.GetBlock(x, z))) {
            return true;
        }
    }
    return false;
}

void FloorMapData::LookAround(const RoomData& room, int x, int z, const TreasureAt& treasureAt) {
    // The open ground in sight first; then the walls that bound it, whose
    // faces towards that ground are in view.
    std::array<std::array<bool, SIDE>, SIDE> inView{};
    for (int cz = z - SIGHT; cz <= z + SIGHT; ++cz) {
        for (int cx = x - SIGHT; cx <= x + SIGHT; ++cx) {
            if (!IsInside(cx, cz) || BlocksSight(room.GetBlock(cx, cz)) ||
                IsHidden(room, x, z, cx, cz)) {
                continue;
            }
            inView[cx][cz] = true;
            mSeen[cx][cz] = true;
            mTreasure[cx][cz] = treasureAt ? treasureAt(cx, cz) : TrapId::ID::ZERO;
        }
    }
    const auto openInView = [&inView](int cx, int cz) {
        return IsInside(cx, cz) && inView[cx][cz];
    };
    for (int cz = z - SIGHT; cz <= z + SIGHT; ++cz) {
        for (int cx = x - SIGHT; cx <= x + SIGHT; ++cx) {
            if (IsInside(cx, cz) && BlocksSight(room.GetBlock(cx, cz)) &&
                (openInView(cx - 1, cz) || openInView(cx + 1, cz) || openInView(cx, cz - 1) ||
                 openInView(cx, cz + 1))) {
                mSeen[cx][cz] = true;
            }
        }
    }
}

bool FloorMapData::IsSeen(int x, int z) const {
    return IsInside(x, z) && mSeen[x][z];
}

TrapId::ID FloorMapData::GetTreasure(int x, int z) const {
    return IsSeen(x, z) ? mTreasure[x][z] : TrapId::ID::ZERO;
}

int FloorMapData::GetSeenCount() const {
    int count = 0;
    for (const auto& column : mSeen) {
        count += static_cast<int>(std::count(column.begin(), column.end(), true));
    }
    return count;
}
