#include "engine/AudioClip.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

AudioClip Fail(std::string* error, const char* why) {
    if (error != nullptr) {
        *error = why;
    }
    return {};
}

constexpr size_t kMaxSamples = 64u * 1024u * 1024u;

}  // namespace

AudioClip AudioClip::ParseWav(const std::vector<uint8_t>& b, std::string* error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        return Fail(error, "not a WAVE file");
    }
    int channels = 0;
    int rate = 0;
    int bits = 0;
    size_t pos = 12;
    while (b.size() - pos >= 8) {
        const uint32_t size = U32(b, pos + 4);
        const size_t body = pos + 8;
        if (size > b.size() - body) {
            return Fail(error, "truncated chunk");
        }
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0) {
            if (size < 16 || U16(b, body) != 1) {
                return Fail(error, "not PCM");
            }
            channels = U16(b, body + 2);
            rate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000 || (bits != 8 && bits != 16)) {
                return Fail(error, "unsupported format");
            }
            AudioClip clip;
            clip.mChannels = channels;
            clip.mSampleRate = rate;
            const size_t count = bits == 16 ? size / 2 : size;
            if (count > kMaxSamples) {
                return Fail(error, "too long");
            }
            clip.mSamples.resize(count - count % static_cast<size_t>(channels));
            if (bits == 16 && std::endian::native == std::endian::little) {
                // Music runs to megabytes: copy the little-endian samples in one go.
                std::memcpy(clip.mSamples.data(), b.data() + body, clip.mSamples.size() * sizeof(int16_t));
                return clip;
            }
            for (size_t i = 0; i < clip.mSamples.size(); ++i) {
                clip.mSamples[i] = bits == 16 ? static_cast<int16_t>(U16(b, body + i * 2))
                                              : static_cast<int16_t>((b[body + i] - 128) << 8);
            }
            return clip;
        }
        pos = body + size + (size & 1);
    }
    return Fail(error, "no data chunk");
}

}  // namespace engine
