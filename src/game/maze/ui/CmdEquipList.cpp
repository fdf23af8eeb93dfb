/*
 * Runs the list of carried equipment for one part, held in EQUIP_PARD_ID. Opening rebuilds the
 * rows and tries to select the worn piece. A row tap passes through TapListBtn to TapListButton,
 * which fills the detail and action panels, and a second tap on the same row goes on to
 * TapEquipBtn. Selling takes two steps: TapSellBtn asks and TapSellConfirmOkBtn erases and pays.
 * Equipping and selling both act on mCurrentIndex, the selected slot, which is -1 for none.
 */
#include "game/maze/ui/CmdEquipList.h"

#include "game/actors/Player.h"
#include "game/data/WeaponParamMaster.h"
#include "game/maze/ui/CmdPlayerData.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/EquipActionPanel.h"
#include "game/maze/ui/EquipSelectPanel.h"
#include "game/maze/ui/EquipSellConfirmPanel.h"
#include "game/maze/ui/RoomCommands.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/ui/EquipDetailPanel.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"

namespace {

PlayerSaveData& PlayerSD() {
    return Global::Instance().GetPlayerSD();
}

void PlaySe(SoundId::ID id) {
    AudioManager::Instance().PlayOneShotSe(id);
}

// A ring counts as worn only when mCurrentRingIndex points at a filled slot, so an index resting
// on an empty slot means no ring.
bool IsWearingRing() {
    PlayerSaveData& psd = PlayerSD();
    return psd.IsExistCarryRing(psd.mCurrentRingIndex);
}

WeaponTypeId::ID HeldWeaponType() {
    PlayerSaveData& psd = PlayerSD();
    WeaponId::ID id = WeaponId::ID::ZERO;
    int level = 0;
    int eigenvalue = 0;
    psd.GetCarryWeapon(psd.mCurrentWeaponIndex, id, level, eigenvalue);
    return WeaponParamMaster::GetParam(id).mWeaponType;
}

}  // namespace

bool CmdEquipList::IsFilled(int index) const {
    PlayerSaveData& psd = PlayerSD();
    switch (EQUIP_PARD_ID) {
        case EquipPartId::ID::WEAPON:
            return psd.IsExistCarryWeapon(index);
        case EquipPartId::ID::ARMOR:
            return psd.IsExistCarryArmor(index);
        case EquipPartId::ID::RING:
            return psd.IsExistCarryRing(index);
    }
    return false;
}

bool CmdEquipList::IsSelectable(int index) const {
    // Stops the -1 that GetEquippedIndex gives when no ring is worn, and rows beyond the panel,
    // before the index reaches the save data.
    if (index < 0 || index >= EquipSelectPanel::LIST_NUM) {
        return false;
    }
    // An empty ring slot offers to take the worn ring off.
    return IsFilled(index) || (EQUIP_PARD_ID == EquipPartId::ID::RING && IsWearingRing());
}

int CmdEquipList::GetEquippedIndex() const {
    PlayerSaveData& psd = PlayerSD();
    switch (EQUIP_PARD_ID) {
        case EquipPartId::ID::WEAPON:
            return psd.mCurrentWeaponIndex;
        case EquipPartId::ID::ARMOR:
            return psd.mCurrentArmorIndex;
        case EquipPartId::ID::RING:
            return IsWearingRing() ? psd.mCurrentRingIndex : -1;
    }
    return -1;
}

void CmdEquipList::SubOpenProcess() {
    UiWidgetUtil::SetShown(BTN_DEBUG, false);
    EQUIP_SELECT_PANEL->InitEquipSelectPanel(EQUIP_PARD_ID);
    UiWidgetUtil::SetShown(EQUIP_DETAIL_PANEL, false);
    UiWidgetUtil::SetShown(EQUIP_ACTION_PANEL, false);
    UiWidgetUtil::SetShown(EQUIP_SELL_CONFIRM_PANEL, false);
    UiWidgetUtil::SetButtonLabel(BTN_EQUIP, UiLang::Pick("EQUIP", "そうび"));
    UiWidgetUtil::SetButtonLabel(BTN_SELL, UiLang::Pick("SELL", "うる"));
    // Must be reset before TapListButton below: if the worn slot still matched the selection of
    // the last visit, the call would count as a second tap and run TapEquipBtn.
    mCurrentIndex = -1;
    EQUIP_SELECT_PANEL->SetCursorArrow(-1);
    const int equipped = GetEquippedIndex();
    EQUIP_SELECT_PANEL->SetCursorEquip(equipped);
    // Selects the worn piece silently. With no ring worn, equipped is -1, IsSelectable refuses it
    // and the list opens without a selection.
    TapListButton(equipped, false);
    EQUIP_SELECT_PANEL->SetCursorNew(Global::Instance().GetShareData().mTakeNewEquipIndex);
}

void CmdEquipList::TapListBtn(int index) {
    // While the close button is enabled, the last row leads back to the part choice; otherwise
    // that row is an ordinary slot.
    if (index == EquipSelectPanel::LIST_NUM - 1 && EQUIP_SELECT_PANEL->IsCloseButtonEnable()) {
        PlaySe(SoundId::ID::SE_BUTTON);
        OpenCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_EQUIP);
        return;
    }
    TapListButton(index, true);
}

void CmdEquipList::ShowDetail(int index) {
    PlayerSaveData& psd = PlayerSD();
    int level = 0;
    int eigenvalue = 0;
    switch (EQUIP_PARD_ID) {
        case EquipPartId::ID::WEAPON: {
            WeaponId::ID id = WeaponId::ID::ZERO;
            psd.GetCarryWeapon(index, id, level, eigenvalue);
            EQUIP_DETAIL_PANEL->InitWeaponDetail(id, level, eigenvalue);
            break;
        }
        case EquipPartId::ID::ARMOR: {
            ArmorId::ID id = ArmorId::ID::ZERO;
            psd.GetCarryArmor(index, id, level, eigenvalue);
            EQUIP_DETAIL_PANEL->InitArmorDetail(id, level, eigenvalue, HeldWeaponType());
            break;
        }
        case EquipPartId::ID::RING: {
            RingId::ID id = RingId::ID::ZERO;
            // An empty slot, chosen to take the worn ring off, and a failed read are both shown as
            // RingId ZERO.
            if (!IsFilled(index) || !psd.GetCarryRing(index, id, level)) {
                id = RingId::ID::ZERO;
            }
            EQUIP_DETAIL_PANEL->InitRingDetail(id, level);
            break;
        }
    }
    UiWidgetUtil::SetShown(EQUIP_DETAIL_PANEL, true);
}

void CmdEquipList::TapListButton(int index, bool sound) {
    if (!IsSelectable(index)) {
        if (sound) {
            PlaySe(SoundId::ID::SE_NG);
        }
        return;
    }
    UiWidgetUtil::SetShown(EQUIP_SELL_CONFIRM_PANEL, false);
    // Tapping the selected row again is a shortcut for equipping. No button sound is played here
    // because TapEquipBtn plays its own.
    if (index == mCurrentIndex) {
        TapEquipBtn();
        return;
    }
    mCurrentIndex = index;
    if (sound) {
        PlaySe(SoundId::ID::SE_BUTTON);
    }
    ShowDetail(index);
    const bool filled = IsFilled(index);
    // The worn piece gets no action panel: with slot 2 worn, tapping row 2 hides the panel and
    // tapping row 3 shows it.
    UiWidgetUtil::SetShown(EQUIP_ACTION_PANEL, index != GetEquippedIndex());
    if (EQUIP_ACTION_PANEL != nullptr) {
        // An empty ring slot gets this far only while a ring is worn, so the button then offers
        // removal, and the sell button is hidden because the slot holds nothing.
        const bool remove = EQUIP_PARD_ID == EquipPartId::ID::RING && !filled;
        UiLang::SetText(EQUIP_ACTION_PANEL->TXT_EQUIP, remove ? UiLang::Pick("REMOVE", "はずす")
                                                              : UiLang::Pick("EQUIP", "そうび"));
        UiWidgetUtil::SetShown(EQUIP_ACTION_PANEL->BTN_SELL, filled);
    }
    EQUIP_SELECT_PANEL->SetCursorArrow(index);
}

void CmdEquipList::TapEquipBtn() {
    UiWidgetUtil::SetShown(EQUIP_ACTION_PANEL, false);
    UiWidgetUtil::SetShown(EQUIP_SELL_CONFIRM_PANEL, false);
    switch (EQUIP_PARD_ID) {
        case EquipPartId::ID::WEAPON:
        case EquipPartId::ID::ARMOR:
            if (!IsFilled(mCurrentIndex)) {
                PlaySe(SoundId::ID::SE_NG);
                return;
            }
            if (EQUIP_PARD_ID == EquipPartId::ID::WEAPON) {
                PLAYER->ChangeWeaponByCarryIndex(mCurrentIndex);
            } else {
                PLAYER->ChangeArmorByCarryIndex(mCurrentIndex);
            }
            break;
        case EquipPartId::ID::RING:
            // There is no filled check as for weapon and armour, because choosing an empty slot is
            // how the worn ring comes off.
            PLAYER->ChangeRingByCarryIndex(mCurrentIndex);
            break;
    }
    PLAYER->DoHop(true);
    // Read back after the change so that the mark follows the save data; it becomes -1 when no
    // ring is worn any more.
    EQUIP_SELECT_PANEL->SetCursorEquip(GetEquippedIndex());
    PlaySe(SoundId::ID::SE_EQUIP);
    if (CMD_PLAYER_DATA != nullptr) {
        CMD_PLAYER_DATA->UpdateStatusValue();
    }
}

void CmdEquipList::TapSellBtn() {
    PlaySe(SoundId::ID::SE_BUTTON);
    if (EQUIP_SELL_CONFIRM_PANEL == nullptr) {
        return;
    }
    // Name and price come from the detail panel, so ShowDetail must have filled it for the
    // selected row before the question is asked.
    const std::string& name = EQUIP_DETAIL_PANEL->GetEquipName();
    const std::string& price = EQUIP_DETAIL_PANEL->GetEquipPrice();
    UiLang::SetText(
        EQUIP_SELL_CONFIRM_PANEL->TXT_MESSAGE,
        UiLang::Format(UiLang::Pick("ＳＥＬＬ　{0}　？　{1}Ｇ", "{0}を{1}Ｇでうりますか？"),
                       {name, price}));
    UiWidgetUtil::SetShown(EQUIP_SELL_CONFIRM_PANEL->BTN_OK, true);
    UiWidgetUtil::SetShown(EQUIP_SELL_CONFIRM_PANEL->BTN_CANCEL, true);
    UiWidgetUtil::SetShown(EQUIP_SELL_CONFIRM_PANEL, true);
}

void CmdEquipList::TapSellConfirmOkBtn() {
    PlaySe(SoundId::ID::SE_COIN);
    UiWidgetUtil::SetShown(EQUIP_SELL_CONFIRM_PANEL, false);
    PlayerSaveData& psd = PlayerSD();
    switch (EQUIP_PARD_ID) {
        case EquipPartId::ID::WEAPON:
            psd.EraseCarryWeapon(mCurrentIndex);
            break;
        case EquipPartId::ID::ARMOR:
            psd.EraseCarryArmor(mCurrentIndex);
            break;
        case EquipPartId::ID::RING:
            psd.EraseCarryRing(mCurrentIndex);
            break;
    }
    if (ROOM_MANAGER != nullptr) {
        // The detail panel still holds the price of the sold piece here, since it is not refilled
        // after the erase.
        ROOM_MANAGER->PresentMoney(EQUIP_DETAIL_PANEL->GetEquipPriceValue());
    }
    EQUIP_SELECT_PANEL->InitEquipSelectPanel(EQUIP_PARD_ID);
    UiWidgetUtil::SetShown(EQUIP_DETAIL_PANEL, false);
    UiWidgetUtil::SetShown(EQUIP_ACTION_PANEL, false);
    EQUIP_SELECT_PANEL->SetCursorEquip(GetEquippedIndex());
    // Left in place, the old index would make the next tap on that row count as a second tap and
    // go straight to equipping.
    mCurrentIndex = -1;
    EQUIP_SELECT_PANEL->SetCursorArrow(-1);
    EQUIP_SELECT_PANEL->SetCursorNew(-1);
}

void CmdEquipList::TapSellConfirmCancelBtn() {
    PlaySe(SoundId::ID::SE_BUTTON);
    // The selection and the detail panel stay, so the same piece can be offered again at once.
    UiWidgetUtil::SetShown(EQUIP_SELL_CONFIRM_PANEL, false);
}
