#pragma once

#include <functional>
#include <utility>

#include "engine/Behaviour.h"

class HouseAdCard;

// Counts a card's seconds down on its footer and calls back when they are over.
class HouseAdCountdown : public engine::Behaviour {
public:
    HouseAdCountdown(HouseAdCard* card, float seconds, std::function<void()> onDone)
        : mCard(card), mCountdownCount(seconds), mOnDone(std::move(onDone)) {}

    void Start() override;
    void Update(float deltaTime) override;

private:
    void ShowSecondsLeft();

    HouseAdCard* mCard;
    float mCountdownCount;
    std::function<void()> mOnDone;
    bool mDoneFlg = false;
};
