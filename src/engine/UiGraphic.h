#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Something the interface draws; optionally a target for pointer hits (an
// invisible, fully transparent one still catches the pointer).
class UiGraphic : public Component {
public:
    Color mColor;
    bool mRaycastTarget = true;

    float GetOpacity() const { return mColor.a; }
    void SetOpacity(float alpha) { mColor.a = alpha; }
};

}  // namespace engine
