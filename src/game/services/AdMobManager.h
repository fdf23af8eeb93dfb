#pragma once

#include <memory>

#include "game/services/AdRequest.h"
#include "game/services/AdsProvider.h"
#include "game/services/InterstitialAd.h"

namespace engine {
class SceneObject;
}

// The game's wrapper around the ads SDK: the bottom banner and the
// interstitial shown on some entries into the field.
class AdMobManager {
public:
    static AdMobManager& Instance();

    // Puts another ads SDK in place of the house provider (platform ports, tests).
    void SetProvider(std::unique_ptr<AdsProvider> provider);

    void LoadBanner(bool smartBanner);
    void RequestBanner(bool smartBanner);
    void RequestInterstitial();
    void LoadInterstitial(int throughCnt);
    bool IsLoadedInterstitial() const;
    bool ShowInterstitial();
    void HandleInterstitialClosed(InterstitialAd* sender, const AdEventArgs& args);

    int GetInterstitialThroughCnt() const { return mInterstitialThroughCnt; }
    bool IsInterstitialClosed() const { return mInterstitialCloseFlg; }

private:
    AdMobManager() = default;
    AdsProvider& GetProvider();
    AdRequest BuildRequest() const;
    void EnsureHolder();
    // The holder went with its scene world: start again as new.
    void ForgetHolder();

    static AdMobManager* mInstance;
    engine::SceneObject* mAdMobManager = nullptr;
    std::unique_ptr<AdsProvider> mProvider;
    std::unique_ptr<InterstitialAd> mInterstitial;
    AdRequest mInterstitialRequest;
    bool mInterstitialCloseFlg = false;
    int mInterstitialThroughCnt = 0;
};
