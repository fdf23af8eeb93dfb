/*
 * Declares the window that lists one kind of carried equipment at a time; EQUIP_SELECT_PANEL,
 * EQUIP_DETAIL_PANEL and PLAYER are used without a null test, so they have to be set before the
 * window is put to use.
 */
#pragma once

#include "engine/UiButton.h"
#include "game/ids/EquipPartId.h"
#include "game/maze/ui/CmdBase.h"

class CmdEquip;
class CmdPlayerData;
class EquipSelectPanel;
class EquipDetailPanel;
class EquipActionPanel;
class EquipSellConfirmPanel;
class Player;
class RoomCommands;

// The carried weapons, armours or rings: select, equip or remove, sell.
class CmdEquipList : public CmdBase {
public:
    CmdEquip* CMD_EQUIP = nullptr;
    CmdPlayerData* CMD_PLAYER_DATA = nullptr;
    EquipSelectPanel* EQUIP_SELECT_PANEL = nullptr;
    EquipDetailPanel* EQUIP_DETAIL_PANEL = nullptr;
    EquipActionPanel* EQUIP_ACTION_PANEL = nullptr;
    EquipSellConfirmPanel* EQUIP_SELL_CONFIRM_PANEL = nullptr;
    engine::UiButton* BTN_DEBUG = nullptr;
    engine::UiButton* BTN_EQUIP = nullptr;
    engine::UiButton* BTN_SELL = nullptr;
    Player* PLAYER = nullptr;
    RoomCommands* ROOM_MANAGER = nullptr;
    // Decides which carry slots an index refers to, so it must be set before SubOpenProcess runs.
    EquipPartId::ID EQUIP_PARD_ID = EquipPartId::ID::WEAPON;

    void TapListBtn0() { TapListBtn(0); }
    void TapListBtn1() { TapListBtn(1); }
    void TapListBtn2() { TapListBtn(2); }
    void TapListBtn3() { TapListBtn(3); }
    void TapListBtn4() { TapListBtn(4); }
    void TapListBtn5() { TapListBtn(5); }
    void TapListBtn6() { TapListBtn(6); }
    void TapListBtn(int index);
    // With sound false, as for the selection made on opening, a refused index is silent too.
    void TapListButton(int index, bool sound);
    void TapEquipBtn();
    void TapSellBtn();
    void TapSellConfirmOkBtn();
    void TapSellConfirmCancelBtn();

    int GetCurrentIndex() const { return mCurrentIndex; }

protected:
    void SubOpenProcess() override;

private:
    // Wider than IsFilled: an empty ring slot passes as well while a ring is worn.
    bool IsSelectable(int index) const;
    bool IsFilled(int index) const;
    int GetEquippedIndex() const;
    void ShowDetail(int index);

    // The selected slot, or -1; a tap on the row equal to it equips.
    int mCurrentIndex = -1;
};
