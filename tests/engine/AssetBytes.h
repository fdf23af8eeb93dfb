#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Little-endian bytes of the asset files the tests build.
namespace test_bytes {

inline void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

inline void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(tag[i]));
    }
}

// A 16-bit PCM WAVE file.
inline std::vector<uint8_t> Wav(uint16_t channels, uint32_t rate,
                                const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    PutU32(b, static_cast<uint32_t>(36 + samples.size() * 2));
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    PutU32(b, 16);
    b.push_back(1);
    b.push_back(0);
    b.push_back(static_cast<uint8_t>(channels));
    b.push_back(0);
    PutU32(b, rate);
    PutU32(b, rate * channels * 2);
    b.push_back(static_cast<uint8_t>(channels * 2));
    b.push_back(0);
    b.push_back(16);
    b.push_back(0);
    PutTag(b, "data");
    PutU32(b, static_cast<uint32_t>(samples.size() * 2));
    for (int16_t s : samples) {
        b.push_back(static_cast<uint8_t>(s & 0xFF));
        b.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
    }
    return b;
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test_bytes
