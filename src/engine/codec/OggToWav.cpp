/*
 * Decodes a whole Ogg Vorbis stream with stb_vorbis into one buffer that leaves room for the WAVE
 * header in front, so the samples need no second copy. The header is written last because its
 * sizes depend on how many frames really came out. Once opened, the decoder is closed before each
 * return.
 */
#include "engine/codec/OggToWav.h"

#include <climits>
#include <cstring>
#include <string_view>

#include <stb/stb_vorbis.h>

namespace engine {

namespace {

constexpr size_t kHeaderBytes = 44;
constexpr int kMaxChannels = 8;

// Writes the low byte first, into space that must already exist: 44100 over 4 bytes becomes 44 AC
// 00 00 in hex.
void Put(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    }
}

void PutTag(std::vector<uint8_t>& out, size_t at, std::string_view tag) {
    std::memcpy(&out[at], tag.data(), 4);
}

void WriteHeader(std::vector<uint8_t>& out, int channels, int rate, size_t dataBytes) {
    PutTag(out, 0, "RIFF");
    // Counts the bytes after this field: 100 data bytes give 44 - 8 + 100 = 136.
    Put(out, 4, static_cast<uint32_t>(kHeaderBytes - 8 + dataBytes), 4);
    PutTag(out, 8, "WAVE");
    PutTag(out, 12, "fmt ");
    Put(out, 16, 16, 4);
    Put(out, 20, 1, 2);  // PCM
    Put(out, 22, static_cast<uint32_t>(channels), 2);
    Put(out, 24, static_cast<uint32_t>(rate), 4);
    Put(out, 28, static_cast<uint32_t>(rate * channels * 2), 4);
    Put(out, 32, static_cast<uint32_t>(channels * 2), 2);
    Put(out, 34, 16, 2);
    PutTag(out, 36, "data");
    Put(out, 40, static_cast<uint32_t>(dataBytes), 4);
}

}  // namespace

std::optional<std::vector<uint8_t>> OggToWav::Convert(const std::vector<uint8_t>& ogg,
                                                      size_t maxBytes) {
    // stb_vorbis takes the length as an int.
    if (ogg.empty() || ogg.size() > static_cast<size_t>(INT_MAX)) {
        return std::nullopt;
    }
    int error = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(ogg.data(), static_cast<int>(ogg.size()), &error, nullptr);
    if (vorbis == nullptr) {
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const size_t frames = stb_vorbis_stream_length_in_samples(vorbis);
    // A count of zero is caught below before the division by 2 * channels. With maxBytes 1044 and
    // stereo, 1000 / 4 allows 250 frames.
    const size_t channels = static_cast<size_t>(info.channels);
    // The length is checked before anything that size is made.
    if (info.channels <= 0 || info.channels > kMaxChannels || info.sample_rate == 0 ||
        frames == 0 || maxBytes < kHeaderBytes ||
        frames > (maxBytes - kHeaderBytes) / (2 * channels)) {
        stb_vorbis_close(vorbis);
        return std::nullopt;
    }
    std::vector<uint8_t> wav(kHeaderBytes + frames * channels * 2);
    auto* samples = reinterpret_cast<short*>(wav.data() + kHeaderBytes);
    size_t done = 0;
    while (done < frames) {
        // The length passed in counts shorts over all channels, while the result counts frames,
        // hence the factor on one side only.
        const int got = stb_vorbis_get_samples_short_interleaved(
            vorbis, info.channels, samples + done * channels,
            static_cast<int>((frames - done) * channels));
        if (got <= 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    stb_vorbis_close(vorbis);
    if (done == 0) {
        return std::nullopt;
    }
    // A stream that ends early is cut to the frames it gave.
    wav.resize(kHeaderBytes + done * channels * 2);
    WriteHeader(wav, info.channels, static_cast<int>(info.sample_rate), done * channels * 2);
    return wav;
}

}  // namespace engine
