/*
 * Judges AudioManager by the calls that reach a recording device: their kind, clip path, voice,
 * volume and loop flag. CallsOf() picks the calls of one kind in the order they were made, and
 * SourceCount() counts the audio sources under the manager's object. The tests show effects
 * overlapping as one-shots on a reused voice, while music loops and is stopped when another track
 * begins. They also follow volume changes to old and new sources, and music across a scene load.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ServicesFixture.h"
#include "engine/AudioSource.h"
#include "engine/SceneObject.h"
#include "engine/SceneWorld.h"
#include "game/services/AudioManager.h"

namespace {

using Call = engine::RecordingAudioDevice::Call;
using Kind = Call::Kind;
using ID = SoundId::ID;

class AudioManagerTest : public ServicesFixture {
protected:
    // Hides the Audio() of the base fixture, which returns the device. Device() therefore has to
    // name the base class to reach it.
    AudioManager& Audio() { return AudioManager::Instance(); }
    engine::RecordingAudioDevice& Device() { return ServicesFixture::Audio(); }

    // Returns a copy, so a test must call it again to see calls made since.
    std::vector<Call> CallsOf(Kind kind) const {
        std::vector<Call> out;
        for (const Call& call : mPlatform->GetRecordingAudio().GetCalls()) {
            if (call.mKind == kind) {
                out.push_back(call);
            }
        }
        return out;
    }

    size_t SourceCount() const {
        engine::SceneObject* holder = mEngine->GetWorld().FindRoot("AudioManager");
        // The manager's object may not exist yet, which counts as no sources.
        if (holder == nullptr) {
            return 0;
        }
        std::vector<engine::AudioSource*> sources;
        holder->GetComponentsInChildren(sources, true);
        return sources.size();
    }
};

TEST_F(AudioManagerTest, RepeatedEffectsOverlapOnOneLoadedSource) {
    Audio().PlayOneShotSe(ID::SE_COIN);
    Audio().PlayOneShotSe(ID::SE_COIN);
    const auto shots = CallsOf(Kind::PLAY_ONE_SHOT);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].mClipPath, "Sounds/se_coin");
    // The same voice serves both shots, and with no STOP between them the first rings on under the
    // second.
    EXPECT_EQ(shots[0].mVoice, shots[1].mVoice);
    EXPECT_TRUE(CallsOf(Kind::STOP).empty());
    EXPECT_TRUE(CallsOf(Kind::PLAY).empty());
    EXPECT_EQ(SourceCount(), 1u);
}

TEST_F(AudioManagerTest, NoEffectPlaysNothing) {
    Audio().PlayOneShotSe(ID::SE_ZERO);
    EXPECT_TRUE(Device().GetCalls().empty());
    // The empty id must not leave an unused source behind either.
    EXPECT_EQ(SourceCount(), 0u);
}

TEST_F(AudioManagerTest, MusicAlreadyPlayingIsNotRestarted) {
    Audio().PlayBgm(ID::BGM_FIELD);
    Audio().PlayBgm(ID::BGM_FIELD);
    auto plays = CallsOf(Kind::PLAY);
    // The second request for the same track causes no new PLAY, so the music does not jump back to
    // its beginning.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].mClipPath, "Sounds/bgm_field");
    EXPECT_TRUE(plays[0].mLoop);

    Audio().PlayBgm(ID::BGM_DUNGEON);
    const auto stops = CallsOf(Kind::STOP);
    plays = CallsOf(Kind::PLAY);
    ASSERT_EQ(stops.size(), 1u);
    // The voice that stops is the one the field music was started on.
    EXPECT_EQ(stops[0].mVoice, plays[0].mVoice);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].mClipPath, "Sounds/bgm_dungeon");
    EXPECT_TRUE(plays[1].mLoop);
    EXPECT_EQ(Audio().GetCurrentBgm(), ID::BGM_DUNGEON);
}

TEST_F(AudioManagerTest, PlayBgmResumesTheLastRequestedMusicAfterStop) {
    Audio().PlayBgm(ID::BGM_BOSS);
    Audio().StopBgm();
    // ID::NUM is what the manager reports while no music is current.
    EXPECT_EQ(Audio().GetCurrentBgm(), ID::NUM);
    EXPECT_FALSE(Device().IsPlaying(CallsOf(Kind::PLAY)[0].mVoice));

    // Without an id the last requested track is played. It must be remembered apart from the
    // current one, which StopBgm() has just cleared.
    Audio().PlayBgm();
    const auto plays = CallsOf(Kind::PLAY);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].mClipPath, "Sounds/bgm_boss");
    EXPECT_EQ(Audio().GetCurrentBgm(), ID::BGM_BOSS);
}

TEST_F(AudioManagerTest, PlayBgmWithNothingRequestedStaysSilent) {
    Audio().PlayBgm();
    EXPECT_TRUE(Device().GetCalls().empty());
}

TEST_F(AudioManagerTest, StoppingTheCurrentTrackByIdLetsItBeRequestedAgain) {
    Audio().PlayBgm(ID::BGM_TITLE);
    // Stopping has to clear the current track, or the next request would be taken for music
    // already playing and ignored.
    Audio().StopBgm(ID::BGM_TITLE);
    Audio().PlayBgm(ID::BGM_TITLE);
    EXPECT_EQ(CallsOf(Kind::PLAY).size(), 2u);
}

TEST_F(AudioManagerTest, VolumeReachesSourcesMadeBeforeAndAfter) {
    Audio().PlayOneShotSe(ID::SE_BUTTON);
    Audio().PlayBgm(ID::BGM_FIELD);
    // One effect source and one music source exist by now, and the change must reach both without
    // a new play call.
    Audio().SetSeVolume(AudioManager::StepToVolume(0));
    Audio().SetBgmVolume(AudioManager::StepToVolume(9));

    const auto shots = CallsOf(Kind::PLAY_ONE_SHOT);
    const auto plays = CallsOf(Kind::PLAY);
    EXPECT_FLOAT_EQ(Device().GetVoiceVolume(shots[0].mVoice), 0.0f);
    EXPECT_FLOAT_EQ(Device().GetVoiceVolume(plays[0].mVoice), 0.9f);

    // SE_NG gets its source only after the change, while SE_BUTTON uses one made before it. Both
    // must play at 0.
    Audio().PlayOneShotSe(ID::SE_NG);
    Audio().PlayOneShotSe(ID::SE_BUTTON);
    Audio().PlayBgm(ID::BGM_DUNGEON);
    const auto later = CallsOf(Kind::PLAY_ONE_SHOT);
    // One shot from before the change and two after it, so indexes 1 and 2 are the later ones.
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[1].mClipPath, "Sounds/se_ng");
    EXPECT_FLOAT_EQ(later[1].mVolume, 0.0f);
    EXPECT_FLOAT_EQ(later[2].mVolume, 0.0f);
    EXPECT_FLOAT_EQ(CallsOf(Kind::PLAY).back().mVolume, 0.9f);
}

TEST_F(AudioManagerTest, VolumeStepsAreTenthsUpToNine) {
    EXPECT_FLOAT_EQ(AudioManager::StepToVolume(4), 0.4f);
    EXPECT_FLOAT_EQ(AudioManager::StepToVolume(9), 0.9f);
    EXPECT_FLOAT_EQ(AudioManager::StepToVolume(0), 0.0f);
    // Steps outside 0 to 9 are clamped: 15 counts as 9 and gives 0.9, and -3 counts as 0.
    EXPECT_FLOAT_EQ(AudioManager::StepToVolume(15), 0.9f);
    EXPECT_FLOAT_EQ(AudioManager::StepToVolume(-3), 0.0f);
}

TEST_F(AudioManagerTest, StartsAtHalfVolume) {
    Audio().PlayOneShotSe(ID::SE_GOOD);
    EXPECT_FLOAT_EQ(CallsOf(Kind::PLAY_ONE_SHOT)[0].mVolume, 0.5f);
}

TEST_F(AudioManagerTest, MusicRunsOnAcrossSceneLoads) {
    Audio().PlayBgm(ID::BGM_FIELD);
    mEngine->GetScenes().LoadScene("Other");
    Frames(2);
    ASSERT_NE(mEngine->GetWorld().FindRoot("AudioManager"), nullptr);
    const auto plays = CallsOf(Kind::PLAY);
    // Still sounding on the voice it began with, so the scene load neither stopped nor restarted
    // it.
    EXPECT_TRUE(Device().IsPlaying(plays[0].mVoice));
    // The manager must still know the track as current after the load; a second PLAY would mean it
    // had forgotten.
    Audio().PlayBgm(ID::BGM_FIELD);
    EXPECT_EQ(CallsOf(Kind::PLAY).size(), 1u);
    EXPECT_TRUE(CallsOf(Kind::STOP).empty());
}

TEST_F(AudioManagerTest, MissingSoundPlaysSilently) {
    mEngine->GetResources().SetSearchFolders({::testing::TempDir() + "/no_assets_here"});
    Audio().PlayOneShotSe(ID::SE_EAT);
    const auto shots = CallsOf(Kind::PLAY_ONE_SHOT);
    // The shot still reaches the device, so a missing asset costs the sound but does not break the
    // call.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].mClipPath, "");
}

}  // namespace
