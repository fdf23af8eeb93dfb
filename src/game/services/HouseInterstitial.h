#pragma once

#include <memory>

#include "game/services/HouseAdCard.h"
#include "game/services/InterstitialAd.h"

// A house interstitial: always at hand when the provider is on; shown as a
// card the player closes, which raises the closed event.
class HouseInterstitial : public InterstitialAd {
public:
    explicit HouseInterstitial(bool enabled) : mEnabled(enabled) {}

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return mLoadedFlg; }
    void Show() override;
    void Destroy() override;

    // The card on screen, or null.
    HouseAdCard* GetCard() const { return mCard.get(); }

private:
    void Close();

    // Each card shows the next message in turn.
    static int mNextMessage;
    bool mEnabled;
    bool mLoadedFlg = false;
    std::unique_ptr<HouseAdCard> mCard;
};
