/*
 * Shows a thank-you card and attaches a countdown to its root, whose callback drops the card
 * again. Readiness follows from the card, so a second video cannot start over a running one.
 */
#include "game/services/HouseRewardedVideo.h"

#include "engine/SceneObject.h"
#include "game/services/HouseAdContent.h"
#include "game/services/HouseAdCountdown.h"

namespace {
// The last message is the thank-you line.
int ThankYouMessage() {
    return HouseAdContent::GetMessageCount() - 1;
}
}  // namespace

HouseAdCard* HouseRewardedVideo::GetCard() const {
    // The card object can outlive its scene objects. Such a leftover counts as no card, so the
    // next Show may replace it.
    return mCard != nullptr && mCard->IsOnScreen() ? mCard.get() : nullptr;
}

bool HouseRewardedVideo::IsReady() {
    return mEnabled && GetCard() == nullptr;
}

void HouseRewardedVideo::Show() {
    if (!IsReady()) {
        return;
    }
    const bool english = HouseAdContent::IsEnglish();
    mCard = std::make_unique<HouseAdCard>(HouseAdContent::GetRewardTitle(english),
                                          HouseAdContent::GetMessage(ThankYouMessage(), english),
                                          "", nullptr);
    // The root is null when no canvas was available. No countdown starts then, and IsReady still
    // answers true for an enabled service.
    if (engine::SceneObject* root = mCard->GetRoot()) {
        root->AddComponent<HouseAdCountdown>(mCard.get(), VIDEO_SECONDS, [this] { mCard.reset(); });
    }
}
