#pragma once

#include "engine/UiText.h"

// One-line colour setters for text widgets; a missing widget is ignored.
class TextUtil {
public:
    static void SetColor(engine::UiText* target, float r, float g, float b, float a);
    // Opacity only; red, green and blue are kept.
    static void SetColorA(engine::UiText* target, float a);
};
