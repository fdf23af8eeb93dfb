/*
 * Turns WAVE bytes into clips in two ways that share one chunk walk. The walk checks the format
 * and finds the data chunk; ParseWav then copies or widens its samples into memory, while
 * ParseWavHead keeps just the format, file name and frame count. A failure gives an empty clip,
 * with the reason written to error when the caller passed one.
 */
#include "engine/AudioClip.h"

#include <algorithm>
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

// Counts samples over all channels, so a stereo clip gets half as many frames. Streamed clips are
// not held to it.
constexpr size_t kMaxSamples = 64u * 1024u * 1024u;

// Where a WAVE file's samples are and what they are.
struct WavLayout {
    int mChannels = 0;
    int mRate = 0;
    int mBits = 0;
    size_t mDataAt = 0;
    uint64_t mDataBytes = 0;  // as the data chunk says; may run past the bytes at hand
    const char* mError = nullptr;
};

// Walks the chunks up to the data chunk. Only the data chunk may run past
// `b`: a file's head then still tells its format.
WavLayout FindWavData(const std::vector<uint8_t>& b) {
    WavLayout layout;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        layout.mError = "not a WAVE file";
        return layout;
    }
    size_t pos = 12;
    while (b.size() - pos >= 8) {
        const uint32_t size = U32(b, pos + 4);
        const size_t body = pos + 8;
        if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            // The fields are still 0 when no format chunk came first, so this also refuses a data
            // chunk ahead of its format.
            if (layout.mChannels < 1 || layout.mChannels > 2 || layout.mRate < 1000 ||
                layout.mRate > 192000 || (layout.mBits != 8 && layout.mBits != 16)) {
                layout.mError = "unsupported format";
                return layout;
            }
            layout.mDataAt = body;
            layout.mDataBytes = size;
            return layout;
        }
        // Compared with the bytes left instead of adding size to body, so a huge size cannot wrap
        // around.
        if (size > b.size() - body) {
            layout.mError = "truncated chunk";
            return layout;
        }
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0) {
            // The fields read below end at byte 15 of the body, hence the minimum of 16.
            if (size < 16 || U16(b, body) != 1) {
                layout.mError = "not PCM";
                return layout;
            }
            layout.mChannels = U16(b, body + 2);
            // A rate of 2^31 or more turns negative here and then fails the lower bound at the
            // data chunk.
            layout.mRate = static_cast<int>(U32(b, body + 4));
            layout.mBits = U16(b, body + 14);
        }
        pos = body + size + (size & 1);
    }
    layout.mError = "no data chunk";
    return layout;
}

}  // namespace

AudioClip AudioClip::ParseWav(const std::vector<uint8_t>& b, std::string* error) {
    const WavLayout layout = FindWavData(b);
    if (layout.mError != nullptr) {
        return Fail(error, layout.mError);
    }
    if (layout.mDataBytes > b.size() - layout.mDataAt) {
        return Fail(error, "truncated chunk");
    }
    const size_t count = layout.mBits == 16 ? layout.mDataBytes / 2 : layout.mDataBytes;
    if (count > kMaxSamples) {
        return Fail(error, "too long");
    }
    AudioClip clip;
    clip.mChannels = layout.mChannels;
    clip.mSampleRate = layout.mRate;
    // Keeps whole frames: 7 stereo samples become 6.
    clip.mSamples.resize(count - count % static_cast<size_t>(layout.mChannels));
    const size_t body = layout.mDataAt;
    if (layout.mBits == 16 && std::endian::native == std::endian::little) {
        // Music runs to megabytes: copy the little-endian samples in one go.
        std::memcpy(clip.mSamples.data(), b.data() + body, clip.mSamples.size() * sizeof(int16_t));
        return clip;
    }
    for (size_t i = 0; i < clip.mSamples.size(); ++i) {
        // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        clip.mSamples[i] = layout.mBits == 16 ? static_cast<int16_t>(U16(b, body + i * 2))
                                              : static_cast<int16_t>((b[body + i] - 128) << 8);
    }
    return clip;
}

AudioClip AudioClip::ParseWavHead(const std::vector<uint8_t>& head, uint64_t fileSize,
                                  const std::string& file, std::string* error) {
    const WavLayout layout = FindWavData(head);
    if (layout.mError != nullptr) {
        return Fail(error, layout.mError);
    }
    // A data chunk claiming more than the file holds plays what is there.
    const uint64_t present = fileSize > layout.mDataAt ? fileSize - layout.mDataAt : 0;
    // The walk let through just 1 or 2 channels of 8 or 16 bits, so this is 1, 2 or 4 and the
    // division is never by zero.
    const uint64_t frameBytes = static_cast<uint64_t>(layout.mChannels) * (layout.mBits / 8);
    // With 16-bit stereo, a claim of 1000 bytes and 400 present gives 100 frames; a partial last
    // frame is dropped.
    const uint64_t frames = std::min(layout.mDataBytes, present) / frameBytes;
    if (frames == 0) {
        return Fail(error, "no samples");
    }
    AudioClip clip;
    clip.mChannels = layout.mChannels;
    clip.mSampleRate = layout.mRate;
    // A name that is not empty is what marks the clip as streamed, so its empty mSamples does not
    // make it count as empty.
    clip.mStreamFile = file;
    clip.mStreamFrames = static_cast<size_t>(frames);
    return clip;
}

}  // namespace engine
