#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

// A bounded cursor over untrusted bytes. A read past the end fails and
// leaves the output untouched; nothing is ever read outside the span.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : mBytes(bytes) {}

    bool ReadByte(uint8_t& out);
    bool ReadInt32(int32_t& out);
    // A length-prefixed UTF-8 string of at most maxBytes bytes, as a view into
    // the input. Sets `tooLong` or `badUtf8` to tell why it failed when it was
    // not truncation.
    bool ReadStringView(std::string_view& out, size_t maxBytes, bool& tooLong, bool& badUtf8);
    bool ReadInt32Array(std::vector<int32_t>& out, size_t count);
    // The next `count` bytes as a view into the input.
    bool ReadBytes(std::span<const uint8_t>& out, size_t count);

    // Steps over the next bytes when they are exactly `expected`.
    bool SkipIfNext(std::span<const uint8_t> expected);

    size_t Offset() const { return mPos; }
    size_t Remaining() const { return mBytes.size() - mPos; }

private:
    std::span<const uint8_t> mBytes;
    size_t mPos = 0;
};

bool IsValidUtf8(const uint8_t* data, size_t size);

}  // namespace nrbf
