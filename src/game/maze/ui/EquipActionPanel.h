#pragma once

#include "engine/Behaviour.h"
#include "engine/UiButton.h"
#include "engine/UiText.h"

// The equip (or remove) and sell buttons under an equipment list.
class EquipActionPanel : public engine::Behaviour {
public:
    engine::UiText* TXT_EQUIP = nullptr;
    engine::UiButton* BTN_SELL = nullptr;
};
