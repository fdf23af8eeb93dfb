#include "nrbf/ByteWriter.h"

namespace nrbf {

void ByteWriter::WriteInt32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    mOut.push_back(static_cast<uint8_t>(bits));
    mOut.push_back(static_cast<uint8_t>(bits >> 8));
    mOut.push_back(static_cast<uint8_t>(bits >> 16));
    mOut.push_back(static_cast<uint8_t>(bits >> 24));
}

void ByteWriter::WriteString(const std::string& value) {
    // Length in bytes, 7 bits per byte, high bit set while more follow.
    auto length = static_cast<uint32_t>(value.size());
    while (length >= 0x80) {
        mOut.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    mOut.push_back(static_cast<uint8_t>(length));
    mOut.insert(mOut.end(), value.begin(), value.end());
}

void ByteWriter::WriteInt32Array(const std::vector<int32_t>& values) {
    mOut.reserve(mOut.size() + values.size() * 4);
    for (int32_t value : values) {
        WriteInt32(value);
    }
}

}  // namespace nrbf
