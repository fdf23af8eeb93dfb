/*
 * Produces the wet signals for room reverb and echo, leaving the mix with the dry sound to the
 * caller. The reverb folds its input to mono and runs it, for each output channel, through eight
 * combs side by side and then four allpasses in a row. The echo keeps one circular delay line per
 * channel and handles at most two channels.
 */
#include "Reverb.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sfxgen {

namespace {

constexpr std::array<int, 8> COMB_LENGTHS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALLPASS_LENGTHS = {556, 441, 341, 225};
// Each further channel gets longer delays, for example 1139 instead of 1116 samples in the first
// comb, so the sides differ although both receive the same mono input.
constexpr int STEREO_SPREAD = 23;

class Comb {
public:
    explicit Comb(int length) : mLine(length, 0.0f) {}

    // The output is what went in one line length ago. The feedback passes through a one-pole
    // low-pass held in mStore, so high frequencies fade faster as damp rises.
    float Process(float x, float feedback, float damp) {
        const float out = mLine[mPos];
        mStore = out * (1.0f - damp) + mStore * damp;
        mLine[mPos] = x + mStore * feedback;
        mPos = (mPos + 1) % mLine.size();
        return out;
    }

private:
    std::vector<float> mLine;
    std::size_t mPos = 0;
    float mStore = 0.0f;
};

class Allpass {
public:
    explicit Allpass(int length) : mLine(length, 0.0f) {}

    float Process(float x) {
        const float delayed = mLine[mPos];
        const float out = delayed - x;
        mLine[mPos] = x + delayed * 0.5f;
        mPos = (mPos + 1) % mLine.size();
        return out;
    }

private:
    std::vector<float> mLine;
    std::size_t mPos = 0;
};

}  // namespace

Buffer Reverb::Wet(const Buffer& input, float room, float damp) {
    // Room 0 to 1 maps to 0.7 to 0.98, staying below 1 so that the tail dies away.
    const float feedback = 0.7f + 0.28f * room;
    // Both sides of the room are fed from the mono sum.
    std::vector<float> mono(input.Frames(), 0.0f);
    for (int c = 0; c < input.Channels(); ++c) {
        for (std::size_t i = 0; i < mono.size(); ++i) {
            mono[i] += input.Channel(c)[i] * (0.03f / input.Channels());
        }
    }
    Buffer wet(input.Channels(), input.Frames());
    for (int c = 0; c < input.Channels(); ++c) {
        std::vector<Comb> combs;
        std::vector<Allpass> allpasses;
        for (int len : COMB_LENGTHS) {
            combs.emplace_back(len + c * STEREO_SPREAD);
        }
        for (int len : ALLPASS_LENGTHS) {
            allpasses.emplace_back(len + c * STEREO_SPREAD);
        }
        auto& out = wet.Channel(c);
        for (std::size_t i = 0; i < mono.size(); ++i) {
            float sum = 0.0f;
            for (auto& comb : combs) {
                sum += comb.Process(mono[i], feedback, damp);
            }
            for (auto& allpass : allpasses) {
                sum = allpass.Process(sum);
            }
            out[i] = sum;
        }
    }
    return wet;
}

Buffer Echo::Wet(const Buffer& input, double delaySeconds, float feedback) {
    Buffer wet(input.Channels(), input.Frames());
    const auto delay = static_cast<std::size_t>(delaySeconds * SAMPLE_RATE);
    const int channels = std::min(input.Channels(), 2);
    // A zero delay would leave the lines empty and make the modulo below divide by zero.
    if (delay == 0 || channels == 0) {
        return wet;
    }
    std::array<std::vector<float>, 2> lines = {std::vector<float>(delay, 0.0f),
                                               std::vector<float>(delay, 0.0f)};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < input.Frames(); ++i) {
        // Both old values are read before either line is written, since each line is fed from the
        // other one.
        const std::array<float, 2> delayed = {lines[0][pos], lines[1][pos]};
        for (int c = 0; c < channels; ++c) {
            // Only the left line takes new sound in stereo; crossed feedback then alternates sides.
            const float in =
                (channels == 2 && c == 1)
                    ? 0.0f
                    : input.Channel(c)[i] + (channels == 2 ? input.Channel(1)[i] : 0.0f);
            // In stereo a click is heard left after one delay, right after two at `feedback`, and
            // left after three at its square. In mono the index is 0 and the line feeds itself.
            lines[c][pos] = in + delayed[(c + 1) % channels] * feedback;
            wet.Channel(c)[i] = delayed[c];
        }
        pos = (pos + 1) % delay;
    }
    return wet;
}

}  // namespace sfxgen
