#pragma once

#include "game/maze/ui/PopupBase.h"

// A small menu popup; its debug button leads to the developer popup.
class PopupMenu : public PopupBase {
public:
    void TapDebugButton();
    void TapCloseButton();

protected:
    bool SubIsAbleClose() override { return true; }
};
