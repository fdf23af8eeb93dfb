#pragma once

#include "game/services/BannerView.h"

// A banner slot of the house provider; loading it puts the strip on screen.
class HouseBanner : public BannerView {
public:
    static constexpr float HEIGHT = 100.0f;
    static constexpr float STANDARD_WIDTH = 640.0f;

    HouseBanner(AdSize size, AdPosition position, bool enabled)
        : mSize(size), mPosition(position), mEnabled(enabled) {}

    void LoadAd(const AdRequest& request) override;

private:
    AdSize mSize;
    AdPosition mPosition;
    bool mEnabled;
    bool mLoadedFlg = false;
};
