/*
 * Types the king's speech into a text widget one character at a time, page by page. The front page
 * of the list is eaten from its start as characters move to the shown text, so an empty front page
 * means it is fully typed. UpdateSerif drives this each frame: a positive wait count means typing
 * is under way, and zero means the page rests until a tap.
 */
#include "game/town/SerifTyper.h"

#include "game/services/AudioManager.h"
#include "game/ui/UiLang.h"

namespace {

// Bytes of the UTF-8 sequence that starts the text (1 for a stray byte).
size_t FirstCharacterLength(const std::string& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A sequence cut off at the end of the text yields only the bytes that are left.
    return length <= text.size() ? length : text.size();
}

}  // namespace

void SerifTyper::Clear() {
    mSerifList.clear();
    mShown.clear();
    Show();
}

void SerifTyper::AddSerif(const std::string& page) {
    mSerifList.push_back(page);
}

void SerifTyper::SetSerif(const std::string& page) {
    Clear();
    AddSerif(page);
    StartTyping();
}

void SerifTyper::Show() {
    UiLang::SetText(mTarget, mShown);
}

void SerifTyper::TypeNextCharacter() {
    std::string& page = mSerifList.front();
    const size_t length = FirstCharacterLength(page);
    const std::string character = page.substr(0, length);
    page.erase(0, length);
    float wait = SERIF_INTERVAL;
    if (character == "\n") {
        mShown += "\r\n";
        ++mReturnCount;
        // Line breaks in a row pause longer each time: the second waits twice as long as the
        // first. Any other character resets the count.
        wait = static_cast<float>(mReturnCount * RETURN_WAIT_STEPS) * SERIF_INTERVAL;
    } else {
        mShown += character;
        mReturnCount = 0;
    }
    Show();
    if (--mVoiceCount <= 0) {
        AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_KING_VOICE);
        mVoiceCount = VOICE_INTERVAL;
    }
    mSerifWaitCount = wait;
}

// Returns true while a page is being typed and false once it rests. A tap during typing is acted
// on when the current wait runs out.
bool SerifTyper::UpdateSerif(float deltaTime) {
    if (mSerifWaitCount > 0.0f && !mSerifList.empty()) {
        mSerifWaitCount -= deltaTime;
        if (mSerifWaitCount <= 0.0f) {
            std::string& page = mSerifList.front();
            if (page.empty()) {
                mSerifWaitCount = 0.0f;
            } else if (mTapSerifFlg) {
                mShown += page;
                page.clear();
                Show();
                mTapSerifFlg = false;
                AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
                // One more wait lets the next pass find the page empty and end the typing.
                mSerifWaitCount = SERIF_INTERVAL;
            } else {
                TypeNextCharacter();
            }
        }
        return true;
    }
    // The last page is never removed, so it stays on screen.
    if (mTapSerifFlg && mSerifList.size() > 1) {
        mSerifList.erase(mSerifList.begin());
        mShown.clear();
        Show();
        mSerifWaitCount = SERIF_INTERVAL;
    }
    // Taps at rest are dropped here, so they cannot rush the next page.
    mTapSerifFlg = false;
    return false;
}
