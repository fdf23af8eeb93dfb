/*
 * Tests AdMobManager against RecordingAdsProvider, which notes in mLog what it is asked to do.
 * SetUp() gives the provider to the manager and keeps a raw pointer, so that tests can hold back
 * loads or close an ad as the player would. EnterField() repeats the calls of a field entry, which
 * makes the cycle of request, skip and show visible. The remaining tests check single calls by
 * counting log entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingAdsProvider.h"
#include "ServicesFixture.h"
#include "game/frame/GameSettings.h"
#include "game/services/AdMobManager.h"

namespace {

class AdMobManagerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto provider = std::make_unique<RecordingAdsProvider>(mLog);
        // Taken before the move, which empties the unique_ptr. The pointer is good only as long as
        // the manager keeps this provider.
        mProvider = provider.get();
        Ads().SetProvider(std::move(provider));
    }

    AdMobManager& Ads() { return AdMobManager::Instance(); }

    // What the field scene does on every entry; returns what happened.
    std::string EnterField() {
        // Asks for a new ad only when none is loaded; a loaded one is either shown or skipped.
        if (Ads().IsLoadedInterstitial()) {
            return Ads().ShowInterstitial() ? "show" : "skip";
        }
        // The 1 is the number of skips before the ad may be shown.
        Ads().LoadInterstitial(1);
        return "request";
    }

    RecordingAdsProvider::Log mLog;
    RecordingAdsProvider* mProvider = nullptr;
};

TEST_F(AdMobManagerTest, FieldEntriesGoRequestSkipShow) {
    std::vector<std::string> entries;
    // Seven entries make two full cycles of three and one more request, hence 2 shows and 3 loads.
    for (int i = 0; i < 7; ++i) {
        entries.push_back(EnterField());
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"request", "skip", "show", "request", "skip",
                                                 "show", "request"}));
    EXPECT_EQ(mLog.Count("interstitial show"), 2);
    EXPECT_EQ(mLog.Count("interstitial load"), 3);
}

TEST_F(AdMobManagerTest, SlowLoadsAreRequestedAgainAndNeverShown) {
    // Loads never complete here, so each entry finds nothing loaded and requests again instead of
    // skipping.
    mProvider->mLoadsFinish = false;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(EnterField(), "request");
    }
    EXPECT_EQ(mLog.Count("interstitial show"), 0);
    EXPECT_FALSE(Ads().ShowInterstitial());
}

TEST_F(AdMobManagerTest, ShowSkipsAsManyTimesAsTold) {
    // Each refused show uses up one skip: 2, then 1, then 0, and the third call shows.
    Ads().LoadInterstitial(2);
    EXPECT_FALSE(Ads().ShowInterstitial());
    EXPECT_EQ(Ads().GetInterstitialThroughCnt(), 1);
    EXPECT_FALSE(Ads().ShowInterstitial());
    EXPECT_TRUE(Ads().ShowInterstitial());
    EXPECT_EQ(mLog.Count("interstitial show"), 1);
}

TEST_F(AdMobManagerTest, ClosedInterstitialIsDestroyedOnTheNextRequest) {
    Ads().LoadInterstitial(0);
    ASSERT_TRUE(Ads().ShowInterstitial());
    // Showing alone does not count as closed; that takes the player's action on the next line.
    EXPECT_FALSE(Ads().IsInterstitialClosed());
    mProvider->mLastInterstitial->PlayerCloses();
    EXPECT_TRUE(Ads().IsInterstitialClosed());

    // The closed ad is destroyed here, not at the moment of closing, and the closed state is
    // cleared for the new one.
    Ads().RequestInterstitial();
    EXPECT_EQ(mLog.Count("interstitial destroy"), 1);
    EXPECT_FALSE(Ads().IsInterstitialClosed());
}

TEST_F(AdMobManagerTest, UnclosedInterstitialIsReplacedWithoutDestroy) {
    Ads().LoadInterstitial(1);
    Ads().RequestInterstitial();
    EXPECT_EQ(mLog.Count("interstitial destroy"), 0);
    // The unit id appears once for each ad made: one from LoadInterstitial(), one from
    // RequestInterstitial().
    EXPECT_EQ(mLog.Count(std::string("interstitial ") + GameSettings::INTERSTITIAL_AD_UNIT_ID), 2);
}

TEST_F(AdMobManagerTest, RequestsCarryTheTestDevice) {
    Ads().LoadBanner(true);
    Ads().LoadInterstitial(1);
    // One request from the banner and one from the interstitial, so both ways of loading are
    // checked.
    ASSERT_EQ(mLog.mRequests.size(), 2u);
    for (const AdRequest& request : mLog.mRequests) {
        // Has to stop the test on a wrong size, since the next lines index the first element.
        ASSERT_EQ(request.mTestDevices.size(), 1u);
        EXPECT_EQ(request.mTestDevices[0], GameSettings::AD_TEST_DEVICE_ID);
        EXPECT_EQ(request.mTestDevices[0].size(), 32u);
    }
}

TEST_F(AdMobManagerTest, BannerGoesToTheBottomInTheAskedSize) {
    // True asks for the smart size and false for the standard one; both go to the bottom.
    Ads().LoadBanner(true);
    Ads().LoadBanner(false);
    const std::string unit = GameSettings::BANNER_AD_UNIT_ID;
    EXPECT_EQ(mLog.mEvents,
              (std::vector<std::string>{"banner " + unit + " smart bottom", "banner load",
                                        "banner " + unit + " standard bottom", "banner load"}));
}

TEST_F(AdMobManagerTest, HolderSurvivesSceneLoads) {
    ASSERT_NE(mEngine->GetWorld().FindRoot("AdMobManager"), nullptr);
    Ads().LoadInterstitial(1);
    // The manager's object, the loaded ad and the remaining skip must all outlast the change of
    // scene.
    mEngine->GetScenes().LoadScene("Other");
    Frames(2);
    EXPECT_NE(mEngine->GetWorld().FindRoot("AdMobManager"), nullptr);
    EXPECT_TRUE(Ads().IsLoadedInterstitial());
    EXPECT_EQ(Ads().GetInterstitialThroughCnt(), 1);
}

}  // namespace
