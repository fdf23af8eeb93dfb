/*
 * Makes the house ads and ignores the ad unit ids. Banners stay owned by the provider and are
 * returned as raw pointers, while interstitials belong to the caller.
 */
#include "game/services/HouseAdsProvider.h"

#include "game/services/HouseBanner.h"
#include "game/services/HouseInterstitial.h"

BannerView* HouseAdsProvider::CreateBanner(const std::string&, AdSize size, AdPosition position) {
    mBanners.push_back(std::make_unique<HouseBanner>(size, position, mEnabled));
    return mBanners.back().get();
}

std::unique_ptr<InterstitialAd> HouseAdsProvider::CreateInterstitial(const std::string&) {
    return std::make_unique<HouseInterstitial>(mEnabled);
}
