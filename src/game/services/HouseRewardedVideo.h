#pragma once

#include <memory>

#include "game/services/HouseAdCard.h"
#include "game/services/RewardedVideoService.h"

// The house rewarded video: a short thank-you card that counts down and goes.
class HouseRewardedVideo : public RewardedVideoService {
public:
    static constexpr float VIDEO_SECONDS = 5.0f;

    explicit HouseRewardedVideo(bool enabled) : mEnabled(enabled) {}

    bool IsReady() override;
    void Show() override;

    // The card on screen, or null.
    HouseAdCard* GetCard() const;

private:
    bool mEnabled;
    std::unique_ptr<HouseAdCard> mCard;
};
