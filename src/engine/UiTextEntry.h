#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {

class UiText;

// A one-line text field: focused by a tap, fed by the platform's text input
// (IME included), ended by Return or a tap elsewhere.
class UiTextEntry final : public Component {
public:
    ENGINE_CLONEABLE(UiTextEntry)

    std::string mText;
    std::string mPlaceholder;
    int mCharacterLimit = 0;  // code points; 0 means no limit
    // Returns false for code points the field refuses.
    std::function<bool(char32_t)> mAcceptChar;
    std::function<void(const std::string&)> mOnValueChanged;
    std::function<void(const std::string&)> mOnEndEdit;
    UiText* mDisplay = nullptr;  // shows the text, the composition and a caret
    // How the text is shown; the text itself stays as typed.
    std::function<std::string(const std::string&)> mDisplayForm;

    void OnCloned(const CloneMap& map) override { mDisplay = map.Remap(mDisplay); }

    bool IsFocused() const { return mFocused; }
    void Focus();
    void EndEdit();
    // Appends typed text, code point by code point, within the limit.
    void InsertText(const std::string& utf8);
    void Backspace();
    void SetComposition(const std::string& utf8);
    void RefreshDisplay();

private:
    bool mFocused = false;
    std::string mComposition;
};

}  // namespace engine
