/*
 * Synthesizes spell and elemental effects, each as a mono buffer filled sample by sample. The
 * generators and filters live outside the lambda passed to RenderMono, so phase, noise state and
 * hold times carry on from one sample to the next. Inside it, layers are shaped by envelopes of t
 * and summed. The seeds are fixed, so adding, removing or reordering a noise draw changes what the
 * later draws of that generator give.
 */
#include <array>
#include <cmath>

#include "Biquad.h"
#include "Effects.h"
#include "Noise.h"
#include "Oscillator.h"
#include "Shape.h"

namespace sfxgen::effects {

using shape::AttackDecay;
using shape::Decay;
using shape::Glide;
using shape::Swell;

namespace {

// Random short sine bubbles that glide upwards, for water and poison.
class Bubbles {
public:
    Bubbles(uint32_t seed, double rate, double lowFreq, double highFreq)
        : mNoise(seed), mRate(rate), mLow(lowFreq), mHigh(highFreq) {}

    // One voice is shared by all bubbles: a new one restarts the age and cuts off the one before.
    // The chance per sample is rate * density / SAMPLE_RATE, so mRate is the average number of
    // starts per second at density 1, and a density of 0 starts none.
    float Next(double density) {
        if (mNoise.Unit() < mRate * density / SAMPLE_RATE) {
            // The random pitch is spread evenly in octaves, not in hertz: between 500 and 1600 Hz,
            // a draw of 0.5 gives about 894 Hz.
            mFreq = mLow * std::pow(mHigh / mLow, mNoise.Unit());
            mAge = 0.0;
        }
        mAge += 1.0 / SAMPLE_RATE;
        // By 60 ms the envelope has fallen to about 2 percent, so the cut is barely heard.
        if (mAge > 0.06) {
            return 0.0f;
        }
        // The pitch climbs with age: 50 ms after its start a bubble is at 1.4 times its first
        // frequency.
        return mOsc.Sine(mFreq * (1.0 + 8.0 * mAge)) * AttackDecay(mAge, 0.002, 0.015);
    }

private:
    Noise mNoise;
    Oscillator mOsc;
    double mRate;
    double mLow;
    double mHigh;
    double mFreq = 0.0;
    // Starts beyond the 0.06 s limit, so nothing sounds before the first random start.
    double mAge = 1.0;
};

}  // namespace

// Fireball: a roaring swell of dark noise, crackling embers and a dropping whoosh.
Buffer MagicFire() {
    Noise noise(101);
    Biquad roar;
    Biquad crackle;
    crackle.HighPass(3000.0, 0.7);
    return RenderMono(0.85, [&](double t) {
        // The cutoff is set again for each sample to follow the sweep; halfway, at 0.4 s, it is
        // about 1140 Hz.
        roar.LowPass(Glide(t, 2600.0, 500.0, 0.8), 1.1);
        // The Swell length equals the render length, so the roar reaches zero just as the buffer
        // ends. Change the two together.
        const float body = roar.Process(noise.White()) * Swell(t, 0.04, 0.5, 0.85) * 1.4f;
        // About one sample in 250 becomes an impulse of random height, which the high-pass turns
        // into a short crack.
        const float spark = noise.Unit() < 0.004f ? 1.0f : 0.0f;
        const float embers = crackle.Process(spark * noise.White() * 6.0f) * Decay(t, 0.4);
        return body + embers;
    });
}

// Water: a splash burst, then a few bubbles rising through it.
Buffer MagicWater() {
    Noise noise(103);
    Biquad splash;
    Bubbles bubbles(107, 90.0, 500.0, 1600.0);
    return RenderMono(0.75, [&](double t) {
        splash.BandPass(Glide(t, 3500.0, 1200.0, 0.3), 0.8);
        const float burst = splash.Process(noise.White()) * AttackDecay(t, 0.004, 0.11) * 2.0f;
        // Bubbles wait for the first 50 ms of the splash. Their density then decays, from 90
        // starts a second to about 33 at 0.3 s.
        return burst + bubbles.Next(Decay(t - 0.05, 0.25) * (t > 0.05 ? 1.0 : 0.0)) * 0.5f;
    });
}

// Earth (monster attack): a growling low snarl over a ground-shaking rumble.
Buffer MagicEarth() {
    Oscillator growl;
    Oscillator rasp;
    Noise noise(109);
    Biquad rumble;
    rumble.LowPass(350.0, 0.9);
    Biquad tone;
    tone.LowPass(1200.0, 1.5);
    return RenderMono(0.65, [&](double t) {
        const double freq = Glide(t, 95.0, 55.0, 0.6);
        // The modulator runs at 1.5 times the growl's pitch and shifts its phase by up to 2.5
        // radians, which adds the rough overtones.
        const double fm = rasp.Sine(freq * 1.5) * 2.5;
        const float snarl = tone.Process(
            static_cast<float>(std::sin(TWO_PI * growl.Advance(freq) + fm)) + 0.3f * noise.White());
        const float ground = rumble.Process(noise.White()) * 3.0f;
        return (snarl * 0.8f + ground) * Swell(t, 0.02, 0.35, 0.65);
    });
}

// Light (ice): glassy bell partials, a crack of frost and a shimmer of tiny tinkles.
Buffer MagicLight() {
    constexpr std::array<double, 5> PARTIALS = {1568.0, 2489.0, 3951.0, 5274.0, 6645.0};
    std::array<Oscillator, PARTIALS.size()> glass;
    Noise noise(113);
    Biquad frost;
    frost.HighPass(5000.0, 0.7);
    Bubbles tinkles(127, 60.0, 3000.0, 7000.0);
    return RenderMono(0.9, [&](double t) {
        float bell = 0.0f;
        for (std::size_t i = 0; i < PARTIALS.size(); ++i) {
            // Higher partials are weaker and die sooner: the last, i = 4, has a third of the first
            // one's level and a decay of 0.135 s instead of 0.35 s.
            bell += glass[i].Sine(PARTIALS[i]) * AttackDecay(t, 0.001, 0.35 / (1.0 + 0.4 * i)) /
                    (1.0f + 0.5f * i);
        }
        const float crack = frost.Process(noise.White()) * AttackDecay(t, 0.001, 0.03);
        return bell * 0.35f + crack * 0.8f + tinkles.Next(Swell(t, 0.05, 0.4, 0.9)) * 0.3f;
    });
}

// Dark: a soft puff of smoke, dark noise breathing out.
Buffer MagicDark() {
    Noise noise(131);
    Biquad smoke;
    Oscillator sub;
    return RenderMono(0.55, [&](double t) {
        smoke.LowPass(Glide(t, 1600.0, 300.0, 0.5), 0.9);
        const float puff = smoke.Process(noise.White()) * AttackDecay(t, 0.015, 0.12) * 2.5f;
        return puff + sub.Sine(Glide(t, 90.0, 50.0, 0.3)) * AttackDecay(t, 0.01, 0.08) * 0.5f;
    });
}

// Spell: a magical rising run of shimmering bells over sparkling noise.
Buffer Spell() {
    constexpr std::array<double, 6> NOTES = {74, 78, 81, 86, 90, 93};
    std::array<Oscillator, NOTES.size()> bells;
    std::array<Oscillator, NOTES.size()> mods;
    Noise noise(137);
    Biquad sparkle;
    sparkle.HighPass(6000.0, 0.7);
    return RenderMono(0.9, [&](double t) {
        float v = 0.0f;
        for (std::size_t i = 0; i < NOTES.size(); ++i) {
            // Bells enter 45 ms apart, the sixth at 0.225 s. Skipping a bell before its entry also
            // leaves its oscillators untouched, so it starts from phase 0.
            const double local = t - 0.045 * i;
            if (local < 0.0) {
                continue;
            }
            const double freq = MidiToHz(NOTES[i]);
            const double m = mods[i].Sine(freq * 1.41) * 0.8;
            v += static_cast<float>(std::sin(TWO_PI * bells[i].Advance(freq) + m)) *
                 AttackDecay(local, 0.003, 0.18);
        }
        const float glitter = sparkle.Process(noise.White()) * Swell(t, 0.05, 0.5, 0.9) * 0.3f;
        return v * 0.3f + glitter;
    });
}

// Poison: murky bubbling in a swamp.
Buffer Poison() {
    Bubbles bubbles(139, 45.0, 180.0, 600.0);
    Noise noise(149);
    Biquad murk;
    murk.LowPass(400.0, 0.7);
    return RenderMono(0.65, [&](double t) {
        const float env = Swell(t, 0.03, 0.2, 0.65);
        return (bubbles.Next(1.0) * 0.9f + murk.Process(noise.White()) * 0.6f) * env;
    });
}

// Light blade (electric): a crackling buzz of zaps jumping in pitch.
Buffer LightBlade() {
    Oscillator buzz;
    Noise noise(151);
    Biquad hiss;
    hiss.BandPass(4000.0, 1.0);
    double freq = 120.0;
    double hold = 0.0;
    return RenderMono(0.5, [&](double t) {
        // Counts down the time left for the current pitch. Starting from 0, it makes the first
        // sample draw a pitch of 70 to 330 Hz, held for 10 to 40 ms.
        hold -= 1.0 / SAMPLE_RATE;
        if (hold <= 0.0) {
            freq = 70.0 + 260.0 * noise.Unit();
            hold = 0.01 + 0.03 * noise.Unit();
        }
        // One draw drives both the buzz level and the hiss, so the two crackle together.
        const float n = noise.White();
        const float zap = buzz.Square(freq, 0.3) * (0.5f + 0.5f * std::fabs(n));
        return (std::tanh(zap * 1.5f) * 0.5f + hiss.Process(n) * 0.9f) * Swell(t, 0.003, 0.2, 0.5) *
               (0.7f + 0.3f * Decay(t, 0.05));
    });
}

}  // namespace sfxgen::effects
