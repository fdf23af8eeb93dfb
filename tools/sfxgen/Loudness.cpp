/*
 * Measures a buffer's loudness and pushes it towards a target given in decibels. Normalize first
 * sets the peak, then repeats a cycle of measuring, saturating and restoring the peak until the
 * short-term RMS is close enough or the drive is used up. A sound that is still too loud at the
 * end is turned down instead. The buffer is changed in place.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

namespace {

constexpr float MAX_DRIVE_DB = 9.0f;
constexpr float MIN_PEAK = 0.631f;  // -4 dBFS

// For quiet samples tanh is nearly linear, so the gain there is about `drive`, while loud ones
// flatten out towards PEAK.
void SoftClip(Buffer& buffer, float drive) {
    for (int c = 0; c < buffer.Channels(); ++c) {
        for (float& s : buffer.Channel(c)) {
            s = Loudness::PEAK * std::tanh(s * drive / Loudness::PEAK);
        }
    }
}

void PeakTo(Buffer& buffer, float peak) {
    const float current = buffer.Peak();
    if (current > 0.0f) {
        buffer.Scale(peak / current);
    }
}

}  // namespace

float Loudness::ToDb(float linear) {
    // The floor keeps silence finite: an input of 0 gives -180 dB.
    return 20.0f * std::log10(std::max(linear, 1e-9f));
}

float Loudness::FromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

float Loudness::ShortTermRms(const Buffer& buffer) {
    const std::size_t window = SAMPLE_RATE / 20;
    const std::size_t frames = buffer.Frames();
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < buffer.Channels(); ++c) {
        for (std::size_t i = 0; i < frames; ++i) {
            const double s = buffer.Channel(c)[i];
            power[i] += s * s / buffer.Channels();
        }
    }
    if (frames < window) {
        double total = 0.0;
        for (double p : power) {
            total += p;
        }
        return frames == 0 ? 0.0f : static_cast<float>(std::sqrt(total / frames));
    }
    double sum = 0.0;
    double best = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        sum += power[i];
        if (i >= window) {
            sum -= power[i - window];
        }
        if (i + 1 >= window) {
            best = std::max(best, sum / window);
        }
    }
    // The running sum can drift slightly through rounding, so the root is guarded against a
    // negative value.
    return static_cast<float>(std::sqrt(std::max(best, 0.0)));
}

void Loudness::Normalize(Buffer& buffer, float targetRmsDb) {
    PeakTo(buffer, PEAK);
    const float target = FromDb(targetRmsDb);
    float drivenDb = 0.0f;
    for (int pass = 0; pass < 4; ++pass) {
        const float rms = ShortTermRms(buffer);
        const float missingDb = ToDb(target) - ToDb(rms);
        if (missingDb < 0.5f || drivenDb >= MAX_DRIVE_DB) {
            break;
        }
        // If 12 dB are missing, the first step is 9 dB and the next pass stops.
        const float stepDb = std::min(missingDb, MAX_DRIVE_DB - drivenDb);
        SoftClip(buffer, FromDb(stepDb));
        PeakTo(buffer, PEAK);
        drivenDb += stepDb;
    }
    const float rms = ShortTermRms(buffer);
    if (rms > target * FromDb(1.0f)) {
        // The trim is at most a factor of 0.631 / 0.891 = 0.708, about 3 dB.
        buffer.Scale(std::max(target / rms, MIN_PEAK / PEAK));
    }
}

}  // namespace sfxgen
