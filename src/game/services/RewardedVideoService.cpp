/*
 * Holds the one shared service and creates the house version on first use. Install destroys the
 * previous service, so references from Instance must not be kept across it.
 */
#include "game/services/RewardedVideoService.h"

#include "game/frame/GameSettings.h"
#include "game/services/HouseRewardedVideo.h"

std::unique_ptr<RewardedVideoService> RewardedVideoService::mInstance;

RewardedVideoService& RewardedVideoService::Instance() {
    if (!mInstance) {
        mInstance = std::make_unique<HouseRewardedVideo>(GameSettings::HOUSE_ADS_ENABLED);
    }
    return *mInstance;
}

void RewardedVideoService::Install(std::unique_ptr<RewardedVideoService> service) {
    mInstance = std::move(service);
}
