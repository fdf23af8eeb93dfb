/*
 * Shows a loaded ad once as a HouseAdCard and reports when the player closes it. Destroy also
 * removes the card but raises no closed event.
 */
#include "game/services/HouseInterstitial.h"

#include "game/services/HouseAdContent.h"

int HouseInterstitial::mNextMessage = 0;

void HouseInterstitial::LoadAd(const AdRequest&) {
    mLoadedFlg = mEnabled;
}

void HouseInterstitial::Show() {
    if (!mLoadedFlg) {
        return;
    }
    // Shown once, as ads are.
    mLoadedFlg = false;
    const bool english = HouseAdContent::IsEnglish();
    mCard =
        std::make_unique<HouseAdCard>(HouseAdContent::GetInterstitialTitle(english),
                                      HouseAdContent::GetMessage(mNextMessage++, english),
                                      HouseAdContent::GetCloseLabel(english), [this] { Close(); });
}

void HouseInterstitial::Destroy() {
    mLoadedFlg = false;
    mCard.reset();
}

void HouseInterstitial::Close() {
    // The card is dropped before the event, so handlers already see GetCard return null.
    mCard.reset();
    FireClosed();
}
