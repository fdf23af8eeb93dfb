#pragma once

#include "engine/Behaviour.h"
#include "engine/UiButton.h"
#include "engine/UiText.h"

// "Sell this for so much?" with OK and cancel.
class EquipSellConfirmPanel : public engine::Behaviour {
public:
    engine::UiText* TXT_MESSAGE = nullptr;
    engine::UiButton* BTN_OK = nullptr;
    engine::UiButton* BTN_CANCEL = nullptr;
};
