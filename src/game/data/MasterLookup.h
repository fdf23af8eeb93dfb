#pragma once

#include <array>
#include <cstddef>

// Row of a master table by identifier; anything outside the table (NUM, a
// negative or damaged number from a save) falls back to row 0, the ZERO row.
template <typename Row, std::size_t N, typename Id>
constexpr const Row& MasterLookup(const std::array<Row, N>& table, Id id) {
    const auto index = static_cast<std::size_t>(id);
    return index < N ? table[index] : table[0];
}
