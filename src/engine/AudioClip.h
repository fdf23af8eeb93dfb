#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded 16-bit PCM sound, interleaved; or a long sound left in its WAVE
// file, which a device that can stream reads while it plays.
struct AudioClip {
    std::string mPath;
    int mSampleRate = 0;
    int mChannels = 0;
    std::vector<int16_t> mSamples;
    std::string mStreamFile;   // set when the samples stayed in this file
    size_t mStreamFrames = 0;  // how many frames that file holds

    bool IsStreamed() const { return !mStreamFile.empty(); }
    bool Empty() const { return mSamples.empty() && !IsStreamed(); }
    size_t GetFrameCount() const {
        if (IsStreamed()) {
            return mStreamFrames;
        }
        return mChannels > 0 ? mSamples.size() / static_cast<size_t>(mChannels) : 0;
    }
    float GetLengthSeconds() const {
        return mSampleRate > 0
                   ? static_cast<float>(GetFrameCount()) / static_cast<float>(mSampleRate)
                   : 0.0f;
    }

    // Reads a RIFF WAVE file of 8- or 16-bit PCM; anything else is empty.
    static AudioClip ParseWav(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    // The format and length from the first bytes of the WAVE file `file` of
    // `fileSize` bytes; the samples stay in the file.
    static AudioClip ParseWavHead(const std::vector<uint8_t>& head, uint64_t fileSize,
                                  const std::string& file, std::string* error = nullptr);
};

}  // namespace engine
