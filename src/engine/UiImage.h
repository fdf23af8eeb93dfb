#pragma once

#include <memory>

#include "engine/Sprite.h"
#include "engine/UiGraphic.h"

namespace engine {

// A solid rectangle, a sprite, or a nine-slice panel; fillable for bars.
class UiImage final : public UiGraphic {
public:
    ENGINE_CLONEABLE(UiImage)

    enum class Type { SIMPLE, SLICED };
    enum class Fill { NONE, HORIZONTAL, VERTICAL };

    std::shared_ptr<const Sprite> mSprite;
    Type mType = Type::SIMPLE;
    Fill mFill = Fill::NONE;
    float mFillAmount = 1.0f;
    // Scale of the nine-slice border, sprite pixels to canvas units.
    float mBorderScale = 1.0f;
};

}  // namespace engine
