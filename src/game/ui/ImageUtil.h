#pragma once

#include "engine/UiImage.h"

// One-line colour setters for image widgets; a missing widget is ignored.
class ImageUtil {
public:
    static void SetColor(engine::UiImage* target, float r, float g, float b, float a);
    // Opacity only; red, green and blue are kept.
    static void SetColorA(engine::UiImage* target, float a);
};
