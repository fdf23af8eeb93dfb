/*
 * Plays the game's own ads in a headless engine: a banner that changes its message, a card the
 * player closes and a video that counts down. The banner and interstitial tests work through the
 * AdMobManager singleton after UseHouseAds has given it a provider, while HouseRewardedVideo is
 * built directly. Whatever an ad draws is looked up by name under the root "HouseAds", so the
 * tests step frames before they ask Find.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ServicesFixture.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiLayout.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "game/frame/GameSettings.h"
#include "game/services/AdMobManager.h"
#include "game/services/HouseAdsProvider.h"
#include "game/services/HouseBannerStrip.h"
#include "game/services/HouseRewardedVideo.h"
#include "game/services/RewardedVideoService.h"

namespace {

class HouseAdsTest : public ServicesFixture {
protected:
    void UseHouseAds(bool enabled) {
        AdMobManager::Instance().SetProvider(std::make_unique<HouseAdsProvider>(enabled));
    }

    // Gives null in three cases: no "HouseAds" root, no descendant of that name, or one already
    // marked destroyed. The last lets a test expect null for an ad that is gone even if its object
    // can still be found in the tree.
    engine::SceneObject* Find(const char* name) const {
        engine::SceneObject* canvas = mEngine->GetWorld().FindRoot("HouseAds");
        if (canvas == nullptr) {
            return nullptr;
        }
        engine::SceneObject* found = canvas->FindInDescendants(name);
        return found != nullptr && !found->IsDestroyed() ? found : nullptr;
    }

    // Taps the middle of a widget the way a finger would.
    void Tap(const engine::SceneObject& widget) {
        const engine::UiPlacement place = engine::UiLayout::Place(widget);
        const engine::Vec2 centre =
            place.mToCanvas.Apply({(place.mRect.mMin.x + place.mRect.mMax.x) * 0.5f,
                                   (place.mRect.mMin.y + place.mRect.mMax.y) * 0.5f});
        // The layout gives the middle in canvas units but the pointer events take screen units,
        // hence the second conversion. The widget must sit under a canvas for this to work.
        const engine::Vec2 screen = engine::UiLayout::FindCanvas(widget)->CanvasToScreen(centre);
        mPlatform->PushPointerDown(screen);
        mPlatform->PushPointerUp(screen);
        // Both events are queued by now, so this single frame handles the press and the release.
        Frames(1);
    }

    // A game button filling the screen under the ads.
    int* AddGameButton() {
        engine::SceneObject* canvas = engine::SceneObject::Create("GameCanvas");
        canvas->AddComponent<engine::UiCanvas>();
        engine::SceneObject* button = engine::SceneObject::Create("GameButton", canvas);
        button->AddComponent<engine::UiRect>()->SetStretch();
        button->AddComponent<engine::UiImage>();
        // The handler counts in the fixture itself, so the returned pointer stays valid for the
        // whole test.
        button->AddComponent<engine::UiButton>()->mOnClick = [this] { ++mGameClicks; };
        return &mGameClicks;
    }

    int mGameClicks = 0;
};

TEST_F(HouseAdsTest, BannerShowsMessagesAtTheBottomAndMovesOn) {
    UseHouseAds(true);
    AdMobManager::Instance().LoadBanner(true);
    Frames(1);
    engine::SceneObject* banner = Find("HouseBanner");
    ASSERT_NE(banner, nullptr);
    const engine::UiPlacement place = engine::UiLayout::Place(*banner);
    EXPECT_FLOAT_EQ(place.mToCanvas.Apply(place.mRect.mMin).y, 0.0f);
    auto* text = banner->GetComponentInChildren<engine::UiText>();
    // A copy, because the same text component is read again after its message has changed.
    const std::string first = text->mText;
    EXPECT_FALSE(first.empty());

    // Seconds runs one frame more than the division gives, which carries the banner past the
    // change.
    Seconds(HouseBannerStrip::MESSAGE_SECONDS);
    EXPECT_NE(text->mText, first);
    const std::string second = text->mText;
    Tap(*banner);
    EXPECT_NE(text->mText, second);
}

TEST_F(HouseAdsTest, InterstitialIsACardThePlayerCloses) {
    UseHouseAds(true);
    int* gameClicks = AddGameButton();
    AdMobManager& ads = AdMobManager::Instance();
    ads.LoadInterstitial(0);
    ASSERT_TRUE(ads.IsLoadedInterstitial());
    ASSERT_TRUE(ads.ShowInterstitial());
    // Showing uses up the loaded ad; another one needs another LoadInterstitial.
    EXPECT_FALSE(ads.IsLoadedInterstitial());
    Frames(1);

    ASSERT_NE(Find("Message"), nullptr);
    // The card covers the game: a tap beside its panel reaches nothing below.
    mPlatform->PushPointerDown({20.0f, 20.0f});
    mPlatform->PushPointerUp({20.0f, 20.0f});
    Frames(1);
    EXPECT_EQ(*gameClicks, 0);
    EXPECT_FALSE(ads.IsInterstitialClosed());

    engine::SceneObject* close = Find("BtnClose");
    ASSERT_NE(close, nullptr);
    Tap(*close);
    EXPECT_TRUE(ads.IsInterstitialClosed());
    // The closed state is already set after the tap's own frame; the card's object is looked for
    // one frame later.
    Frames(1);
    EXPECT_EQ(Find("HouseAdCard"), nullptr);
    // The tap on the close button must not fall through to the game button either.
    EXPECT_EQ(*gameClicks, 0);
}

TEST_F(HouseAdsTest, RewardedVideoCountsDownAndGoes) {
    HouseRewardedVideo video(true);
    ASSERT_TRUE(video.IsReady());
    video.Show();
    EXPECT_FALSE(video.IsReady());
    Frames(1);
    engine::SceneObject* footer = Find("Footer");
    ASSERT_NE(footer, nullptr);
    // The countdown is part of the footer's text, so the test looks for the digit and leaves the
    // wording free.
    EXPECT_NE(footer->GetComponent<engine::UiText>()->mText.find('5'), std::string::npos);

    Seconds(HouseRewardedVideo::VIDEO_SECONDS);
    Frames(1);
    EXPECT_EQ(Find("HouseAdCard"), nullptr);
    // The video is not ready while it plays and becomes ready again by itself, with no load call.
    EXPECT_TRUE(video.IsReady());
}

TEST_F(HouseAdsTest, SwitchedOffNothingLoadsOrIsReady) {
    UseHouseAds(false);
    AdMobManager& ads = AdMobManager::Instance();
    ads.LoadBanner(true);
    ads.LoadInterstitial(0);
    EXPECT_FALSE(ads.IsLoadedInterstitial());
    EXPECT_FALSE(ads.ShowInterstitial());
    HouseRewardedVideo video(false);
    EXPECT_FALSE(video.IsReady());
    // Show on a switched-off video must be harmless: the frame after it finds no card.
    video.Show();
    Frames(1);
    EXPECT_EQ(Find("HouseBanner"), nullptr);
    EXPECT_EQ(Find("HouseAdCard"), nullptr);
}

TEST_F(HouseAdsTest, CardOnScreenOutlivesASceneLoad) {
    UseHouseAds(true);
    AdMobManager& ads = AdMobManager::Instance();
    ads.LoadInterstitial(0);
    ads.ShowInterstitial();
    mEngine->GetScenes().LoadScene("Other");
    Frames(2);
    // Looked up only after the scene change, so the button found is one that survived it.
    engine::SceneObject* close = Find("BtnClose");
    ASSERT_NE(close, nullptr);
    Tap(*close);
    EXPECT_TRUE(ads.IsInterstitialClosed());
}

TEST_F(HouseAdsTest, InstalledRewardedServiceReplacesTheHouseOne) {
    RewardedVideoService::Install(std::make_unique<HouseRewardedVideo>(false));
    EXPECT_FALSE(RewardedVideoService::Instance().IsReady());
    // Installing null brings the default service back, and its readiness follows the game setting.
    // It also keeps the switched-off video from staying installed after this test.
    RewardedVideoService::Install(nullptr);
    EXPECT_EQ(RewardedVideoService::Instance().IsReady(), GameSettings::HOUSE_ADS_ENABLED);
}

}  // namespace
