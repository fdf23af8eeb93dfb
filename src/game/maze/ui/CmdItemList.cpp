/*
 * Runs the list of carried items. Opening rebuilds the rows with nothing selected. A row tap goes
 * through TapListBtn, which settles whether the last row is the close button, and then
 * TapListButton stores the slot in mCurrentIndex and shows its detail. Using an item and
 * confirming a discard both end in RemoveCurrentItem, which erases that slot and returns the
 * window to its unselected state.
 */
#include "game/maze/ui/CmdItemList.h"

#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/ItemDetailPanel.h"
#include "game/maze/ui/ItemSelectPanel.h"
#include "game/maze/ui/RoomCommands.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"

namespace {

PlayerSaveData& PlayerSD() {
    return Global::Instance().GetPlayerSD();
}

void PlaySe(SoundId::ID id) {
    AudioManager::Instance().PlayOneShotSe(id);
}

}  // namespace

void CmdItemList::SubOpenProcess() {
    ITEM_SELECT_PANEL->InitItemSelectPanel();
    UiWidgetUtil::SetShown(ITEM_DETAIL_PANEL, false);
    UiWidgetUtil::SetShown(ITEM_ACTION_PANEL, false);
    UiWidgetUtil::SetShown(ITEM_DISCARD_CONFIRM_PANEL, false);
    UiWidgetUtil::SetButtonLabel(BTN_USE, UiLang::Pick("ＵＳＥ", "つかう"));
    UiWidgetUtil::SetButtonLabel(BTN_DISCARD, UiLang::Pick("DISCARD", "すてる"));
    mCurrentIndex = -1;
    ITEM_SELECT_PANEL->SetCursorArrow(-1);
    ITEM_SELECT_PANEL->SetCursorNew(Global::Instance().GetShareData().mTakeNewEquipIndex);
}

void CmdItemList::TapListBtn(int index) {
    const int overflowIndex = ItemSelectPanel::MAX_ITEM_CARRY_NUM;
    // An item can reach the overflow slot while the list is open: the last
    // row is the close button only while that slot is empty.
    if (index == overflowIndex &&
        PlayerSD().IsExistCarryItem(overflowIndex) == ITEM_SELECT_PANEL->IsCloseButtonEnable()) {
        // Slot filled and button enabled should be opposites; when they are equal the rows are
        // stale. If an item has just landed there while the button is still shown, true equals
        // true and the rows are rebuilt before the tap is interpreted.
        ITEM_SELECT_PANEL->InitItemSelectPanel();
    }
    if (index == overflowIndex && ITEM_SELECT_PANEL->IsCloseButtonEnable()) {
        PlaySe(SoundId::ID::SE_BUTTON);
        CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_ITEM_LIST);
        return;
    }
    TapListButton(index, true);
}

void CmdItemList::TapListButton(int index, bool sound) {
    // A tap on an empty row leaves the earlier selection and its panels as they were.
    if (!PlayerSD().IsExistCarryItem(index)) {
        if (sound) {
            PlaySe(SoundId::ID::SE_NG);
        }
        return;
    }
    // An open discard question names the earlier item, but its OK button would erase whatever is
    // selected by then, so it is hidden before the selection moves.
    UiWidgetUtil::SetShown(ITEM_DISCARD_CONFIRM_PANEL, false);
    mCurrentIndex = index;
    if (sound) {
        PlaySe(SoundId::ID::SE_BUTTON);
    }
    ITEM_DETAIL_PANEL->InitItemDetail(PlayerSD().GetCarryItem(index));
    UiWidgetUtil::SetShown(ITEM_DETAIL_PANEL, true);
    UiWidgetUtil::SetShown(ITEM_ACTION_PANEL, true);
    ITEM_SELECT_PANEL->SetCursorArrow(index);
}

void CmdItemList::RemoveCurrentItem() {
    UiWidgetUtil::SetShown(ITEM_DISCARD_CONFIRM_PANEL, false);
    // Has to come before mCurrentIndex is reset below, as that index names the slot to erase.
    PlayerSD().EraseCarryItem(mCurrentIndex);
    ITEM_SELECT_PANEL->InitItemSelectPanel();
    UiWidgetUtil::SetShown(ITEM_DETAIL_PANEL, false);
    UiWidgetUtil::SetShown(ITEM_ACTION_PANEL, false);
    mCurrentIndex = -1;
    ITEM_SELECT_PANEL->SetCursorArrow(-1);
    ITEM_SELECT_PANEL->SetCursorNew(-1);
}

void CmdItemList::TapUseBtn() {
    // Copied before RemoveCurrentItem, which erases the slot and resets the index; the use call
    // below still needs the id.
    const ItemId::ID id = PlayerSD().GetCarryItem(mCurrentIndex);
    if (ROOM_MANAGER == nullptr || !PlayerSD().IsExistCarryItem(mCurrentIndex) ||
        !ROOM_MANAGER->IsAbleUsePlayersItem(id)) {
        PlaySe(SoundId::ID::SE_NG);
        return;
    }
    RemoveCurrentItem();
    ROOM_MANAGER->DoUsePlayersItem(id);
}

void CmdItemList::TapDiscardBtn() {
    PlaySe(SoundId::ID::SE_BUTTON);
    // The name is the one TapListButton put into the detail panel. Nothing is erased until
    // TapDiscardConfirmOkBtn.
    UiLang::SetText(TXT_CONFIRM_MESSAGE,
                    UiLang::Format(UiLang::Pick("ＤＩＳＣＡＲＤ　{0}？", "{0}をすてますか？"),
                                   {ITEM_DETAIL_PANEL->GetItemName()}));
    UiWidgetUtil::SetShown(ITEM_DISCARD_CONFIRM_PANEL, true);
}

void CmdItemList::TapDiscardConfirmOkBtn() {
    PlaySe(SoundId::ID::SE_BUTTON);
    RemoveCurrentItem();
}

void CmdItemList::TapDiscardConfirmCancelBtn() {
    PlaySe(SoundId::ID::SE_BUTTON);
    UiWidgetUtil::SetShown(ITEM_DISCARD_CONFIRM_PANEL, false);
}
