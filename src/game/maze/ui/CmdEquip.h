/*
 * Declares the window that forwards the choice of weapon, armour or ring to CMD_WINDOW; its public
 * pointers start null and the class itself never assigns them.
 */
#pragma once

#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"

class CmdMenu;
class CmdEquipList;

// Chooses which carried equipment list to open.
class CmdEquip : public CmdBase {
public:
    CmdMenu* CMD_MENU = nullptr;
    CmdEquipList* CMD_EQUIP_LIST = nullptr;
    engine::UiText* TEXT_TITLE = nullptr;
    engine::UiText* BTN_WEAPON_LABEL = nullptr;
    engine::UiText* BTN_ARMOR_LABEL = nullptr;
    engine::UiText* BTN_RING_LABEL = nullptr;
    engine::UiText* BTN_CLOSE_LABEL = nullptr;

    void TapWeaponButton();
    void TapArmorButton();
    void TapRingButton();
    void TapCloseButton();

protected:
    void SubOpenProcess() override;
};
