/*
 * Turns one note into mono samples by running a per-instrument recipe sample by sample.
 * VoiceRenderer::Render converts the MIDI note to a frequency and picks the recipe, which sets up
 * its own oscillators, filters and noise and hands Fill a function of time. Fill owns the buffer,
 * the clock and the closing fade. Held voices shape their level with Gate and add time after the
 * gate for the release, while drums use AttackDecay and a length of their own. The generators are
 * local to a call, so one note leaves no state for the next.
 */
#include "Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Biquad.h"
#include "Noise.h"
#include "Oscillator.h"
#include "Shape.h"

namespace sfxgen {

namespace {

using shape::AttackDecay;
using shape::Decay;
using shape::Glide;

// The extra sample keeps the buffer from being empty, even for a duration of zero.
std::vector<float> Samples(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * SAMPLE_RATE) + 1, 0.0f);
}

// Gate with a raised-cosine attack and a release after the gate closes.
float Gate(double t, double gate, double attack, double release) {
    // Halfway through the attack the cosine is 0, so the level is 0.5; testing t < attack first
    // also avoids dividing by a zero attack.
    float v =
        t < attack ? static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t / attack)) : 1.0f;
    // The release multiplies the attack level instead of replacing it, so a gate shorter than the
    // attack closes without a jump.
    if (t > gate) {
        const double r = (t - gate) / release;
        v *= r >= 1.0 ? 0.0f : static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * r));
    }
    return v;
}

// Calls f once per sample in rising time order. The recipes depend on that, because their
// oscillators, filters and noise advance with each call and would drift if a sample were skipped
// or repeated.
template <typename F>
std::vector<float> Fill(double seconds, F&& f) {
    std::vector<float> out = Samples(seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = f(static_cast<double>(i) / SAMPLE_RATE);
    }
    // Whatever the recipe, the last samples fall to silence.
    const std::size_t fade = std::min<std::size_t>(out.size(), 256);
    // Runs backwards from the end: the last sample is multiplied by 0, the one before by 1/256,
    // and so on. A buffer under 256 samples fades over its whole length.
    for (std::size_t i = 0; i < fade; ++i) {
        out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return out;
}

// FM: the modulator's sine is added to the carrier's phase in radians. The gate is held 1.5 s
// longer than the note and released over 1 s, which adds up to the 2.5 s of extra length.
std::vector<float> GlassBell(double freq, double gate) {
    Oscillator carrier;
    Oscillator mod;
    Oscillator octave;
    const double length = gate + 2.5;
    return Fill(length, [&](double t) {
        // The inharmonic sidebands ring only in the strike, so the note stays clearly pitched.
        const double m = mod.Sine(freq * 3.5) * 1.1 * Decay(t, 0.12);
        const float v = static_cast<float>(std::sin(TWO_PI * carrier.Advance(freq) + m)) +
                        octave.Sine(freq * 2.0) * 0.2f * Decay(t, 0.4);
        return v * AttackDecay(t, 0.003, 0.9) * Gate(t, gate + 1.5, 0.003, 1.0);
    });
}

// A delay line of noise is read in a circle, and each value is written back averaged and slightly
// weaker, so the noise settles into a decaying pitched tone. The line's length sets the pitch, and
// the seed sets the noise it starts from.
std::vector<float> Pluck(double freq, double gate, uint32_t seed) {
    // Averaging neighbours shortens the loop by half a sample; the allpass adds the fraction.
    const double period = SAMPLE_RATE / freq + 0.5;
    // Subtracting 0.1 before rounding down keeps frac between 0.1 and 1.1, away from 0 where coef
    // would reach 1 and the allpass would stop settling. A period of 100.5 gives length 100, frac
    // 0.5 and coef 1/3; 100.05 gives length 99 and frac 1.05. The minimum of 2 keeps the two
    // neighbours distinct.
    const auto length = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.1)));
    const double frac = period - length;
    const double coef = (1.0 - frac) / (1.0 + frac);
    Noise noise(seed);
    std::vector<float> line(length);
    Biquad soften;
    soften.LowPass(std::min(freq * 8.0, 9000.0), 0.7);
    for (float& s : line) {
        s = soften.Process(noise.White());
    }
    std::size_t pos = 0;
    float apIn = 0.0f;
    float apOut = 0.0f;
    const double total = gate + 0.6;
    return Fill(total, [&](double t) {
        const float out = line[pos];
        const float next = line[(pos + 1) % length];
        // The 0.996 is the loss on each trip round the loop. High notes go round more often per
        // second, so they die away sooner.
        const float avg = 0.5f * (out + next) * 0.996f;
        // Uses the previous input and output of the allpass, so apIn and apOut may be updated only
        // after this line.
        const float tuned = static_cast<float>(coef * avg + apIn - coef * apOut);
        apIn = avg;
        apOut = tuned;
        line[pos] = tuned;
        pos = (pos + 1) % length;
        return out * Gate(t, gate, 0.001, 0.5);
    });
}

std::vector<float> SquareLead(double freq, double gate) {
    Oscillator osc;
    Oscillator vib;
    Biquad tone;
    tone.LowPass(3200.0, 0.7);
    return Fill(gate + 0.1, [&](double t) {
        // Vibrato waits 0.2 s and then grows over 0.3 s: at 0.35 s the depth is 0.003, and from
        // 0.5 s it stays at 0.006. Short notes therefore stay straight.
        const double depth = std::clamp((t - 0.2) / 0.3, 0.0, 1.0) * 0.006;
        const float v = osc.Square(freq * (1.0 + depth * vib.Sine(5.5)), 0.5);
        return tone.Process(v) * Gate(t, gate, 0.006, 0.08) * (0.8f + 0.2f * Decay(t, 0.15));
    });
}

std::vector<float> Flute(double freq, double gate, uint32_t seed) {
    Oscillator osc;
    Oscillator vib;
    Noise noise(seed);
    Biquad breath;
    breath.BandPass(freq * 2.0, 3.0);
    return Fill(gate + 0.15, [&](double t) {
        const double depth = std::clamp((t - 0.15) / 0.3, 0.0, 1.0) * 0.005;
        const double f = freq * (1.0 + depth * vib.Sine(5.0));
        const double p = osc.Advance(f);
        // Triangle and sine are both computed from the single phase p, so they cannot drift apart.
        // The triangle runs from -1 at p = 0 to 1 at p = 0.5 and back, and the weights 0.7 and 0.3
        // keep the sum within 1.
        const float body = static_cast<float>(0.7 * (p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p) +
                                              0.3 * std::sin(TWO_PI * p));
        return (body + breath.Process(noise.White()) * 0.5f) * Gate(t, gate, 0.04, 0.12);
    });
}

std::vector<float> SoftBass(double freq, double gate) {
    Oscillator tri;
    Oscillator sub;
    return Fill(gate + 0.1, [&](double t) {
        return (tri.Triangle(freq) * 0.6f + sub.Sine(freq) * 0.5f) * Gate(t, gate, 0.008, 0.08);
    });
}

std::vector<float> SawBass(double freq, double gate) {
    Oscillator a;
    Oscillator b;
    Biquad filter;
    return Fill(gate + 0.08, [&](double t) {
        // The cutoff is set anew for each sample: 8.5 times the note while Decay is 1, closing
        // towards 1.5 times as it nears 0.
        filter.LowPass(freq * (1.5 + 7.0 * Decay(t, 0.08)), 1.4);
        // The square is 0.3% sharp, so at 100 Hz the two beat slowly, about once in three seconds.
        const float v = a.Saw(freq) * 0.5f + b.Square(freq * 1.003, 0.5) * 0.4f;
        return filter.Process(v) * Gate(t, gate, 0.004, 0.06);
    });
}

std::vector<float> Pad(double freq, double gate) {
    std::array<Oscillator, 3> saws = {Oscillator(0.0), Oscillator(0.33), Oscillator(0.71)};
    // At 440 Hz the three saws run at about 438.2, 440 and 442.2 Hz; their slow beating gives the
    // pad its movement.
    constexpr std::array<double, 3> DETUNE = {0.996, 1.0, 1.005};
    Biquad filter;
    filter.LowPass(std::min(freq * 4.0, 2400.0), 0.6);
    return Fill(gate + 1.0, [&](double t) {
        float v = 0.0f;
        for (std::size_t i = 0; i < saws.size(); ++i) {
            v += saws[i].Saw(freq * DETUNE[i]);
        }
        // With a 0.5 s attack, a shorter gate never reaches full level. The 0.9 s release ends
        // inside the extra second.
        return filter.Process(v / 3.0f) * Gate(t, gate, 0.5, 0.9);
    });
}

std::vector<float> Choir(double freq, double gate) {
    std::array<Oscillator, 4> saws = {Oscillator(0.1), Oscillator(0.4), Oscillator(0.6),
                                      Oscillator(0.9)};
    constexpr std::array<double, 4> DETUNE = {0.993, 0.998, 1.003, 1.008};
    Oscillator vib;
    std::array<Biquad, 2> formants;
    formants[0].BandPass(700.0, 4.0);
    formants[1].BandPass(1150.0, 5.0);
    return Fill(gate + 0.8, [&](double t) {
        // One wobble drives all four saws, so the vibrato moves them together and their detuning
        // ratios hold.
        const double wobble = 1.0 + 0.004 * vib.Sine(4.8);
        float v = 0.0f;
        for (std::size_t i = 0; i < saws.size(); ++i) {
            v += saws[i].Saw(freq * DETUNE[i] * wobble);
        }
        v *= 0.25f;
        // The two bands stay at 700 and 1150 Hz whatever the note, which keeps the vowel the same
        // across pitches. The small unfiltered share lets the rest of the spectrum through.
        const float voiced =
            formants[0].Process(v) * 1.6f + formants[1].Process(v) * 1.0f + v * 0.15f;
        return voiced * Gate(t, gate, 0.35, 0.7);
    });
}

std::vector<float> Brass(double freq, double gate) {
    Oscillator a;
    Oscillator b;
    Biquad filter;
    return Fill(gate + 0.12, [&](double t) {
        const double swell = std::clamp(t / 0.06, 0.0, 1.0);
        // The factor starts at 1.2, climbs as swell reaches 1 at 0.06 s, then eases down to 4.5 as
        // Decay fades, giving a bright onset and a slightly darker hold.
        filter.LowPass(freq * (1.2 + 4.5 * swell - 1.2 * (1.0 - Decay(t, 0.3))), 0.9);
        const float v = a.Saw(freq) * 0.5f + b.Saw(freq * 1.004) * 0.5f;
        return filter.Process(v) * Gate(t, gate, 0.02, 0.1);
    });
}

// Pitch rises in a straight line to 1.72 times the note at 0.12 s. The length is fixed, so the
// gate has no part in it.
std::vector<float> Drop(double freq) {
    Oscillator osc;
    return Fill(0.12, [&](double t) {
        return osc.Sine(freq * (1.0 + 6.0 * t)) * AttackDecay(t, 0.001, 0.025);
    });
}

// Serves both KICK and HEART; a click of 0 silences the noise part. The noise seed is fixed, so
// hits do not vary with the caller's seed. Length follows decay: 0.16 gives 0.8 s.
std::vector<float> Kick(double from, double to, double decay, float click) {
    Oscillator osc;
    Noise noise(7);
    Biquad lp;
    lp.LowPass(3000.0, 0.7);
    return Fill(decay * 5.0, [&](double t) {
        return osc.Sine(Glide(t, from, to, 0.06)) * AttackDecay(t, 0.001, decay) +
               lp.Process(noise.White()) * AttackDecay(t, 0.0005, 0.003) * click;
    });
}

// The attack is added to the length so a slow start does not cut into the tail: the shaker lasts 5
// * 0.03 + 0.012 = 0.162 s.
std::vector<float> NoiseHit(uint32_t seed, double highPass, double decay, double attack = 0.0005) {
    Noise noise(seed);
    Biquad hp;
    hp.HighPass(highPass, 0.7);
    return Fill(decay * 5.0 + attack, [&](double t) {
        return hp.Process(noise.White()) * AttackDecay(t, attack, decay);
    });
}

// Also makes the rim, with a shorter decay and a higher tone. The tone starts 1.3 times too high,
// so 190 Hz begins at 247.
std::vector<float> Snare(uint32_t seed, double decay, double toneFreq, float toneGain) {
    Noise noise(seed);
    Biquad band;
    band.BandPass(1900.0, 0.6);
    Oscillator tone;
    return Fill(decay * 5.0, [&](double t) {
        return band.Process(noise.White()) * AttackDecay(t, 0.0005, decay) * 1.5f +
               tone.Sine(Glide(t, toneFreq * 1.3, toneFreq, 0.02)) * AttackDecay(t, 0.0008, 0.04) *
                   toneGain;
    });
}

// The fixed 0.8 s is five times the 0.16 decay of the tone.
std::vector<float> Tom(double freq, uint32_t seed) {
    Oscillator osc;
    Noise noise(seed);
    Biquad lp;
    lp.LowPass(1500.0, 0.7);
    return Fill(0.8, [&](double t) {
        return osc.Sine(Glide(t, freq * 1.5, freq, 0.08)) * AttackDecay(t, 0.001, 0.16) +
               lp.Process(noise.White()) * AttackDecay(t, 0.001, 0.02) * 0.5f;
    });
}

std::vector<float> Crash(uint32_t seed) {
    Noise noise(seed);
    Biquad hp;
    hp.HighPass(3500.0, 0.6);
    Biquad band;
    band.BandPass(6500.0, 0.8);
    return Fill(2.5, [&](double t) {
        // Drawn once so both filters shape the same noise; a second draw would feed them unrelated
        // samples.
        const float n = noise.White();
        return (hp.Process(n) * 0.6f + band.Process(n) * 0.8f) * AttackDecay(t, 0.001, 0.55);
    });
}

std::vector<float> Timpani(double freq, uint32_t seed) {
    Oscillator fundamental;
    Oscillator overtone;
    Noise noise(seed);
    Biquad mallet;
    mallet.LowPass(800.0, 0.7);
    return Fill(1.6, [&](double t) {
        // The strike starts 3% sharp and settles. The overtone is taken from the same f, so it
        // stays a fifth above throughout.
        const double f = freq * (1.0 + 0.03 * Decay(t, 0.05));
        return fundamental.Sine(f) * AttackDecay(t, 0.002, 0.45) +
               overtone.Sine(f * 1.5) * AttackDecay(t, 0.002, 0.2) * 0.4f +
               mallet.Process(noise.White()) * AttackDecay(t, 0.001, 0.015);
    });
}

}  // namespace

// Drums with fixed tuning ignore midi, and drums and the water drop ignore gateSeconds. The seed
// matters only to recipes that take it.
std::vector<float> VoiceRenderer::Render(Voice voice, double midi, double gateSeconds,
                                         uint32_t seed) {
    const double freq = MidiToHz(midi);
    switch (voice) {
        case Voice::GLASS_BELL:
            return GlassBell(freq, gateSeconds);
        case Voice::PLUCK:
            return Pluck(freq, gateSeconds, seed);
        case Voice::SQUARE_LEAD:
            return SquareLead(freq, gateSeconds);
        case Voice::FLUTE:
            return Flute(freq, gateSeconds, seed);
        case Voice::SOFT_BASS:
            return SoftBass(freq, gateSeconds);
        case Voice::SAW_BASS:
            return SawBass(freq, gateSeconds);
        case Voice::PAD:
            return Pad(freq, gateSeconds);
        case Voice::CHOIR:
            return Choir(freq, gateSeconds);
        case Voice::BRASS:
            return Brass(freq, gateSeconds);
        case Voice::DROP:
            return Drop(freq);
        case Voice::KICK:
            return Kick(150.0, 48.0, 0.16, 0.6f);
        case Voice::HEART:
            return Kick(75.0, 38.0, 0.13, 0.0f);
        case Voice::SNARE:
            return Snare(seed, 0.09, 190.0, 0.6f);
        case Voice::RIM:
            return Snare(seed, 0.025, 420.0, 0.8f);
        case Voice::HAT_CLOSED:
            return NoiseHit(seed, 7500.0, 0.025);
        case Voice::HAT_OPEN:
            return NoiseHit(seed, 7000.0, 0.16);
        case Voice::SHAKER:
            return NoiseHit(seed, 5500.0, 0.03, 0.012);
        case Voice::TOM:
            return Tom(freq, seed);
        case Voice::CRASH:
            return Crash(seed);
        case Voice::TIMPANI:
            return Timpani(freq, seed);
    }
    // Reached only by a value outside the enum, which yields no samples. With no default case, a
    // compiler can warn when a new voice is left out.
    return {};
}

}  // namespace sfxgen
