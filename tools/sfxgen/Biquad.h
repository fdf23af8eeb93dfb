/*
 * Filters a signal one sample at a time, with the response picked by calling one of three setters.
 * The setters replace only the coefficients and Process alone moves the history, so a sweep can
 * retune between samples without a restart. An object serves one signal, since its history belongs
 * to that stream.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "Oscillator.h"

namespace sfxgen {

// RBJ cookbook biquad; the cutoff may be changed every sample for sweeps.
class Biquad {
public:
    void LowPass(double freq, double q) { Design(freq, q, Kind::LOW); }
    void HighPass(double freq, double q) { Design(freq, q, Kind::HIGH); }
    void BandPass(double freq, double q) { Design(freq, q, Kind::BAND); }

    float Process(float x) {
        const double y = mB0 * x + mB1 * mX1 + mB2 * mX2 - mA1 * mY1 - mA2 * mY2;
        mX2 = mX1;
        mX1 = x;
        mY2 = mY1;
        mY1 = y;
        return static_cast<float>(y);
    }

private:
    enum class Kind { LOW, HIGH, BAND };

    void Design(double freq, double q, Kind kind) {
        // The upper limit is 19845 Hz, under half the sample rate, so sin(w) and with it alpha
        // stay positive.
        const double f = std::clamp(freq, 10.0, SAMPLE_RATE * 0.45);
        const double w = TWO_PI * f / SAMPLE_RATE;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
        const double a0 = 1.0 + alpha;
        double b0 = 0.0;
        double b1 = 0.0;
        double b2 = 0.0;
        switch (kind) {
            case Kind::LOW:
                b0 = (1.0 - cw) / 2.0;
                b1 = 1.0 - cw;
                b2 = b0;
                break;
            case Kind::HIGH:
                b0 = (1.0 + cw) / 2.0;
                b1 = -(1.0 + cw);
                b2 = b0;
                break;
            case Kind::BAND:
                b0 = alpha;
                b1 = 0.0;
                b2 = -alpha;
                break;
        }
        // Dividing by a0 here saves Process a division for every sample.
        mB0 = b0 / a0;
        mB1 = b1 / a0;
        mB2 = b2 / a0;
        mA1 = -2.0 * cw / a0;
        mA2 = (1.0 - alpha) / a0;
    }

    // Until a setter runs, these values return the input unchanged.
    double mB0 = 1.0, mB1 = 0.0, mB2 = 0.0, mA1 = 0.0, mA2 = 0.0;
    double mX1 = 0.0, mX2 = 0.0, mY1 = 0.0, mY2 = 0.0;
};

}  // namespace sfxgen
