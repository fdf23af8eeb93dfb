#pragma once

#include "engine/Behaviour.h"
#include "game/ids/StringId.h"

// Writes one fixed interface word into the text widget on its own object, in
// the current language. Add it after the text widget.
class FixedString : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(FixedString)

    StringId::ID STR_ID = StringId::ID::ZERO;

    void Awake() override { UpdateText(); }
    // Again after a language change.
    void UpdateText();
};
