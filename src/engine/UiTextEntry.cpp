/*
 * Keeps a field's committed text and the composition still being typed as two strings, and writes
 * both to the display text after a change. Inserting and deleting decode the UTF-8 to code points,
 * work at the end and encode back. Their callback runs before the display is refreshed, while
 * ending an edit refreshes first.
 */
#include "engine/UiTextEntry.h"

#include "engine/UiText.h"
#include "engine/Utf8.h"

namespace engine {

void UiTextEntry::Focus() {
    mFocused = true;
    mComposition.clear();
    RefreshDisplay();
}

void UiTextEntry::EndEdit() {
    if (!mFocused) {
        return;
    }
    // Cleared before the callback runs, so ending the edit again from inside it returns at once.
    mFocused = false;
    mComposition.clear();
    RefreshDisplay();
    if (mOnEndEdit) {
        mOnEndEdit(mText);
    }
}

void UiTextEntry::InsertText(const std::string& utf8) {
    std::vector<char32_t> current = Utf8::Decode(mText);
    bool changed = false;
    for (char32_t cp : Utf8::Decode(utf8)) {
        // With a limit of 3 and "ab" typed, inserting "cde" adds only the c.
        if (mCharacterLimit > 0 && static_cast<int>(current.size()) >= mCharacterLimit) {
            break;
        }
        // Skips control characters, newline and tab among them; later code points still get in.
        if (cp < 0x20 || (mAcceptChar && !mAcceptChar(cp))) {
            continue;
        }
        current.push_back(cp);
        changed = true;
    }
    mComposition.clear();
    if (changed) {
        mText = Utf8::Encode(current);
        if (mOnValueChanged) {
            mOnValueChanged(mText);
        }
    }
    RefreshDisplay();
}

void UiTextEntry::Backspace() {
    std::vector<char32_t> current = Utf8::Decode(mText);
    if (current.empty()) {
        return;
    }
    current.pop_back();
    mText = Utf8::Encode(current);
    if (mOnValueChanged) {
        mOnValueChanged(mText);
    }
    RefreshDisplay();
}

void UiTextEntry::SetComposition(const std::string& utf8) {
    mComposition = utf8;
    RefreshDisplay();
}

void UiTextEntry::RefreshDisplay() {
    if (mDisplay == nullptr) {
        return;
    }
    if (!mFocused && mText.empty()) {
        mDisplay->mText = mPlaceholder;
        return;
    }
    const std::string shown = mText + mComposition;
    mDisplay->mText = (mDisplayForm ? mDisplayForm(shown) : shown) + (mFocused ? "_" : "");
}

}  // namespace engine
