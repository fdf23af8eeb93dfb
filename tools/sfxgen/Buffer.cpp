/*
 * Holds the sample arithmetic for sizing, gain, mixing, offset removal and edge fades. The changes
 * are made in place, and Frames(), taken from the first channel, sets the limits for mixing and
 * fading, so all channels must keep one length. Nothing here clips: a mix may go past 1, and
 * Peak() returns the largest magnitude reached.
 */
#include "Buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

Buffer::Buffer(int channels, std::size_t frames)
    : mData(channels, std::vector<float>(frames, 0.0f)) {}

Buffer Buffer::OfSeconds(int channels, double seconds) {
    return Buffer(channels, static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)));
}

void Buffer::Scale(float gain) {
    for (auto& ch : mData) {
        for (float& s : ch) {
            s *= gain;
        }
    }
}

float Buffer::Peak() const {
    float peak = 0.0f;
    for (const auto& ch : mData) {
        for (float s : ch) {
            peak = std::max(peak, std::fabs(s));
        }
    }
    return peak;
}

void Buffer::MixMono(const std::vector<float>& src, std::size_t offset, float gain, float pan) {
    if (offset >= Frames()) {
        return;
    }
    // A source running past the end is cut off, not wrapped; the check above keeps this
    // subtraction from going below zero.
    const std::size_t count = std::min(src.size(), Frames() - offset);
    if (Channels() == 1) {
        for (std::size_t i = 0; i < count; ++i) {
            mData[0][offset + i] += src[i] * gain;
        }
        return;
    }
    // Maps pan to an angle from 0 to 90 degrees: pan 0 gives 45 degrees and about 0.707 on each
    // side, so the squares of both gains add up to gain squared.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    const float left = gain * static_cast<float>(std::cos(angle));
    const float right = gain * static_cast<float>(std::sin(angle));
    for (std::size_t i = 0; i < count; ++i) {
        mData[0][offset + i] += src[i] * left;
        mData[1][offset + i] += src[i] * right;
    }
}

void Buffer::RemoveDc() {
    for (auto& ch : mData) {
        if (ch.empty()) {
            continue;
        }
        // Summed in double, as a float total would lose small samples over a long buffer.
        double sum = 0.0;
        for (float s : ch) {
            sum += s;
        }
        const float mean = static_cast<float>(sum / ch.size());
        for (float& s : ch) {
            s -= mean;
        }
    }
}

void Buffer::FadeEdges(double inSeconds, double outSeconds) {
    const std::size_t frames = Frames();
    const std::size_t fadeIn = std::min(frames, static_cast<std::size_t>(inSeconds * SAMPLE_RATE));
    const std::size_t fadeOut =
        std::min(frames, static_cast<std::size_t>(outSeconds * SAMPLE_RATE));
    for (auto& ch : mData) {
        for (std::size_t i = 0; i < fadeIn; ++i) {
            const double t = static_cast<double>(i) / fadeIn;
            ch[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
        }
        for (std::size_t i = 0; i < fadeOut; ++i) {
            const double t = static_cast<double>(i) / fadeOut;
            // Counts back from the end, so the last frame becomes zero.
            ch[frames - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
        }
    }
}

}  // namespace sfxgen
