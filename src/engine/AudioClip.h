#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded 16-bit PCM sound, interleaved.
struct AudioClip {
    std::string mPath;
    int mSampleRate = 0;
    int mChannels = 0;
    std::vector<int16_t> mSamples;

    bool Empty() const { return mSamples.empty(); }
    float GetLengthSeconds() const {
        return mSampleRate > 0 && mChannels > 0
                   ? static_cast<float>(mSamples.size()) / static_cast<float>(mSampleRate * mChannels)
                   : 0.0f;
    }

    // Reads a RIFF WAVE file of 8- or 16-bit PCM; anything else is empty.
    static AudioClip ParseWav(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
};

}  // namespace engine
