/*
 * Declares the item window; ITEM_SELECT_PANEL and ITEM_DETAIL_PANEL are used without a null test
 * and must be set before it opens, while a null ROOM_MANAGER only makes the use of an item be
 * refused.
 */
#pragma once

#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"

class ItemSelectPanel;
class ItemDetailPanel;
class RoomCommands;

// The carried items: select, use or discard.
class CmdItemList : public CmdBase {
public:
    ItemSelectPanel* ITEM_SELECT_PANEL = nullptr;
    ItemDetailPanel* ITEM_DETAIL_PANEL = nullptr;
    engine::SceneObject* ITEM_ACTION_PANEL = nullptr;
    engine::SceneObject* ITEM_DISCARD_CONFIRM_PANEL = nullptr;
    engine::UiButton* BTN_USE = nullptr;
    engine::UiButton* BTN_DISCARD = nullptr;
    engine::UiText* TXT_CONFIRM_MESSAGE = nullptr;
    RoomCommands* ROOM_MANAGER = nullptr;

    void TapListBtn0() { TapListBtn(0); }
    void TapListBtn1() { TapListBtn(1); }
    void TapListBtn2() { TapListBtn(2); }
    void TapListBtn3() { TapListBtn(3); }
    void TapListBtn4() { TapListBtn(4); }
    void TapListBtn(int index);
    // With sound false both the selection and the refusal of an empty slot are silent.
    void TapListButton(int index, bool sound);
    void TapUseBtn();
    void TapDiscardBtn();
    void TapDiscardConfirmOkBtn();
    void TapDiscardConfirmCancelBtn();

    int GetCurrentIndex() const { return mCurrentIndex; }

protected:
    void SubOpenProcess() override;

private:
    // Callers must copy what they still need from the slot first.
    void RemoveCurrentItem();

    // The selected carry slot, or -1 while nothing is selected.
    int mCurrentIndex = -1;
};
