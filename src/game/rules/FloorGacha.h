#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "game/frame/RandomManager.h"
#include "game/ids/FloorTypeId.h"

// The lottery number a floor theme uses; weapon and armour lotteries share
// their numbering, so one table serves both.
struct FloorGacha {
    static int GetGachaNo(FloorTypeId::ID floorType);

    // One seeded pick from lottery `no`; `fallback` for a number past the table.
    template <typename Id, std::size_t N>
    static Id Draw(const std::array<std::span<const Id>, N>& lotteries, int no, Id fallback,
                   int seed) {
        const auto index = static_cast<std::size_t>(no);
        if (index >= N) {
            return fallback;
        }
        const std::span<const Id> list = lotteries[index];
        return list[static_cast<std::size_t>(
            RandomManager::Instance().GetIntRandBySeed(0, static_cast<int>(list.size()), seed))];
    }
};
