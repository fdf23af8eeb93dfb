#pragma once

#include <memory>
#include <string>

#include "game/services/AdRequest.h"
#include "game/services/BannerView.h"
#include "game/services/InterstitialAd.h"

// The ads SDK as the game sees it: banners and interstitials by ad unit.
class AdsProvider {
public:
    virtual ~AdsProvider() = default;
    // The provider owns the banner; the game keeps no handle past loading it.
    virtual BannerView* CreateBanner(const std::string& adUnitId, AdSize size,
                                     AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
};
