#pragma once

#include <memory>
#include <vector>

#include "game/services/AdsProvider.h"

// Our own offline ads: house banners and interstitial cards with tips and
// credits. Nothing leaves the device. Switched off, no ad ever loads.
class HouseAdsProvider : public AdsProvider {
public:
    explicit HouseAdsProvider(bool enabled) : mEnabled(enabled) {}

    BannerView* CreateBanner(const std::string& adUnitId, AdSize size,
                             AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

private:
    bool mEnabled;
    std::vector<std::unique_ptr<BannerView>> mBanners;
};
