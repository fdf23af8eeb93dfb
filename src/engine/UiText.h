#pragma once

#include <string>

#include "engine/UiGraphic.h"

namespace engine {

enum class TextAlign {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT,
};

// UTF-8 text laid out inside its rectangle; "\n" and "\r\n" break lines.
class UiText final : public UiGraphic {
public:
    ENGINE_CLONEABLE(UiText)

    UiText() { mRaycastTarget = false; }

    std::string mText;
    float mFontSize = 32.0f;  // canvas units
    TextAlign mAlignment = TextAlign::MIDDLE_CENTER;
    float mLineSpacing = 1.0f;
    bool mShadow = false;  // a dark drop shadow for text over the 3D view
    // A dark rim all round, so the text reads over bright and busy ground too.
    bool mOutline = false;
    // Breaks lines that would run past the rectangle's width: at spaces, and
    // between Japanese characters.
    bool mWrap = false;

    void SetText(std::string text) { mText = std::move(text); }
    const std::string& GetText() const { return mText; }
};

}  // namespace engine
