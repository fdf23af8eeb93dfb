/*
 * Counts the minor page faults of the calling thread to check that HeapPrefault leaves later
 * allocations with their pages already mapped in, and that taking and releasing the memory costs
 * this thread next to none.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <thread>

#include "engine/sdl/HeapPrefault.h"

using engine::HeapPrefault;

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kBytes = 16 << 20;

long FaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Page faults on this thread while a new block of `bytes` is written.
long FaultsWritingNewBlock(size_t bytes) {
    // Volatile keeps the writes from being optimised away, since the block is freed unread.
    auto* block = static_cast<volatile char*>(std::malloc(bytes));
    const long before = FaultsOfThisThread();
    for (size_t offset = 0; offset < bytes; offset += kPage) {
        block[offset] = 1;
    }
    const long faults = FaultsOfThisThread() - before;
    std::free(const_cast<char*>(block));
    return faults;
}

}  // namespace

TEST(HeapPrefaultTest, TheNextAllocationsFindTheirPagesMappedIn) {
    const long pages = static_cast<long>(kBytes / 2 / kPage);
    // 8 MiB is 2048 pages; below 1024 faults without any prefaulting, the limit of 102 further
    // down would prove little.
    if (FaultsWritingNewBlock(kBytes / 2) < pages / 2) {
        GTEST_SKIP() << "new memory comes in huge pages here; nothing to count";
    }
    HeapPrefault heap(kBytes);
    // Faults of the other thread are not counted here, and the join makes sure they are over
    // before measuring.
    std::thread([&heap] { heap.FaultIn(); }).join();
    EXPECT_LT(FaultsWritingNewBlock(kBytes / 2), pages / 20);
}

TEST(HeapPrefaultTest, TakingTheMemoryCostsThisThreadNoFaults) {
    const long before = FaultsOfThisThread();
    { const HeapPrefault heap(kBytes); }
    EXPECT_LT(FaultsOfThisThread() - before, static_cast<long>(kBytes / kPage / 20));
}
