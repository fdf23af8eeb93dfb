#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace nrbf {

// Little-endian primitives and length-prefixed strings, appended to a buffer.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : mOut(out) {}

    void WriteByte(uint8_t value) { mOut.push_back(value); }
    void WriteInt32(int32_t value);
    void WriteString(std::string_view value);
    void WriteInt32Array(const std::vector<int32_t>& values);

private:
    std::vector<uint8_t>& mOut;
};

}  // namespace nrbf
