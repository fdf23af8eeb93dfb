/*
 * Holds the generated WAV files to the length, level and smoothness expected of their kind, and
 * checks the catalogue they come from. The fixture loads one catalogue entry's file per test, and
 * the bodies then measure its samples channel by channel. Every sound runs through the common
 * checks, and through either the one-shot or the loop checks, depending on Catalog::IsLoop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "Catalog.h"
#include "Loudness.h"
#include "TestPaths.h"
#include "WavFile.h"

namespace sfxgen {

// Names the sound in test output instead of dumping its bytes.
void PrintTo(const SoundEntry& sound, std::ostream* os) {
    *os << sound.mName;
}

}  // namespace sfxgen

namespace {

using sfxgen::Buffer;
using sfxgen::Catalog;
using sfxgen::Loudness;
using sfxgen::SoundEntry;
using sfxgen::SoundKind;

std::string SoundPath(const SoundEntry& sound) {
    return TestAssetDir() + "/Sounds/" + std::string(sound.mName) + ".wav";
}

// Sums in double so that rounding over a long sound does not pass for an offset. The samples must
// not be empty, which the fixture's frame check ensures.
float Mean(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) {
        sum += s;
    }
    return static_cast<float>(sum / samples.size());
}

// Works on the half-open range from..to, and compares only pairs that lie wholly inside it.
// Samples 0.0, 0.1, -0.1 give 0.2; a range of fewer than two samples gives 0. The end must not
// exceed the sample count.
float LargestStep(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float step = 0.0f;
    for (std::size_t i = from + 1; i < to; ++i) {
        step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    }
    return step;
}

std::vector<SoundEntry> Sounds(bool loops) {
    std::vector<SoundEntry> sounds;
    for (const SoundEntry& sound : Catalog::All()) {
        if (Catalog::IsLoop(sound.mKind) == loops) {
            sounds.push_back(sound);
        }
    }
    return sounds;
}

class GeneratedSoundTest : public testing::TestWithParam<SoundEntry> {
protected:
    // A failed ASSERT here keeps googletest from running the test body, which is why the tests can
    // dereference mSound without checking it again.
    void SetUp() override {
        int rate = 0;
        mSound = sfxgen::WavFile::Read(SoundPath(GetParam()), &rate);
        ASSERT_TRUE(mSound.has_value()) << SoundPath(GetParam());
        ASSERT_EQ(rate, sfxgen::SAMPLE_RATE);
        ASSERT_GT(mSound->Frames(), 0u);
    }

    std::optional<Buffer> mSound;
};

TEST_P(GeneratedSoundTest, HasTheLengthAndLayoutOfItsKind) {
    const SoundKind kind = GetParam().mKind;
    const double seconds = mSound->Seconds();
    if (kind == SoundKind::MUSIC) {
        EXPECT_GE(seconds, 30.0);
        EXPECT_LE(seconds, 90.0);
    } else if (kind == SoundKind::JINGLE) {
        EXPECT_GE(seconds, 1.5);
        EXPECT_LE(seconds, 8.0);
    } else {
        // Only these remaining kinds must be mono; music and jingles may have two channels, as the
        // last check allows.
        EXPECT_EQ(mSound->Channels(), 1);
        EXPECT_GE(seconds, 0.04);
        EXPECT_LE(seconds, 1.5);
    }
    EXPECT_LE(mSound->Channels(), 2);
}

TEST_P(GeneratedSoundTest, PeakSitsJustBelowFullScale) {
    const float peakDb = Loudness::ToDb(mSound->Peak());
    EXPECT_LE(peakDb, -0.5f);
    EXPECT_GE(peakDb, -4.5f);
}

TEST_P(GeneratedSoundTest, LoudnessMatchesItsKind) {
    const float rmsDb = Loudness::ToDb(Loudness::ShortTermRms(*mSound));
    EXPECT_NEAR(rmsDb, Catalog::TargetRmsDb(GetParam().mKind), 3.5f);
}

// Each channel is averaged alone, so opposite offsets on left and right cannot cancel out.
TEST_P(GeneratedSoundTest, HasNoDcOffset) {
    for (int c = 0; c < mSound->Channels(); ++c) {
        EXPECT_LT(std::fabs(Mean(mSound->Channel(c))), 0.002f) << "channel " << c;
    }
}

using OneShotSoundTest = GeneratedSoundTest;
using LoopSoundTest = GeneratedSoundTest;

// A sound played once starts from silence and returns to it, so both end samples must be near zero
// as well as the steps beside them small.
TEST_P(OneShotSoundTest, StartsAndStopsWithoutAClick) {
    for (int c = 0; c < mSound->Channels(); ++c) {
        const auto& s = mSound->Channel(c);
        EXPECT_LT(std::fabs(s.front()), 0.002f);
        EXPECT_LT(std::fabs(s.back()), 0.002f);
        // The first and last 16 samples only ramp, they do not jump.
        EXPECT_LT(LargestStep(s, 0, 16), 0.05f);
        EXPECT_LT(LargestStep(s, s.size() - 16, s.size()), 0.05f);
    }
}

TEST_P(LoopSoundTest, RunsOnSeamlesslyIntoItsStart) {
    constexpr std::size_t NEAR = 64;
    for (int c = 0; c < mSound->Channels(); ++c) {
        const auto& s = mSound->Channel(c);
        // On repeat the last sample is followed by the first, so their difference is the step
        // heard at the loop point. It is judged against the steps the sound makes anyway near its
        // ends: with a largest local step of 0.01, the seam may reach 0.022. The constant keeps
        // the limit above zero for nearly flat ends.
        const float seam = std::fabs(s.front() - s.back());
        const float local =
            std::max(LargestStep(s, 0, NEAR), LargestStep(s, s.size() - NEAR, s.size()));
        EXPECT_LE(seam, 2.0f * local + 0.002f) << "channel " << c;
        // Still playing at the loop point, not faded out and restarted.
        double power = 0.0;
        // Takes the RMS of the last half second; a loop that faded out would also have a small
        // seam, and only this level check catches it.
        for (std::size_t i = s.size() - sfxgen::SAMPLE_RATE / 2; i < s.size(); ++i) {
            power += static_cast<double>(s[i]) * s[i];
        }
        EXPECT_GT(Loudness::ToDb(static_cast<float>(std::sqrt(power / (sfxgen::SAMPLE_RATE / 2)))),
                  -35.0f);
    }
}

// Googletest builds test names from this, so catalogue names must be unique and hold only letters,
// digits and underscores.
std::string SoundName(const testing::TestParamInfo<SoundEntry>& info) {
    return std::string(info.param.mName);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, GeneratedSoundTest,
                         testing::ValuesIn(Catalog::All().begin(), Catalog::All().end()),
                         SoundName);
// The one-shot and loop suites are aliases of the same fixture class, but googletest keeps them
// apart by name, so each can get its own share of the catalogue.
INSTANTIATE_TEST_SUITE_P(OneShots, OneShotSoundTest, testing::ValuesIn(Sounds(false)), SoundName);
INSTANTIATE_TEST_SUITE_P(Loops, LoopSoundTest, testing::ValuesIn(Sounds(true)), SoundName);

TEST(SoundCatalogTest, HoldsThirtyFourDistinctDescribedSounds) {
    std::set<std::string> names;
    for (const SoundEntry& sound : Catalog::All()) {
        names.insert(std::string(sound.mName));
        EXPECT_FALSE(sound.mDescription.empty()) << sound.mName;
    }
    EXPECT_EQ(Catalog::All().size(), 34u);
    // The set drops repeats, so a duplicate name lowers this count while the catalogue size above
    // stays at 34.
    EXPECT_EQ(names.size(), 34u);
}

TEST(SoundCatalogTest, IsReproducible) {
    // Picked by position, so reordering the catalogue changes which sound is tested. The two
    // renderings must match exactly, sample for sample, with no tolerance.
    const SoundEntry& coin = Catalog::All()[9];
    const Buffer first = Catalog::Make(coin);
    const Buffer second = Catalog::Make(coin);
    EXPECT_EQ(first.Channel(0), second.Channel(0));
}

}  // namespace
