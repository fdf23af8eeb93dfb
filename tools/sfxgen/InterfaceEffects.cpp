/*
 * Synthesises short mono effects from oscillators, noise and filters. Each function sets up its
 * sources, then gives RenderMono a callback that turns the time t in seconds into one sample. The
 * sources and filters carry state from call to call, so the callback counts on being run in time
 * order, once per sample. Sounds made of several events subtract a start time from t to give each
 * event its own envelope.
 */
#include <array>

#include "Biquad.h"
#include "Effects.h"
#include "Noise.h"
#include "Oscillator.h"
#include "Shape.h"

namespace sfxgen::effects {

using shape::AttackDecay;
using shape::Decay;
using shape::Swell;

// Hard cursor click: a bright noise tick over a short 2.4 kHz knock.
Buffer Button() {
    Noise noise(11);
    Biquad hp;
    hp.HighPass(3000.0, 0.7);
    Oscillator knock;
    return RenderMono(0.06, [&](double t) {
        const float tick = hp.Process(noise.White()) * AttackDecay(t, 0.0004, 0.003);
        const float body =
            knock.Sine(shape::Glide(t, 2600.0, 1900.0, 0.02)) * AttackDecay(t, 0.0005, 0.012);
        return tick * 0.9f + body * 0.6f;
    });
}

// Cancel: a soft two-step falling system tone.
Buffer Cancel() {
    Oscillator osc;
    return RenderMono(0.2, [&](double t) {
        // One oscillator plays both tones, so its phase runs on through the jump at 0.08 s. The
        // drop is a fifth, a ratio of about 3 to 2.
        const double freq = t < 0.08 ? 987.8 : 659.3;
        // Time restarts for the second tone: t = 0.1 gives 0.02, so it gets its own attack.
        const double local = t < 0.08 ? t : t - 0.08;
        const float env = t < 0.08
                              ? AttackDecay(local, 0.003, 0.035) * Swell(local, 0.0, 0.01, 0.08)
                              : AttackDecay(local, 0.003, 0.04) * Swell(local, 0.0, 0.02, 0.12);
        return osc.Square(freq, 0.25) * env;
    });
}

// Refusal: a low buzzy "bu-bu" with a slight detune.
Buffer Ng() {
    Oscillator a;
    Oscillator b;
    Biquad lp;
    lp.LowPass(1800.0, 0.7);
    return RenderMono(0.3, [&](double t) {
        // Two pulses, at 0 and 0.15 s. Before 0.15 the second one's time is negative, so the
        // envelope helpers have to give silence there.
        const float env = AttackDecay(t, 0.004, 0.05) * Swell(t, 0.0, 0.015, 0.12) +
                          AttackDecay(t - 0.15, 0.004, 0.06) * Swell(t - 0.15, 0.0, 0.03, 0.15);
        return lp.Process(a.Square(196.0) * 0.5f + b.Square(199.0) * 0.5f) * env;
    });
}

// Coin chime: two quick bell notes, B5 then E6.
Buffer Coin() {
    Oscillator carrier;
    Oscillator mod;
    return RenderMono(0.5, [&](double t) {
        const bool second = t >= 0.07;
        const double freq = second ? 1318.5 : 987.8;
        const double local = second ? t - 0.07 : t;
        const float env = second ? AttackDecay(local, 0.002, 0.09)
                                 : AttackDecay(local, 0.002, 0.06) * Swell(local, 0.0, 0.02, 0.07);
        // Shifts the carrier's phase, in radians, at three times its frequency; as this fades, the
        // bright strike turns into a plain sine. Using local makes the second note strike bright
        // again.
        const double m = mod.Sine(freq * 3.0) * 1.2 * Decay(local, 0.05);
        return static_cast<float>(std::sin(TWO_PI * carrier.Advance(freq) + m)) * env;
    });
}

// A short bright "ding-ding" upwards, for a found or learnt thing.
Buffer Good() {
    Oscillator osc;
    Oscillator shimmer;
    return RenderMono(0.4, [&](double t) {
        const bool second = t >= 0.09;
        const double freq = second ? 1760.0 : 1318.5;
        const double local = second ? t - 0.09 : t;
        const float env = second ? AttackDecay(local, 0.002, 0.1)
                                 : AttackDecay(local, 0.002, 0.1) * Swell(local, 0.0, 0.02, 0.09);
        return (osc.Triangle(freq) * 0.7f + shimmer.Sine(freq * 2.0) * 0.3f) * env;
    });
}

// Hero's death: one sad tone falling two octaves.
Buffer PlayerDeath() {
    Oscillator osc;
    Oscillator vib;
    return RenderMono(0.8, [&](double t) {
        // The vibrato scales with the pitch: 1 percent is 5.2 Hz at the start and 1.3 Hz at the
        // end, so it stays equally deep to the ear.
        const double freq = shape::Glide(t, 523.3, 130.8, 0.7) * (1.0 + 0.01 * vib.Sine(6.0));
        return osc.Triangle(freq) * Swell(t, 0.01, 0.25, 0.8) * Decay(t, 0.25);
    });
}

// King's voice: one formant-shaped syllable on a low glottal buzz.
Buffer KingVoice() {
    Oscillator glottis;
    std::array<Biquad, 3> formants;
    constexpr std::array<double, 3> FREQS = {570.0, 840.0, 2410.0};
    constexpr std::array<float, 3> GAINS = {1.0f, 0.6f, 0.25f};
    for (std::size_t i = 0; i < formants.size(); ++i) {
        // Tuned once, since the vowel stays fixed while the pitch falls. A Q of 6 makes the first
        // band about 95 Hz wide (570 / 6).
        formants[i].BandPass(FREQS[i], 6.0);
    }
    return RenderMono(0.11, [&](double t) {
        const double pitch = shape::Glide(t, 150.0, 120.0, 0.11);
        const float source = glottis.Saw(pitch);
        float v = 0.0f;
        for (std::size_t i = 0; i < formants.size(); ++i) {
            v += formants[i].Process(source) * GAINS[i];
        }
        return v * Swell(t, 0.01, 0.04, 0.11);
    });
}

// Recovery: a rising major arpeggio of soft chimes with a shimmer on top.
Buffer Recovery() {
    constexpr std::array<double, 5> NOTES = {72, 76, 79, 84, 88};
    std::array<Oscillator, NOTES.size()> tones;
    std::array<Oscillator, NOTES.size()> overtones;
    return RenderMono(1.0, [&](double t) {
        float v = 0.0f;
        for (std::size_t i = 0; i < NOTES.size(); ++i) {
            const double local = t - 0.07 * i;
            // Notes enter 0.07 s apart, the fifth at 0.28. Skipping a waiting note also leaves its
            // oscillators unmoved, so it starts from their initial phase.
            if (local < 0.0) {
                continue;
            }
            const double freq = MidiToHz(NOTES[i]);
            v += (tones[i].Sine(freq) * 0.6f + overtones[i].Sine(freq * 2.01) * 0.25f) *
                 AttackDecay(local, 0.01, 0.3);
        }
        return v * 0.35f * Swell(t, 0.0, 0.2, 1.0);
    });
}

// Equip: a shovel biting into earth, a crunchy scrape and a dull metal clink.
Buffer Equip() {
    Noise noise(23);
    Biquad dirt;
    Biquad grit;
    grit.HighPass(2500.0, 0.7);
    constexpr std::array<double, 4> PARTIALS = {820.0, 1970.0, 3130.0, 4410.0};
    std::array<Oscillator, PARTIALS.size()> metal;
    return RenderMono(0.4, [&](double t) {
        // Retuned for every sample; the filter keeps its history, so the sweep from 900 to 350 Hz
        // runs on without a restart.
        dirt.BandPass(shape::Glide(t, 900.0, 350.0, 0.2), 1.2);
        // Drawn once and shared, so scrape and crunch are two bands of the same noise.
        const float n = noise.White();
        const float scrape =
            dirt.Process(n) * Swell(t, 0.004, 0.12, 0.24) * (0.6f + 0.4f * noise.Unit());
        const float crunch = grit.Process(n) * AttackDecay(t, 0.001, 0.02) * 0.5f;
        float clink = 0.0f;
        for (std::size_t i = 0; i < PARTIALS.size(); ++i) {
            // Higher partials are quieter and shorter: the fourth has a decay of 0.024 and a
            // quarter of the first one's gain.
            clink += metal[i].Sine(PARTIALS[i]) * AttackDecay(t, 0.001, 0.06 / (1.0 + i * 0.5)) /
                     (1.0f + i);
        }
        return scrape * 1.3f + crunch + clink * 0.35f;
    });
}

// Eating (pulling a plant): a creaking stretch of roots, then the pop and crumbling soil.
Buffer Eat() {
    Noise noise(31);
    Biquad creak;
    Biquad soil;
    soil.LowPass(1500.0, 0.8);
    Oscillator pop;
    return RenderMono(0.55, [&](double t) {
        creak.BandPass(shape::Glide(t, 500.0, 1400.0, 0.25), 8.0);
        // Random samples drop to a quarter gain, which breaks the noise into grains for the creak.
        const float rough = noise.White() * (noise.Unit() < 0.2f ? 1.0f : 0.25f);
        const float stretch = creak.Process(rough) * Swell(t, 0.03, 0.03, 0.26) * 2.5f;
        // The pop begins where the stretch's envelope ends; t = 0.3 gives 0.04. While tp is
        // negative, neither the pop oscillator nor the soil filter is advanced.
        const double tp = t - 0.26;
        const float popped = tp < 0.0 ? 0.0f
                                      : pop.Sine(shape::Glide(tp, 900.0, 180.0, 0.05)) *
                                            AttackDecay(tp, 0.001, 0.04);
        const float crumbs = tp < 0.0 ? 0.0f
                                      : soil.Process(noise.White()) * AttackDecay(tp, 0.002, 0.07) *
                                            (noise.Unit() < 0.3f ? 1.0f : 0.2f);
        return stretch + popped * 0.8f + crumbs * 0.8f;
    });
}

}  // namespace sfxgen::effects
