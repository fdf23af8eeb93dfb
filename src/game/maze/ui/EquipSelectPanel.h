#pragma once

#include <array>

#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "game/ids/EquipPartId.h"

// The seven rows of a carried equipment list; the last row is the back
// button unless the overflow slot holds a piece.
class EquipSelectPanel : public engine::Behaviour {
public:
    static constexpr int LIST_NUM = 7;

    std::array<engine::UiButton*, LIST_NUM> BTN_LIST{};
    engine::UiText* TXT_LABEL = nullptr;
    engine::UiText* TXT_CURSOR_EQUIP = nullptr;
    engine::UiText* TXT_CURSOR_NEW = nullptr;
    engine::UiImage* IMG_BACK_SCREEN = nullptr;
    engine::SceneObject* EQUIP_OVERFLOW_PANEL = nullptr;

    void InitEquipSelectPanel(EquipPartId::ID part);
    void SetCursorArrow(int index);
    void SetCursorEquip(int index);
    void SetCursorNew(int index);
    bool IsCloseButtonEnable() const { return mCloseButtonEnable; }
    EquipPartId::ID GetEquipPartId() const { return mEquipPartId; }

private:
    const engine::UiButton* GetRow(int index) const;
    engine::UiText* GetButtonLabel(int index) const;

    EquipPartId::ID mEquipPartId = EquipPartId::ID::WEAPON;
    bool mCloseButtonEnable = true;
};
