#include <gtest/gtest.h>

#include "game/services/AdMobManager.h"
#include "game/services/AudioManager.h"
#include "game/services/HouseRewardedVideo.h"

namespace {

// Tools and early start-up may call the services before any scene runs.
TEST(ServicesWithoutEngineTest, CallsBeforeAnySceneDoNothing) {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    AudioManager::Instance().PlayBgm(SoundId::ID::BGM_TITLE);
    EXPECT_EQ(AudioManager::Instance().GetCurrentBgm(), SoundId::ID::NUM);

    AdMobManager::Instance().LoadBanner(true);
    HouseRewardedVideo video(true);
    video.Show();
    EXPECT_EQ(video.GetCard(), nullptr);
}

}  // namespace
