#pragma once

#include "game/services/AdRequest.h"

// A banner slot of the ads SDK; once loaded it stays on screen.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
};
