/*
 * Generates periodic waveforms one sample per call, and converts MIDI notes to hertz. Each
 * waveform method takes its phase from Advance, which also moves the oscillator on, so an instance
 * should be asked for one waveform once per output sample. Frequency may change between calls
 * without a jump in phase.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "Buffer.h"

namespace sfxgen {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// A phase accumulator with band-limited (polyBLEP) saw and square so bright tones do not alias.
class Oscillator {
public:
    explicit Oscillator(double startPhase = 0.0) : mPhase(startPhase) {}

    float Sine(double freq) { return static_cast<float>(std::sin(TWO_PI * Advance(freq))); }

    float Triangle(double freq) {
        const double p = Advance(freq);
        return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    }

    float Saw(double freq) {
        const double dt = freq / SAMPLE_RATE;
        const double p = Advance(freq);
        return static_cast<float>(2.0 * p - 1.0 - Blep(p, dt));
    }

    float Square(double freq, double duty = 0.5) {
        const double dt = freq / SAMPLE_RATE;
        const double p = Advance(freq);
        double v = p < duty ? 1.0 : -1.0;
        v += Blep(p, dt);
        // Smooths the falling edge by shifting the phase so that `duty` lands on 0: with duty 0.3,
        // p = 0.3 gives 0.
        v -= Blep(std::fmod(p + 1.0 - duty, 1.0), dt);
        return static_cast<float>(v);
    }

    // Phase in [0, 1) before this sample's step; lets callers build FM and custom shapes.
    double Advance(double freq) {
        const double p = mPhase;
        mPhase += freq / SAMPLE_RATE;
        mPhase -= std::floor(mPhase);
        return p;
    }

private:
    // Correction for an upward step at the phase wrap, nonzero only within one sample of it. Saw
    // falls there and so subtracts it.
    static double Blep(double p, double dt) {
        if (dt <= 0.0) {
            return 0.0;
        }
        if (p < dt) {
            const double x = p / dt;
            return x + x - x * x - 1.0;
        }
        if (p > 1.0 - dt) {
            const double x = (p - 1.0) / dt;
            return x * x + x + x + 1.0;
        }
        return 0.0;
    }

    double mPhase;
};

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
inline double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace sfxgen
