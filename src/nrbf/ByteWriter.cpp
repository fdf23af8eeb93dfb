/*
 * Appends values to a buffer the caller owns, in the byte order and length coding that ByteReader
 * reads back; the buffer must outlive the writer.
 */
#include "nrbf/ByteWriter.h"

#include <bit>

namespace nrbf {

void ByteWriter::WriteInt32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // Low byte first on any machine: 0x01020304 is written as 04 03 02 01.
    const uint8_t bytes[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                              static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    mOut.insert(mOut.end(), bytes, bytes + 4);
}

void ByteWriter::WriteString(std::string_view value) {
    // Length in bytes, 7 bits per byte, high bit set while more follow.
    auto length = static_cast<uint32_t>(value.size());
    while (length >= 0x80) {
        // The cast keeps the low eight bits: 300 gives 0xAC, then 300 >> 7 leaves 2 as the last
        // byte.
        mOut.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    mOut.push_back(static_cast<uint8_t>(length));
    mOut.insert(mOut.end(), value.begin(), value.end());
}

// Writes the elements alone; a reader needs the count from elsewhere.
void ByteWriter::WriteInt32Array(const std::vector<int32_t>& values) {
    if constexpr (std::endian::native == std::endian::little) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(values.data());
        mOut.insert(mOut.end(), bytes, bytes + values.size() * 4);
    } else {
        for (int32_t value : values) {
            WriteInt32(value);
        }
    }
}

}  // namespace nrbf
