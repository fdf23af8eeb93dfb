/*
 * Shows the carried items as a list and marks the selected and the new one. InitItemSelectPanel
 * reads the save data and settles whether the last row closes the list or holds an item too many;
 * SetCursorArrow depends on that result, so init again after the items change.
 */
#include "game/maze/ui/ItemSelectPanel.h"

#include "game/frame/GameConst.h"
#include "game/maze/ui/TextUtil.h"
#include "game/save/Global.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"

namespace {

constexpr const char* EMPTY_SLOT = "ー";
constexpr float ARROW_OFFSET_Y = -12.0f;
constexpr float NEW_MARKER_OFFSET_Y = 10.5f;

}  // namespace

// Gives null for an index outside the list, which keeps a cursor of -1 from reading before the
// array.
const engine::UiButton* ItemSelectPanel::GetRow(int index) const {
    return index < 0 || index >= LIST_NUM ? nullptr : BTN_LIST[static_cast<size_t>(index)];
}

engine::UiText* ItemSelectPanel::GetButtonLabel(int index) const {
    return UiWidgetUtil::GetButtonLabel(GetRow(index));
}

void ItemSelectPanel::InitItemSelectPanel() {
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    const bool eng = UiLang::IsEnglish();
    UiLang::SetText(TXT_LABEL, UiLang::Pick("ＩＴＥＭＳ", "どうぐリスト"));
    for (int i = 0; i < LIST_NUM; ++i) {
        const bool filled = psd.IsExistCarryItem(i);
        UiLang::SetText(GetButtonLabel(i),
                        filled ? ItemId::GetName(psd.GetCarryItem(i), eng) : EMPTY_SLOT);
    }
    // Slots 0 to 3 are the normal ones, so an item in slot 4 is the overflow.
    const bool overflow = psd.IsExistCarryItem(MAX_ITEM_CARRY_NUM);
    mCloseButtonEnable = !overflow;
    if (mCloseButtonEnable) {
        // Replaces the empty-slot mark the loop wrote here, so it must come after the loop.
        UiLang::SetText(GetButtonLabel(MAX_ITEM_CARRY_NUM), UiLang::Pick("ＣＬＯＳＥ", "とじる"));
    }
    if (IMG_BACK_SCREEN != nullptr) {
        IMG_BACK_SCREEN->GetSceneObject()->SetActive(overflow);
    }
    if (ITEM_OVERFLOW_PANEL != nullptr) {
        if (auto* notice = ITEM_OVERFLOW_PANEL->GetComponentInChildren<engine::UiText>(true)) {
            notice->SetText(UiLang::Pick("ＰＬＥＡＳＥ ＴＯ ＵＳＥ ＡＮＹ．．．",
                                         "これ以上持てません。どれか１つ使ってください"));
        }
        ITEM_OVERFLOW_PANEL->SetActive(overflow);
    }
}

void ItemSelectPanel::SetCursorArrow(int index) {
    for (int i = 0; i < LIST_NUM; ++i) {
        if (engine::UiText* label = GetButtonLabel(i)) {
            // The close row stays bright whatever is selected; when it holds an item it dims like
            // the others.
            const bool lit = i == index || (i == MAX_ITEM_CARRY_NUM && mCloseButtonEnable);
            TextUtil::SetColorA(label, lit ? 1.0f : GameConst::TEXT_OPACITY_NON_SELECT_LIGHT);
        }
    }
    UiWidgetUtil::PlaceAtRow(CURSOR_ARROW, GetRow(index), ARROW_OFFSET_Y);
}

void ItemSelectPanel::SetCursorNew(int index) {
    if (TXT_CURSOR_NEW != nullptr) {
        UiWidgetUtil::PlaceAtRow(TXT_CURSOR_NEW->GetSceneObject(), GetRow(index),
                                 NEW_MARKER_OFFSET_Y);
    }
}
