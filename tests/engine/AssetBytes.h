/*
 * Builds small .vox and WAVE files in memory and writes them out for tests that need real files.
 * The Put helpers append to the end of a vector, so the order of the calls is the layout of the
 * file. Lengths come before the data they describe, so changed contents need matching lengths.
 */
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

// Takes exactly four characters and no terminator, which is why "fmt " and "VOX " carry a blank.
inline void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(tag[i]));
    }
}

// A 2 x 1 x 3 model with two voxels and a red palette entry 1.
inline std::vector<uint8_t> SmallVox() {
    // Collected separately because the MAIN header states their total length ahead of them.
    std::vector<uint8_t> children;
    PutTag(children, "SIZE");
    PutU32(children, 12);
    PutU32(children, 0);
    PutU32(children, 2);
    PutU32(children, 1);
    PutU32(children, 3);
    PutTag(children, "XYZI");
    // Four bytes for the count plus two voxels of four bytes, 12 in all.
    PutU32(children, 4 + 2 * 4);
    PutU32(children, 0);
    PutU32(children, 2);
    PutU32(children, 0x01000000u);                // (0,0,0) colour 1
    PutU32(children, 0x02000000u | 1 | 2 << 16);  // (1,0,2) colour 2
    PutTag(children, "RGBA");
    PutU32(children, 1024);
    PutU32(children, 0);
    PutU32(children, 0xFF0000FFu);
    // Starts at 1 because the red entry is already written; 256 entries of four bytes make the
    // 1024 above.
    for (int i = 1; i < 256; ++i) {
        PutU32(children, 0xFF00FF00u);
    }
    std::vector<uint8_t> file;
    PutTag(file, "VOX ");
    PutU32(file, 150);
    PutTag(file, "MAIN");
    PutU32(file, 0);
    PutU32(file, static_cast<uint32_t>(children.size()));
    file.insert(file.end(), children.begin(), children.end());
    return file;
}

// A 16-bit PCM WAVE file.
inline std::vector<uint8_t> Wav(uint16_t channels, uint32_t rate,
                                const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The 36 bytes after this field and before the samples: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header.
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
    // Bytes per frame, stored here in a single byte, so channels can be at most 127.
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

// The stream is a temporary, so the file is closed when the statement ends and can be read
// straight away.
inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test_bytes
