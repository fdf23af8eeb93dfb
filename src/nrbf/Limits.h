#pragma once

#include <cstddef>

namespace nrbf {

// Bounds applied to untrusted input. Every allocation the reader makes is
// backed by input bytes, so the input bound also bounds memory.
struct Limits {
    size_t mMaxInputBytes = 256 * 1024;
    size_t mMaxStringBytes = 4096;
    size_t mMaxMembers = 256;
    size_t mMaxArrayLength = 16384;
    size_t mMaxObjects = 4096;
    // Objects written inside other objects' values (structs, boxed values).
    size_t mMaxNesting = 32;
};

}  // namespace nrbf
