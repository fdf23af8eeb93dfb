#pragma once

#include <memory>

// The rewarded-video ad service: the game asks whether a video is ready and
// starts one; it passes no callback and does not look at the outcome.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    virtual bool IsReady() = 0;
    virtual void Show() = 0;

    // The installed service; our house service unless another was installed.
    static RewardedVideoService& Instance();
    static void Install(std::unique_ptr<RewardedVideoService> service);

private:
    static std::unique_ptr<RewardedVideoService> mInstance;
};
