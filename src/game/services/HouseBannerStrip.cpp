/*
 * Turns the banner text through the house messages. The timer and a tap share ShowNextMessage,
 * which restarts the timer, so a tapped message also gets its full 8 seconds.
 */
#include "game/services/HouseBannerStrip.h"

#include "engine/UiText.h"
#include "game/services/HouseAdContent.h"

void HouseBannerStrip::Start() {
    mText->mText = HouseAdContent::GetMessage(mMessageIndex, HouseAdContent::IsEnglish());
}

void HouseBannerStrip::Update(float deltaTime) {
    mMessageCount -= deltaTime;
    if (mMessageCount <= 0.0f) {
        ShowNextMessage();
    }
}

void HouseBannerStrip::ShowNextMessage() {
    // Wraps to the start: with 8 messages, index 7 is followed by 0.
    mMessageIndex = (mMessageIndex + 1) % HouseAdContent::GetMessageCount();
    mMessageCount = MESSAGE_SECONDS;
    mText->mText = HouseAdContent::GetMessage(mMessageIndex, HouseAdContent::IsEnglish());
}
