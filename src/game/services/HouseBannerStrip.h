#pragma once

#include "engine/Behaviour.h"

namespace engine {
class UiText;
}

// The house banner at the bottom of the screen: it turns to the next message
// every few seconds, or at once when tapped.
class HouseBannerStrip : public engine::Behaviour {
public:
    static constexpr float MESSAGE_SECONDS = 8.0f;

    explicit HouseBannerStrip(engine::UiText* text) : mText(text) {}

    void Start() override;
    void Update(float deltaTime) override;
    void ShowNextMessage();

private:
    engine::UiText* mText;
    int mMessageIndex = 0;
    float mMessageCount = MESSAGE_SECONDS;
};
