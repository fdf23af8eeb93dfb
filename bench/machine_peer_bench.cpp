// The machine's own speed at the moment of a run, put beside the figures of
// the game's code: plain C++ that uses nothing of the game (sorting a fixed
// table of numbers), so a slow figure shows whether the machine was slow too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

std::vector<uint32_t> FixedTable() {
    std::vector<uint32_t> table(4096);
    uint32_t state = 12345;
    for (uint32_t& value : table) {
        state = state * 1664525u + 1013904223u;
        value = state;
    }
    return table;
}

void BM_MachinePeer(benchmark::State& state) {
    const std::vector<uint32_t> table = FixedTable();
    std::vector<uint32_t> sorted;
    for (auto _ : state) {
        sorted = table;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_MachinePeer)->Unit(benchmark::kMicrosecond);

}  // namespace
