/*
 * Shows ads through a replaceable provider, made on first use if none was set. RequestInterstitial
 * creates and loads an ad, and ShowInterstitial shows it once loaded and once the set number of
 * calls has been passed over. A keep-alive holder object ties this state to the scene world: when
 * the holder goes, ads, counter and provider are reset.
 */
#include "game/services/AdMobManager.h"

#include "engine/SceneObject.h"
#include "game/frame/GameSettings.h"
#include "game/services/HouseAdsProvider.h"
#include "game/services/ServiceHolder.h"

// Never destroyed, like the audio manager: its holder may die after static teardown.
AdMobManager* AdMobManager::mInstance = nullptr;

AdMobManager& AdMobManager::Instance() {
    if (mInstance == nullptr) {
        mInstance = new AdMobManager();
    }
    // Checked on each access, because the holder may have gone with its world or could not be
    // created earlier.
    mInstance->EnsureHolder();
    return *mInstance;
}

void AdMobManager::EnsureHolder() {
    if (mAdMobManager != nullptr) {
        return;
    }
    mAdMobManager = engine::SceneObject::Create("AdMobManager");
    if (mAdMobManager != nullptr) {
        mAdMobManager->SetKeepAlive(true);
        mAdMobManager->AddComponent<ServiceHolder>([this] { ForgetHolder(); });
    }
}

void AdMobManager::ForgetHolder() {
    mAdMobManager = nullptr;
    // The ad is destroyed before the provider that made it is released below.
    if (mInterstitial) {
        mInterstitial->Destroy();
    }
    mInterstitial.reset();
    mInterstitialRequest = {};
    mInterstitialCloseFlg = false;
    mInterstitialThroughCnt = 0;
    mProvider.reset();
}

void AdMobManager::SetProvider(std::unique_ptr<AdsProvider> provider) {
    // The old provider's ad goes first, so none outlives the provider it came from.
    mInterstitial.reset();
    mProvider = std::move(provider);
}

AdsProvider& AdMobManager::GetProvider() {
    if (!mProvider) {
        mProvider = std::make_unique<HouseAdsProvider>(GameSettings::HOUSE_ADS_ENABLED);
    }
    return *mProvider;
}

AdRequest AdMobManager::BuildRequest() const {
    AdRequest request;
    request.AddTestDevice(GameSettings::AD_TEST_DEVICE_ID);
    return request;
}

void AdMobManager::LoadBanner(bool smartBanner) {
    RequestBanner(smartBanner);
}

void AdMobManager::RequestBanner(bool smartBanner) {
    const AdSize size = smartBanner ? AdSize::SMART_BANNER : AdSize::BANNER;
    BannerView* banner =
        GetProvider().CreateBanner(GameSettings::BANNER_AD_UNIT_ID, size, AdPosition::BOTTOM);
    // A provider may return no banner; then nothing is loaded.
    if (banner != nullptr) {
        banner->LoadAd(BuildRequest());
    }
}

void AdMobManager::RequestInterstitial() {
    // Only an ad the player has closed is destroyed explicitly; the assignment below releases the
    // old object in either case.
    if (mInterstitial && mInterstitialCloseFlg) {
        mInterstitial->Destroy();
    }
    mInterstitial = GetProvider().CreateInterstitial(GameSettings::INTERSTITIAL_AD_UNIT_ID);
    mInterstitialRequest = BuildRequest();
    if (mInterstitial) {
        mInterstitial->LoadAd(mInterstitialRequest);
        mInterstitial->AddClosedHandler([this](InterstitialAd* sender, const AdEventArgs& args) {
            HandleInterstitialClosed(sender, args);
        });
    }
    // The flag describes the current ad, so a new one starts as not closed.
    mInterstitialCloseFlg = false;
}

void AdMobManager::LoadInterstitial(int throughCnt) {
    RequestInterstitial();
    mInterstitialThroughCnt = throughCnt;
}

bool AdMobManager::IsLoadedInterstitial() const {
    return mInterstitial && mInterstitial->IsLoaded();
}

bool AdMobManager::ShowInterstitial() {
    if (!IsLoadedInterstitial()) {
        return false;
    }
    if (mInterstitialThroughCnt <= 0) {
        mInterstitial->Show();
        return true;
    }
    // Only calls with a loaded ad count down: with 2 set, two such calls return false and the
    // third shows the ad.
    --mInterstitialThroughCnt;
    return false;
}

void AdMobManager::HandleInterstitialClosed(InterstitialAd*, const AdEventArgs&) {
    mInterstitialCloseFlg = true;
}
