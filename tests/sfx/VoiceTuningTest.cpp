/*
 * Renders single notes with the pitched voices and checks that the pitch heard matches the MIDI
 * note asked for. Each case passes through VoiceRenderer::Render, then MeasureHz estimates the
 * frequency from the samples, and the error is judged in cents so that low and high notes face the
 * same musical tolerance.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <vector>

#include "Oscillator.h"
#include "Voice.h"

namespace {

using sfxgen::Voice;
using sfxgen::VoiceRenderer;

// The period by autocorrelation a little after the attack, refined between lags.
double MeasureHz(const std::vector<float>& s, double expectedHz) {
    const std::size_t start = 4410;
    const std::size_t length = 8192;
    // Reads up to start + length + lag, so the note must be longer than that; the test's size
    // check leaves 2000 samples for the lag.
    auto correlate = [&](int lag) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + length; ++i) {
            sum += static_cast<double>(s[i]) * s[i + lag];
        }
        return sum;
    };
    // Searches only near the expected period, because a periodic wave matches itself just as well
    // at twice the period. An expected period of 100 samples gives lags 76 to 129, which leaves
    // out both 50 and 200.
    const int lo = static_cast<int>(sfxgen::SAMPLE_RATE / (expectedHz * 1.3));
    const int hi = static_cast<int>(sfxgen::SAMPLE_RATE / (expectedHz * 0.77));
    int best = lo;
    for (int lag = lo; lag <= hi; ++lag) {
        if (correlate(lag) > correlate(best)) {
            best = lag;
        }
    }
    const double a = correlate(best - 1);
    const double b = correlate(best);
    const double c = correlate(best + 1);
    // Puts a parabola through the best lag and its neighbours to find the peak between whole
    // samples. Values 8, 10, 9 move it by about 0.17 towards the larger neighbour.
    return sfxgen::SAMPLE_RATE / (best + 0.5 * (a - c) / (a - 2.0 * b + c));
}

struct TuningCase {
    Voice mVoice;
    double mMidi;
};

void PrintTo(const TuningCase& c, std::ostream* os) {
    *os << "voice " << static_cast<int>(c.mVoice) << " at MIDI note " << c.mMidi;
}

class VoiceTuningTest : public testing::TestWithParam<TuningCase> {};

TEST_P(VoiceTuningTest, PlaysItsNoteInTune) {
    const TuningCase& tc = GetParam();
    const std::vector<float> note = VoiceRenderer::Render(tc.mVoice, tc.mMidi, 1.0, 5);
    ASSERT_GT(note.size(), 4410u + 8192u + 2000u);
    const double expected = sfxgen::MidiToHz(tc.mMidi);
    // A semitone is 100 cents, so the 8 allowed would let 440 Hz drift to about 442 Hz.
    const double cents = 1200.0 * std::log2(MeasureHz(note, expected) / expected);
    EXPECT_NEAR(cents, 0.0, 8.0) << "voice " << static_cast<int>(tc.mVoice) << " note " << tc.mMidi;
}

INSTANTIATE_TEST_SUITE_P(
    PitchedVoices, VoiceTuningTest,
    testing::Values(TuningCase{Voice::PLUCK, 43}, TuningCase{Voice::PLUCK, 67},
                    TuningCase{Voice::PLUCK, 79}, TuningCase{Voice::GLASS_BELL, 57},
                    TuningCase{Voice::GLASS_BELL, 84}, TuningCase{Voice::FLUTE, 74},
                    TuningCase{Voice::SQUARE_LEAD, 76}, TuningCase{Voice::BRASS, 67},
                    TuningCase{Voice::SOFT_BASS, 36}, TuningCase{Voice::SAW_BASS, 40},
                    TuningCase{Voice::CHOIR, 60}),
    [](const auto& info) {
        // The note is cut to a whole number, so two cases of one voice that differ only in the
        // fraction would get the same name, which googletest rejects.
        return "voice" + std::to_string(static_cast<int>(info.param.mVoice)) + "_note" +
               std::to_string(static_cast<int>(info.param.mMidi));
    });

}  // namespace
