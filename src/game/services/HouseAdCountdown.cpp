/*
 * Runs a card's timer from Update, rewriting the footer each frame until the time is up and the
 * callback fires once.
 */
#include "game/services/HouseAdCountdown.h"

#include <cmath>

#include "game/services/HouseAdCard.h"
#include "game/services/HouseAdContent.h"

void HouseAdCountdown::Start() {
    ShowSecondsLeft();
}

void HouseAdCountdown::Update(float deltaTime) {
    if (mDoneFlg) {
        return;
    }
    mCountdownCount -= deltaTime;
    if (mCountdownCount <= 0.0f) {
        // Set before the callback so that a later Update cannot fire it again. The callback may
        // delete the card, hence the return straight after it.
        mDoneFlg = true;
        mOnDone();
        return;
    }
    ShowSecondsLeft();
}

void HouseAdCountdown::ShowSecondsLeft() {
    // Rounded up, so 4.2 seconds left reads 5 and the footer never shows 0 while time remains.
    const int seconds = static_cast<int>(std::ceil(mCountdownCount));
    mCard->SetFooter(HouseAdContent::GetCountdown(seconds, HouseAdContent::IsEnglish()));
}
