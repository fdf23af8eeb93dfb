#pragma once

#include <cstddef>

namespace engine {

// Heap memory the main thread's next allocations take, with its pages mapped
// in ahead by another thread. The window's GL screen, the first programs and
// the first frame's pages want some twenty megabytes of new heap; faulted in
// page by page on the main thread that is thousands of faults, several
// milliseconds of the start. Also lets the heap, not fresh mappings, serve
// blocks of a few megabytes (texture pages) and keep them once freed, as
// glibc's allocator does by itself after its first large free. glibc on
// Linux only; elsewhere nothing is taken.
class HeapPrefault {
public:
    // Takes the memory from the heap's top (cheap: nothing is touched yet).
    explicit HeapPrefault(size_t bytes);
    // Gives it back untouched if FaultIn never ran.
    ~HeapPrefault();
    HeapPrefault(const HeapPrefault&) = delete;
    HeapPrefault& operator=(const HeapPrefault&) = delete;

    // Maps the pages in and hands the memory back to the heap, where it stays
    // for the next allocations; any thread, once.
    void FaultIn();

private:
    char* mBlock = nullptr;
    size_t mBytes = 0;
};

}  // namespace engine
