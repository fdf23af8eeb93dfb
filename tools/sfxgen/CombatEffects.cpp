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

// A body impact: a falling sine thump, filtered noise crack and optional grit, the core of every
// hit.
struct Impact {
    double thumpFrom;
    double thumpTo;
    double thumpDecay;
    double crackFreq;
    double crackDecay;
    float crackGain;
    double length;
    uint32_t seed;
};

Buffer RenderImpact(const Impact& hit) {
    Oscillator thump;
    Noise noise(hit.seed);
    Biquad crack;
    crack.BandPass(hit.crackFreq, 0.9);
    Biquad body;
    body.LowPass(900.0, 0.7);
    return RenderMono(hit.length, [&](double t) {
        const float low = thump.Sine(Glide(t, hit.thumpFrom, hit.thumpTo, hit.thumpDecay * 2.0)) *
                          AttackDecay(t, 0.001, hit.thumpDecay);
        const float n = noise.White();
        const float high =
            crack.Process(n) * AttackDecay(t, 0.0005, hit.crackDecay) * hit.crackGain;
        const float mid = body.Process(n) * AttackDecay(t, 0.001, hit.crackDecay * 1.5) * 0.6f;
        return low + high + mid;
    });
}

// An air cut: band-passed noise whose centre rises and falls with the swing.
Buffer RenderWhoosh(double length, double lowFreq, double highFreq, uint32_t seed) {
    Noise noise(seed);
    Biquad band;
    return RenderMono(length, [&](double t) {
        const double u = t / length;
        const double sweep = std::sin(std::numbers::pi * u);
        band.BandPass(lowFreq * std::pow(highFreq / lowFreq, sweep), 2.0);
        const float env =
            static_cast<float>(std::pow(std::sin(std::numbers::pi * std::pow(u, 0.7)), 2.0));
        return band.Process(noise.White()) * env * 2.0f;
    });
}

// One footfall on stone, used by the stairs; it dies away within its 0.12 s.
float Footfall(double t, Oscillator& osc, Biquad& lp, Noise& noise) {
    if (t < 0.0 || t > 0.12) {
        return 0.0f;
    }
    const float thump = osc.Sine(Glide(t, 160.0, 70.0, 0.05)) * AttackDecay(t, 0.002, 0.03);
    const float scuff = lp.Process(noise.White()) * AttackDecay(t, 0.001, 0.015) * 0.8f;
    return (thump + scuff) * Swell(t, 0.0, 0.05, 0.12);
}

}  // namespace

// Stairs: four steps going down, each a little deeper and softer.
Buffer Stairs() {
    Oscillator osc;
    Noise noise(41);
    Biquad lp;
    lp.LowPass(2200.0, 0.7);
    return RenderMono(0.85, [&](double t) {
        const int step = std::min(3, static_cast<int>(t / 0.19));
        const double local = t - step * 0.19;
        return Footfall(local, osc, lp, noise) * (1.0f - 0.15f * step);
    });
}

// Step: a small springy hop, a rising blip over a soft landing thud.
Buffer Step() {
    Oscillator blip;
    Oscillator thud;
    return RenderMono(0.16, [&](double t) {
        const float up = blip.Triangle(Glide(t, 280.0, 760.0, 0.09)) * Swell(t, 0.004, 0.05, 0.12);
        const float land =
            thud.Sine(Glide(t, 140.0, 80.0, 0.04)) * AttackDecay(t, 0.002, 0.02) * 0.7f;
        return up * 0.6f + land;
    });
}

// Turning: a short whoosh of air.
Buffer PlayerTurn() {
    return RenderWhoosh(0.28, 450.0, 2400.0, 53);
}

// Miss: a thinner, quicker swing that meets nothing.
Buffer Miss() {
    return RenderWhoosh(0.2, 900.0, 4200.0, 59);
}

// Slash (normal hit, second variant): a blade's bright crack over a light thump.
Buffer Slash() {
    return RenderImpact({220.0, 90.0, 0.03, 3800.0, 0.03, 2.2f, 0.22, 61});
}

// Blow (normal hit, fifth variant): a heavy punch, deep thump and dull crunch.
Buffer Blow() {
    return RenderImpact({130.0, 45.0, 0.06, 1400.0, 0.025, 1.6f, 0.3, 67});
}

// Shockwave (normal hit): a plain mid hit.
Buffer Shockwave() {
    return RenderImpact({200.0, 70.0, 0.04, 2400.0, 0.03, 1.8f, 0.25, 71});
}

// Earth blade (strong hit): a sub-heavy impact with a long crumbling tail.
Buffer EarthBlade() {
    Buffer core = RenderImpact({110.0, 38.0, 0.1, 1800.0, 0.05, 2.0f, 0.5, 73});
    Noise noise(79);
    Biquad rumble;
    rumble.LowPass(500.0, 0.8);
    auto& out = core.Channel(0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        out[i] = std::tanh(1.6f * out[i]) +
                 rumble.Process(noise.White()) * AttackDecay(t, 0.003, 0.12) * 1.2f;
    }
    return core;
}

// Upgrade (battle sound): a hammer on steel, a clang of inharmonic partials after a sharp strike.
Buffer Upgrade() {
    constexpr std::array<double, 6> PARTIALS = {523.0, 1247.0, 1872.0, 2637.0, 3389.0, 4521.0};
    constexpr std::array<float, 6> GAINS = {1.0f, 0.8f, 0.55f, 0.45f, 0.3f, 0.2f};
    std::array<Oscillator, PARTIALS.size()> ring;
    Noise noise(83);
    Biquad strike;
    strike.HighPass(2000.0, 0.7);
    return RenderMono(0.7, [&](double t) {
        float v = strike.Process(noise.White()) * AttackDecay(t, 0.0003, 0.006) * 1.5f;
        for (std::size_t i = 0; i < PARTIALS.size(); ++i) {
            v += ring[i].Sine(PARTIALS[i] * (1.0 + 0.002 * std::sin(TWO_PI * 5.0 * t))) * GAINS[i] *
                 AttackDecay(t, 0.0008, 0.25 / (1.0 + 0.6 * i));
        }
        return v * 0.4f;
    });
}

// Monster death: a retro chip tune tumbling down in quick steps.
Buffer MonsterDeath() {
    constexpr std::array<double, 6> NOTES = {84, 79, 75, 72, 67, 63};
    Oscillator osc;
    return RenderMono(0.42, [&](double t) {
        const std::size_t index =
            std::min<std::size_t>(NOTES.size() - 1, static_cast<std::size_t>(t / 0.05));
        const double local = t - index * 0.05;
        const float env = AttackDecay(local, 0.002, 0.03) * (index + 1 == NOTES.size()
                                                                 ? Swell(local, 0.0, 0.1, 0.17)
                                                                 : Swell(local, 0.0, 0.006, 0.05));
        return osc.Square(MidiToHz(NOTES[index]), 0.125 + 0.125 * (index % 2)) * env * 0.5f;
    });
}

// Hungry (monster disappearance): a warbling tone that sinks away.
Buffer Hungry() {
    Oscillator osc;
    Oscillator wobble;
    return RenderMono(0.55, [&](double t) {
        const double freq =
            Glide(t, 700.0, 160.0, 0.5) * (1.0 + 0.06 * wobble.Sine(Glide(t, 9.0, 20.0, 0.5)));
        return osc.Triangle(freq) * Swell(t, 0.01, 0.2, 0.55) * Decay(t, 0.2);
    });
}

}  // namespace sfxgen::effects
