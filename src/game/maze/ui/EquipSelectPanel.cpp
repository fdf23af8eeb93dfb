/*
 * Fills the rows of one equipment list from the save data and places the markers that point into
 * it. InitEquipSelectPanel comes first: it stores the part, names the rows and decides from the
 * overflow slot whether that row serves as the back button. SetCursorArrow reads this decision, so
 * after a change in what is carried the panel needs another init before its rows are lit again.
 */
#include "game/maze/ui/EquipSelectPanel.h"

#include "game/data/ArmorParamMaster.h"
#include "game/data/RingParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/frame/GameConst.h"
#include "game/maze/ui/TextUtil.h"
#include "game/save/Global.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"

namespace {

constexpr const char* EMPTY_SLOT = "ーーー";
constexpr float EQUIP_MARKER_OFFSET_Y = -1.5f;
constexpr float NEW_MARKER_OFFSET_Y = 10.5f;
// The slot just past the normal carry limit. It must stay below LIST_NUM, or the loop in
// InitEquipSelectPanel never reaches it and an overflow goes unnoticed.
constexpr int OVERFLOW_INDEX = GameConst::MAX_EQUIP_CARRY_NUM;

// The carried piece's name in the list, or empty when the slot is free.
std::string CarryName(EquipPartId::ID part, int index) {
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    const bool eng = UiLang::IsEnglish();
    // The save data keeps a separate carry list for each part, so the same index means a different
    // piece depending on part.
    const bool filled = part == EquipPartId::ID::WEAPON  ? psd.IsExistCarryWeapon(index)
                        : part == EquipPartId::ID::ARMOR ? psd.IsExistCarryArmor(index)
                                                         : psd.IsExistCarryRing(index);
    if (!filled) {
        return {};
    }
    // The getters hand these out together with the id; the name needs the id alone. Rings have no
    // eigenvalue to fetch.
    int level = 0;
    int eigenvalue = 0;
    switch (part) {
        case EquipPartId::ID::WEAPON: {
            WeaponId::ID id = WeaponId::ID::ZERO;
            if (!psd.GetCarryWeapon(index, id, level, eigenvalue)) {
                return {};
            }
            const WeaponParamData& p = WeaponParamMaster::GetParam(id);
            return eng ? p.mNameEng : p.mNameJpn;
        }
        case EquipPartId::ID::ARMOR: {
            ArmorId::ID id = ArmorId::ID::ZERO;
            if (!psd.GetCarryArmor(index, id, level, eigenvalue)) {
                return {};
            }
            const ArmorParamData& p = ArmorParamMaster::GetParam(id);
            return eng ? p.mNameEng : p.mNameJpn;
        }
        case EquipPartId::ID::RING: {
            RingId::ID id = RingId::ID::ZERO;
            if (!psd.GetCarryRing(index, id, level)) {
                return {};
            }
            const RingParamData& p = RingParamMaster::GetParam(id);
            return eng ? p.mNameEng : p.mNameJpn;
        }
    }
    return {};
}

const char* ListLabel(EquipPartId::ID part) {
    switch (part) {
        case EquipPartId::ID::ARMOR:
            return UiLang::Pick("ＡＲＭＯＲＳ", "ぼうぐリスト");
        case EquipPartId::ID::RING:
            return UiLang::Pick("ＲＩＮＧＳ", "ゆびわリスト");
        case EquipPartId::ID::WEAPON:
            break;
    }
    return UiLang::Pick("ＷＥＡＰＯＮＳ", "ぶきリスト");
}

}  // namespace

// An index outside 0 to LIST_NUM - 1 gives null instead of reading past the array; a row that was
// never assigned gives null too.
const engine::UiButton* EquipSelectPanel::GetRow(int index) const {
    return index < 0 || index >= LIST_NUM ? nullptr : BTN_LIST[static_cast<size_t>(index)];
}

engine::UiText* EquipSelectPanel::GetButtonLabel(int index) const {
    return UiWidgetUtil::GetButtonLabel(GetRow(index));
}

void EquipSelectPanel::InitEquipSelectPanel(EquipPartId::ID part) {
    mEquipPartId = part;
    UiLang::SetText(TXT_LABEL, ListLabel(part));
    bool overflow = false;
    for (int i = 0; i < LIST_NUM; ++i) {
        const std::string name = CarryName(part, i);
        UiLang::SetText(GetButtonLabel(i), name.empty() ? EMPTY_SLOT : name);
        if (i == OVERFLOW_INDEX) {
            // A name in this slot means one piece too many is carried. CarryName returns an empty
            // string for a free slot, so the name doubles as the test.
            overflow = !name.empty();
        }
    }
    mCloseButtonEnable = !overflow;
    if (mCloseButtonEnable) {
        // Has to follow the loop, which has just written the empty-slot dashes into this row. With
        // an overflow the row keeps the name of the extra piece, so that it can be picked for
        // sale.
        UiLang::SetText(GetButtonLabel(OVERFLOW_INDEX), UiLang::Pick("ＢＡＣＫ", "もどる"));
    }
    if (IMG_BACK_SCREEN != nullptr) {
        IMG_BACK_SCREEN->GetSceneObject()->SetActive(overflow);
    }
    if (EQUIP_OVERFLOW_PANEL != nullptr) {
        if (auto* notice = EQUIP_OVERFLOW_PANEL->GetComponentInChildren<engine::UiText>(true)) {
            notice->SetText(UiLang::Pick("ＰＬＥＡＳＥ ＴＯ ＳＥＬＬ ＡＮＹ．．．",
                                         "これ以上持てません。どれか１つ売ってください"));
        }
        EQUIP_OVERFLOW_PANEL->SetActive(overflow);
    }
}

void EquipSelectPanel::SetCursorArrow(int index) {
    for (int i = 0; i < LIST_NUM; ++i) {
        engine::UiText* label = GetButtonLabel(i);
        if (label == nullptr) {
            continue;
        }
        // The back row stays bright wherever the cursor is. With index 2 and no overflow, row 2
        // and the back row are lit; with an overflow, row 2 alone.
        const bool lit = i == index || (i == OVERFLOW_INDEX && mCloseButtonEnable);
        TextUtil::SetColorA(label, lit ? 1.0f : GameConst::TEXT_OPACITY_NON_SELECT_LIGHT);
    }
}

void EquipSelectPanel::SetCursorEquip(int index) {
    if (TXT_CURSOR_EQUIP != nullptr) {
        UiWidgetUtil::PlaceAtRow(TXT_CURSOR_EQUIP->GetSceneObject(), GetRow(index),
                                 EQUIP_MARKER_OFFSET_Y);
    }
}

void EquipSelectPanel::SetCursorNew(int index) {
    if (TXT_CURSOR_NEW != nullptr) {
        UiWidgetUtil::PlaceAtRow(TXT_CURSOR_NEW->GetSceneObject(), GetRow(index),
                                 NEW_MARKER_OFFSET_Y);
    }
}
