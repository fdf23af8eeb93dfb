/*
 * Writes straight into the widget's mColor, replacing either the whole colour or its alpha alone.
 */
#include "game/maze/ui/TextUtil.h"

void TextUtil::SetColor(engine::UiText* target, float r, float g, float b, float a) {
    if (target != nullptr) {
        target->mColor = {r, g, b, a};
    }
}

void TextUtil::SetColorA(engine::UiText* target, float a) {
    if (target != nullptr) {
        target->mColor.a = a;
    }
}
