#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine {

// Storage that starts as zero bytes straight from the system (calloc): a
// large block is fresh memory the system zeroes a page at a time where it
// is first written, so a mostly empty one costs nearly nothing. Value
// initialisation (resize) leaves those zeroes instead of writing them again;
// only for types whose value-initialised state is all zero bytes.
template <typename T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        void* memory = std::calloc(n, sizeof(T));
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, size_t) noexcept { std::free(memory); }

    template <typename U>
    void construct(U*) noexcept {}
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
