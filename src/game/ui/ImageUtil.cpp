/*
 * Writes straight into an image's mColor after a null check, so callers can pass optional widgets
 * unguarded.
 */
#include "game/ui/ImageUtil.h"

void ImageUtil::SetColor(engine::UiImage* target, float r, float g, float b, float a) {
    if (target != nullptr) {
        target->mColor = {r, g, b, a};
    }
}

void ImageUtil::SetColorA(engine::UiImage* target, float a) {
    if (target != nullptr) {
        target->mColor.a = a;
    }
}
