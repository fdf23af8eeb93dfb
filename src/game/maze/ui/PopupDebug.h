#pragma once

#include "game/maze/ui/PopupBase.h"

// The developer popup; its back button returns to the menu popup.
class PopupDebug : public PopupBase {
public:
    void TapBackButton();
    void TapCloseButton();

protected:
    bool SubIsAbleClose() override { return true; }
};
