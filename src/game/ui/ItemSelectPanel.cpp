/*
 * Fills the item list's button labels from the player's carried items and places the arrow and the
 * new marker beside a row. The row at MAX_ITEM_CARRY_NUM has two uses: it names the surplus item
 * when one is carried there, and otherwise serves as the close button. InitItemSelectPanel has to
 * run before SetCursorArrow, because it sets the mCloseButtonEnable flag that decides how that row
 * is lit.
 */
#include "game/ui/ItemSelectPanel.h"

#include "game/frame/GameConst.h"
#include "game/save/Global.h"
#include "game/ui/TextUtil.h"
#include "game/ui/UiLang.h"

namespace {

constexpr const char* EMPTY_SLOT = "ー";
constexpr float ARROW_OFFSET_Y = -12.0f;
constexpr float NEW_MARKER_OFFSET_Y = 10.5f;

}  // namespace

// Gives null for an index out of range or an unset button; callers either test the result or hand
// it to UiLang::SetText, which ignores null.
engine::UiText* ItemSelectPanel::GetButtonLabel(int index) const {
    if (index < 0 || index >= LIST_NUM || BTN_LIST[index] == nullptr) {
        return nullptr;
    }
    return BTN_LIST[index]->GetSceneObject()->GetComponentInChildren<engine::UiText>(true);
}

void ItemSelectPanel::InitItemSelectPanel() {
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    const bool eng = UiLang::IsEnglish();
    UiLang::SetText(TXT_LABEL, UiLang::Pick("ＩＴＥＭＳ", "どうぐリスト"));
    for (int i = 0; i < LIST_NUM; ++i) {
        const bool filled = psd.IsExistCarryItem(i);
        UiLang::SetText(GetButtonLabel(i), filled ? ItemId::GetName(psd.GetCarryItem(i), eng) : EMPTY_SLOT);
    }
    // Carry slots count from 0, so an item at index MAX_ITEM_CARRY_NUM is one more than the limit.
    // The panel then offers no close label until an item is used and the panel is filled again.
    const bool overflow = psd.IsExistCarryItem(MAX_ITEM_CARRY_NUM);
    mCloseButtonEnable = !overflow;
    if (mCloseButtonEnable) {
        // Must follow the loop, which has just written the empty-slot mark on this row.
        UiLang::SetText(GetButtonLabel(MAX_ITEM_CARRY_NUM), UiLang::Pick("ＣＬＯＳＥ", "とじる"));
    }
    if (IMG_BACK_SCREEN != nullptr) {
        IMG_BACK_SCREEN->GetSceneObject()->SetActive(overflow);
    }
    if (ITEM_OVERFLOW_PANEL != nullptr) {
        if (auto* notice = ITEM_OVERFLOW_PANEL->GetComponentInChildren<engine::UiText>(true)) {
            notice->SetText(UiLang::Pick("ＰＬＥＡＳＥ ＴＯ ＵＳＥ ＡＮＹ．．．", "これ以上持てません。どれか１つ使ってください"));
        }
        ITEM_OVERFLOW_PANEL->SetActive(overflow);
    }
}

void ItemSelectPanel::SetCursorArrow(int index) {
    for (int i = 0; i < LIST_NUM; ++i) {
        if (engine::UiText* label = GetButtonLabel(i)) {
            // The close row stays at full opacity even when the cursor is elsewhere.
            const bool lit = i == index || (i == MAX_ITEM_CARRY_NUM && mCloseButtonEnable);
            TextUtil::SetColorA(label, lit ? 1.0f : GameConst::TEXT_OPACITY_NON_SELECT_LIGHT);
        }
    }
    if (CURSOR_ARROW == nullptr) {
        return;
    }
    // An index such as -1 means no selection: the labels above are still dimmed, and the arrow is
    // hidden.
    if (index < 0 || index >= LIST_NUM || BTN_LIST[index] == nullptr) {
        CURSOR_ARROW->SetActive(false);
        return;
    }
    const engine::Vec3 button = BTN_LIST[index]->GetSceneObject()->GetLocalPosition();
    const engine::Vec3 own = CURSOR_ARROW->GetLocalPosition();
    // Only the height follows the button; the arrow keeps its own x and z. Both heights are local,
    // so the two objects need matching parent frames.
    CURSOR_ARROW->SetLocalPosition({own.x, button.y + ARROW_OFFSET_Y, own.z});
    CURSOR_ARROW->SetActive(true);
}

// Works like the arrow but leaves the label opacities alone.
void ItemSelectPanel::SetCursorNew(int index) {
    if (TXT_CURSOR_NEW == nullptr) {
        return;
    }
    engine::SceneObject* marker = TXT_CURSOR_NEW->GetSceneObject();
    if (index < 0 || index >= LIST_NUM || BTN_LIST[index] == nullptr) {
        marker->SetActive(false);
        return;
    }
    const engine::Vec3 button = BTN_LIST[index]->GetSceneObject()->GetLocalPosition();
    const engine::Vec3 own = marker->GetLocalPosition();
    marker->SetLocalPosition({own.x, button.y + NEW_MARKER_OFFSET_Y, own.z});
    marker->SetActive(true);
}
