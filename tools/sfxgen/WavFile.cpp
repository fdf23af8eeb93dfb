/*
 * Converts between a Buffer of float channels and a 16-bit PCM WAV file, holding the whole file in
 * memory in both directions. Write builds the 44-byte header and interleaved samples through the
 * Put helpers and saves them in one go. Read walks the chunks with the matching Get helpers, so it
 * also copes with extra chunks before the samples. Both use the same 32767 scale.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace sfxgen {

namespace {

// Low byte first, as RIFF requires, whatever the byte order of the machine.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// Copies exactly four characters, so the tag must have at least four; the terminating zero is left
// out.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// The top byte is widened before the shift, since 0x80 or more shifted by 24 would not fit a
// signed int.
uint32_t GetU32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t GetU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

bool WavFile::Write(const std::string& path, const Buffer& buffer) {
    const uint32_t channels = static_cast<uint32_t>(buffer.Channels());
    const uint32_t frames = static_cast<uint32_t>(buffer.Frames());
    const uint32_t dataBytes = frames * channels * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 36 and not 44: 1000 stereo frames
    // give 4000 data bytes and a value of 4036.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, SAMPLE_RATE);
    PutU32(out, SAMPLE_RATE * channels * 2);
    PutU16(out, channels * 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        for (uint32_t c = 0; c < channels; ++c) {
            // Without the clamp, 1.2 would scale to 39320 and wrap to a negative sample. Full
            // scale is symmetric, from -32767 to 32767.
            const float s = std::clamp(buffer.Channel(static_cast<int>(c))[i], -1.0f, 1.0f);
            const auto v = static_cast<int16_t>(std::lround(s * 32767.0f));
            PutU16(out, static_cast<uint16_t>(v));
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // If the file could not be opened, the write does nothing and the stream's failed state makes
    // this false.
    return static_cast<bool>(file);
}

std::optional<Buffer> WavFile::Read(const std::string& path, int* sampleRate) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    uint16_t channels = 0;
    uint16_t bits = 0;
    uint32_t rate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t size = GetU32(chunk + 4);
        const std::size_t body = pos + 8;
        // Written as a subtraction so a huge size cannot overflow the sum; the loop condition
        // guarantees body is within the file.
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (GetU16(chunk + 8) != 1) {
                return std::nullopt;
            }
            channels = GetU16(chunk + 10);
            rate = GetU32(chunk + 12);
            bits = GetU16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Zero channels means no usable format chunk came before the data, and would also
            // divide by zero below.
            if (channels == 0 || bits != 16) {
                return std::nullopt;
            }
            // Rounds down, so a partial frame at the end is dropped: 10 bytes of stereo give 2
            // frames.
            const std::size_t frames = size / (2u * channels);
            Buffer buffer(channels, frames);
            for (std::size_t i = 0; i < frames; ++i) {
                for (int c = 0; c < channels; ++c) {
                    const auto v =
                        static_cast<int16_t>(GetU16(bytes.data() + body + (i * channels + c) * 2));
                    buffer.Channel(c)[i] = static_cast<float>(v) / 32767.0f;
                }
            }
            if (sampleRate != nullptr) {
                *sampleRate = static_cast<int>(rate);
            }
            return buffer;
        }
        // Chunks are padded to an even length that size does not count: a size of 5 moves on by 6
        // bytes after the header.
        pos = body + size + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace sfxgen
