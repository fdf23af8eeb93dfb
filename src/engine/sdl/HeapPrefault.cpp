#include "engine/sdl/HeapPrefault.h"

#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace engine {

namespace {

#if defined(__linux__) && defined(__GLIBC__)
// glibc's own ceiling for the threshold it moves by itself, and the trim
// threshold it then sets (twice that).
constexpr int kMappedBlockThreshold = 32 << 20;
constexpr int kKeptHeapTop = 2 * kMappedBlockThreshold;

size_t PageSize() {
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

char* TakeFromHeapTop(size_t bytes) {
    if (bytes == 0 || bytes >= static_cast<size_t>(kMappedBlockThreshold)) {
        return nullptr;
    }
    // Below the threshold the block comes from the heap's top; freed, it goes
    // back there and stays.
    if (mallopt(M_MMAP_THRESHOLD, kMappedBlockThreshold) == 0 ||
        mallopt(M_TRIM_THRESHOLD, kKeptHeapTop) == 0) {
        return nullptr;
    }
    auto* block = static_cast<char*>(std::malloc(bytes));
    if (block != nullptr) {
        // A mapping of its own: the heap's growth (on the main thread, in the
        // mapping after it) waits for every fault in its mapping, and these
        // fault while the main thread grows the heap. Small pages: a large
        // page's fault may first compact memory, tens of milliseconds.
        const uintptr_t page = PageSize();
        const uintptr_t start = (reinterpret_cast<uintptr_t>(block) + page - 1) / page * page;
        const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) / page * page;
        if (end > start) {
            madvise(reinterpret_cast<void*>(start), end - start, MADV_NOHUGEPAGE);
        }
    }
    return block;
}

#else
char* TakeFromHeapTop(size_t) {
    return nullptr;
}

size_t PageSize() {
    return 4096;
}
#endif

}  // namespace

HeapPrefault::HeapPrefault(size_t bytes) : mBlock(TakeFromHeapTop(bytes)), mBytes(bytes) {}

HeapPrefault::~HeapPrefault() {
    std::free(mBlock);
}

void HeapPrefault::FaultIn() {
    if (mBlock == nullptr) {
        return;
    }
    // A write per page: faults on the heap hold only its own mapping, where
    // one call populating the range would hold every mapping of the process
    // (the libraries loading on the main thread would wait).
    const size_t page = PageSize();
    for (size_t offset = 0; offset < mBytes; offset += page) {
        static_cast<volatile char*>(mBlock)[offset] = 0;
    }
    std::free(mBlock);
    mBlock = nullptr;
}

}  // namespace engine
