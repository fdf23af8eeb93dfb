#pragma once

#include <cstddef>
#include <vector>

namespace sfxgen {

constexpr int SAMPLE_RATE = 44100;

// Float audio in [-1, 1], one vector per channel.
class Buffer {
public:
    Buffer() = default;
    Buffer(int channels, std::size_t frames);
    static Buffer OfSeconds(int channels, double seconds);

    int Channels() const { return static_cast<int>(mData.size()); }
    std::size_t Frames() const { return mData.empty() ? 0 : mData[0].size(); }
    double Seconds() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }

    std::vector<float>& Channel(int c) { return mData[c]; }
    const std::vector<float>& Channel(int c) const { return mData[c]; }

    void Scale(float gain);
    float Peak() const;
    // Adds a mono signal at a frame offset, panned with constant power (-1 left .. 1 right).
    void MixMono(const std::vector<float>& src, std::size_t offset, float gain, float pan);
    void RemoveDc();
    // Short fades so nothing starts or stops with a step.
    void FadeEdges(double inSeconds, double outSeconds);

private:
    std::vector<std::vector<float>> mData;
};

}  // namespace sfxgen
