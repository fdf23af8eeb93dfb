/*
 * Drives the blacksmith's screen: the main menu, the carried lists, the storage box, and
 * equipping, selling, upgrading and storing a piece. mSelectType says which list is open, and the
 * weapon or armor side is derived from it. A row tap passes through BtnSelectList to SelectCarry
 * or SelectBox, which fill the detail panel, remember the piece's name and level, and set
 * mAction2Type. BtnAction2 later carries out that action. UpdateSelectPanel redraws a list and
 * always clears the selection, so handlers read the selected index before calling it and reselect
 * afterwards.
 */
#include "game/town/BlacksmithMenu.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "game/actors/Player.h"
#include "game/data/ArmorParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/frame/GameConst.h"
#include "game/frame/SceneNames.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/town/BlacksmithSceneManager.h"
#include "game/town/TownLayout.h"
#include "game/ui/EquipDetailPanel.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"

namespace {

constexpr const char* EMPTY_LABEL = "ーーー";

std::string Num(int value) {
    return StringConverter::Num2FullwidthStr(value, true, 0, "");
}

void PlaySe(SoundId::ID id) {
    AudioManager::Instance().PlayOneShotSe(id);
}

PlayerSaveData& Psd() {
    return Global::Instance().GetPlayerSD();
}

// The flag decides which id is read; the other is ignored, and callers with just one kind pass
// ZERO for it.
std::string PieceName(bool weapon, WeaponId::ID weaponId, ArmorId::ID armorId) {
    const bool eng = UiLang::IsEnglish();
    if (weapon) {
        const WeaponParamData& p = WeaponParamMaster::GetParam(weaponId);
        return eng ? p.mNameEng : p.mNameJpn;
    }
    const ArmorParamData& p = ArmorParamMaster::GetParam(armorId);
    return eng ? p.mNameEng : p.mNameJpn;
}

// One carried slot of either kind, read as identifiers, level and eigenvalue.
struct CarrySlot {
    bool mExists = false;
    WeaponId::ID mWeaponId = WeaponId::ID::ZERO;
    ArmorId::ID mArmorId = ArmorId::ID::ZERO;
    int mLevel = 1;
    int mEigenvalue = 0;
};

// A slot counts as filled when its id is not ZERO. Only the id of the requested kind is read; the
// other keeps its ZERO default.
CarrySlot ReadCarry(bool weapon, int index) {
    CarrySlot slot;
    PlayerSaveData& psd = Psd();
    if (weapon) {
        psd.GetCarryWeapon(index, slot.mWeaponId, slot.mLevel, slot.mEigenvalue);
        slot.mExists = slot.mWeaponId != WeaponId::ID::ZERO;
    } else {
        psd.GetCarryArmor(index, slot.mArmorId, slot.mLevel, slot.mEigenvalue);
        slot.mExists = slot.mArmorId != ArmorId::ID::ZERO;
    }
    return slot;
}

}  // namespace

void BlacksmithMenu::Awake() {
    mBoxManager.LoadBoxData();
}

bool BlacksmithMenu::IsWeaponSide() const {
    return mSelectType == SELECT_TYPE::WEAPON_LIST || mSelectType == SELECT_TYPE::WEAPON_BOX;
}

bool BlacksmithMenu::IsBox() const {
    return mSelectType == SELECT_TYPE::WEAPON_BOX || mSelectType == SELECT_TYPE::ARMOR_BOX;
}

// Integer division gives the highest page index the stored pieces lead to. With 6 rows a page, for
// example, 13 pieces give 13 / 6 = 2, so pages 0 and 1 lead on and page 2 does not.
// LAST_BOX_PAGE_INDEX caps this however many pieces there are.
bool BlacksmithMenu::CanGoNextPage() const {
    return mBoxPageIndex < LAST_BOX_PAGE_INDEX &&
           mBoxPageIndex < mBoxManager.CountDataNum(IsWeaponSide()) / BOX_PAGE_NUM;
}

int BlacksmithMenu::EquippedIndex(bool weapon) const {
    const PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    return weapon ? psd.mCurrentWeaponIndex : psd.mCurrentArmorIndex;
}

// Reads the held weapon even while armor is being browsed, because the armor detail panel takes
// the weapon type as an input.
WeaponTypeId::ID BlacksmithMenu::EquippedWeaponType() const {
    const CarrySlot held = ReadCarry(true, EquippedIndex(true));
    return WeaponParamMaster::GetParam(held.mWeaponId).mWeaponType;
}

void BlacksmithMenu::InitMenu() {
    mSelectType = SELECT_TYPE::NONE;
    mAction2Type = ACTION_TYPE::NONE;
    // Reset here so that the greeting at the end of this method is not skipped by ChangeOwnerSerif
    // as a repeat of the current line.
    mSerifType = SERIF_TYPE::NONE;
    mCurrentSelectIndex = -1;
    mBoxTargetIndex = 0;
    mEquipName = "???";
    mEquipLevel = 0;
    mBoxPageIndex = 0;
    for (engine::SceneObject* panel :
         {BS_SELECT_PANEL, BS_DETAIL_PANEL, BS_ACTION_PANEL, BS_ACTION2_PANEL,
          BS_SELL_CONFIRM_PANEL, BS_MONEY_PANEL, MENU_BACK}) {
        UiWidgetUtil::SetShown(panel, false);
    }
    UiWidgetUtil::SetShown(BS_MENU_PANEL, true);
    UiWidgetUtil::SetShown(BTN_GO_FIELD, true);
    UiLang::SetText(TXT_BS_MENU_WEAPON, UiLang::Pick("ＷＥＡＰＯＮ", "武器を見る"));
    UiLang::SetText(TXT_BS_MENU_ARMOR, UiLang::Pick("ＡＲＭＯＲ", "防具を見る"));
    UiLang::SetText(TXT_BS_MENU_EXIT, UiLang::Pick("ＥＸＩＴ", "外に出る"));
    SetSelectLabel(BACK_BUTTON_INDEX, UiLang::Pick("ＢＡＣＫ", "もどる"));
    ChangeBoxPageIndex(0);
    ChangeOwnerSerif(SERIF_TYPE::HELLO);
}

// Asking for the line already showing does nothing, so a repeated refusal leaves the text alone.
// The type is remembered even when there is no scene manager to display it.
void BlacksmithMenu::ChangeOwnerSerif(SERIF_TYPE type) {
    if (type == mSerifType) {
        return;
    }
    mSerifType = type;
    const char* line = "";
    switch (type) {
        case SERIF_TYPE::HELLO:
            line = UiLang::Pick("Ｗｅｌｃｏｍｅ！！\nＷｈａｔ ｓｈｏｕｌｄ ｗｅ ｄｏ？",
                                "いらっしゃいませ！\nどうしますか？");
            break;
        case SERIF_TYPE::NO_MONEY:
            line = UiLang::Pick(
                "Ｉ’ｍ ｓｏｒｒｙ．\nＹｏｕ ｒｅｑｕｉｒｅｓ ｍｏｎｅｙ．",
                "ごめんなさい。お金が足りないみたいです。\n出直して来やがれです。すいません。");
            break;
        case SERIF_TYPE::CANT_UPGRADE:
            line = UiLang::Pick(
                "Ｉ’ｍ ｓｏｒｒｙ．\nＩｔ ｈａｓ ｒｅａｃｈｅｄ ｔｈｅ ｌｉｍｉｔ Ｌｖ．\n"
                "Ｆｉｎｄ ａ ｈｉｇｈｅｒ Ｌｖ ｐｉｅｃｅ ｔｏ ｒａｉｓｅ ｉｔ．",
                "今のところ、これ以上は強化できないようですね。\nもっと強い装備を拾うことで強化上限"
                "が上がりますよ！");
            break;
        case SERIF_TYPE::SUCCESS_UPGRADE:
            line = UiLang::Pick("Ｔｈａｎｋ ｙｏｕ！！",
                                "まいどあり！！\nちょっと強くなった気がしますね！");
            break;
        case SERIF_TYPE::BOX_FULL:
            line = UiLang::Pick(
                "Ｉ’ｍ ｓｏｒｒｙ．\nＴｈｅ ｂｏｘ ｉｓ ｆｕｌｌ．\n"
                "Ｓｅｌｌ ｏｒ ｔａｋｅ ｏｕｔ ａ ｐｉｅｃｅ ｆｉｒｓｔ．",
                "ごめんなさい。預かり倉庫がいっぱいです。\n"
                "売るか引き出してから預けてくださいね。");
            break;
        case SERIF_TYPE::NONE:
            break;
    }
    if (SCENE_MANAGER != nullptr) {
        SCENE_MANAGER->SetOwnerSerif(line);
    }
}

void BlacksmithMenu::SetSelectLabel(int index, const std::string& str) {
    if (index >= 0 && index < SELECT_BUTTON_NUM) {
        UiLang::SetText(SELECT_LABEL_LIST[index], str);
    }
}

void BlacksmithMenu::FillCarryLabels(bool weapon) {
    for (int i = 0; i < CARRY_BUTTON_NUM; ++i) {
        const CarrySlot slot = ReadCarry(weapon, i);
        SetSelectLabel(
            i, slot.mExists ? PieceName(weapon, slot.mWeaponId, slot.mArmorId) : EMPTY_LABEL);
    }
    // Marks the equipped row. This is separate from the selection, which SetSelectCursorArrow
    // shows by brightness.
    SetSelectCursorEquip(EquippedIndex(weapon));
}

void BlacksmithMenu::FillBoxLabels(bool weapon) {
    for (int i = 0; i < BOX_PAGE_NUM; ++i) {
        // Rows map to box indices by page: if a page had 6 rows, row 2 of page 1 would be entry 1
        // * 6 + 2 = 8. Rows without an entry get the empty label.
        const auto entry = mBoxManager.GetData(weapon, mBoxPageIndex * BOX_PAGE_NUM + i);
        SetSelectLabel(i,
                       entry ? PieceName(weapon, entry->mWeaponId, entry->mArmorId) : EMPTY_LABEL);
    }
    // Pieces in the box are never the equipped one, so no row carries the mark.
    SetSelectCursorEquip(-1);
}

// Shows the list for the given type, or the main menu for NONE. Pass open as true when entering a
// view: its panels are switched off and on again, and the detail panel is left hidden. With false
// the list is refreshed in place, and the caller hides the detail panel if its piece is gone.
void BlacksmithMenu::UpdateSelectPanel(SELECT_TYPE type, bool open) {
    mSelectType = type;
    switch (type) {
        case SELECT_TYPE::WEAPON_LIST:
            UiLang::SetText(TXT_BS_SELECT_PANEL_LABEL,
                            UiLang::Pick("ＷＥＡＰＯＮＳ", "ぶきリスト"));
            FillCarryLabels(true);
            break;
        case SELECT_TYPE::ARMOR_LIST:
            UiLang::SetText(TXT_BS_SELECT_PANEL_LABEL,
                            UiLang::Pick("ＡＲＭＯＲＳ", "ぼうぐリスト"));
            FillCarryLabels(false);
            break;
        case SELECT_TYPE::WEAPON_BOX:
            UiLang::SetText(TXT_BS_SELECT_PANEL_LABEL, UiLang::Pick("ＢＯＸ", "ぶきそうこ"));
            FillBoxLabels(true);
            break;
        case SELECT_TYPE::ARMOR_BOX:
            UiLang::SetText(TXT_BS_SELECT_PANEL_LABEL, UiLang::Pick("ＢＯＸ", "ぼうぐそうこ"));
            FillBoxLabels(false);
            break;
        case SELECT_TYPE::NONE:
            break;
    }
    // From here on nothing is selected and both action panels are hidden. A handler that still
    // needs the old index must have saved it, as OpenBox does with mBoxTargetIndex.
    SetSelectCursorArrow(-1);
    UiWidgetUtil::SetShown(BS_ACTION_PANEL, false);
    UiWidgetUtil::SetShown(BS_ACTION2_PANEL, false);
    const bool box = IsBox();
    UiWidgetUtil::SetShown(SELECT_BUTTON_LIST[CARRY_BUTTON_NUM - 1], !box);
    UiWidgetUtil::SetShown(BTN_PREV, box && mBoxPageIndex > 0);
    UiWidgetUtil::SetShown(BTN_NEXT, box && CanGoNextPage());
    UiWidgetUtil::SetShown(
        TXT_BOX_PAGE_INDEX != nullptr ? TXT_BOX_PAGE_INDEX->GetSceneObject() : nullptr, box);
    UiWidgetUtil::SetShown(MENU_BACK, box);
    UiWidgetUtil::SetShown(BTN_GO_FIELD, type == SELECT_TYPE::NONE);
    if (type != SELECT_TYPE::NONE) {
        UiWidgetUtil::SetShown(BS_MENU_PANEL, false);
        if (open) {
            UiWidgetUtil::SetShown(BS_DETAIL_PANEL, false);
            UiWidgetUtil::SetShown(BS_SELECT_PANEL, false);
        }
        UiWidgetUtil::SetShown(BS_SELECT_PANEL, true);
        UpdateMoneyLabel();
        UiWidgetUtil::SetShown(BS_MONEY_PANEL, true);
        return;
    }
    if (open) {
        UiWidgetUtil::SetShown(BS_MENU_PANEL, false);
    }
    UiWidgetUtil::SetShown(BS_MENU_PANEL, true);
    for (engine::SceneObject* panel :
         {BS_SELECT_PANEL, BS_DETAIL_PANEL, BS_SELL_CONFIRM_PANEL, BS_MONEY_PANEL}) {
        UiWidgetUtil::SetShown(panel, false);
    }
}

// Records the selection and shows it by dimming the other rows. With -1 every entry is dimmed and
// only BACK stays bright.
void BlacksmithMenu::SetSelectCursorArrow(int index) {
    mCurrentSelectIndex = index;
    const bool chosen = index >= 0 && index < CARRY_BUTTON_NUM;
    for (int i = 0; i < SELECT_BUTTON_NUM; ++i) {
        if (SELECT_BUTTON_LIST[i] == nullptr) {
            continue;
        }
        // BACK dims with the other rows while an entry is chosen.
        const bool bright = i == index || (i == BACK_BUTTON_INDEX && !chosen);
        if (auto* rect = SELECT_BUTTON_LIST[i]->GetComponent<engine::UiRect>()) {
            rect->mAlpha = bright ? 1.0f : NON_SELECT_OPACITY;
        }
    }
}

void BlacksmithMenu::SetSelectCursorEquip(int index) {
    if (TXT_CURSOR_EQUIP == nullptr) {
        return;
    }
    const bool row = index >= 0 && index < CARRY_BUTTON_NUM && SELECT_BUTTON_LIST[index] != nullptr;
    UiWidgetUtil::PlaceAtRow(
        TXT_CURSOR_EQUIP->GetSceneObject(),
        row ? SELECT_BUTTON_LIST[index]->GetComponent<engine::UiButton>() : nullptr, 0.0f);
}

void BlacksmithMenu::UpdateWeaponDetailPanel(WeaponId::ID id, int level, int eigenvalue) {
    if (DETAIL_PANEL != nullptr) {
        DETAIL_PANEL->InitWeaponDetail(id, level, eigenvalue);
    }
    // Name and level are kept even without a detail panel, since the sale question, the sale price
    // and the upgrade price are all taken from them.
    mEquipName = PieceName(true, id, ArmorId::ID::ZERO);
    mEquipLevel = level;
}

void BlacksmithMenu::UpdateArmorDetailPanel(ArmorId::ID id, int level, int eigenvalue,
                                            WeaponTypeId::ID equipWeaponType) {
    if (DETAIL_PANEL != nullptr) {
        DETAIL_PANEL->InitArmorDetail(id, level, eigenvalue, equipWeaponType);
    }
    mEquipName = PieceName(false, WeaponId::ID::ZERO, id);
    mEquipLevel = level;
}

// Used for an empty carried slot: shows how full the box is, as stored pieces over the maximum. It
// leaves mEquipName and mEquipLevel as the last shown piece set them.
void BlacksmithMenu::UpdateBoxDetailPanel(bool weapon) {
    if (DETAIL_PANEL == nullptr) {
        return;
    }
    // The ring form clears every line, the icon and the ratio panel; then the summary goes in.
    DETAIL_PANEL->InitRingDetail(RingId::ID::ZERO, 0);
    UiLang::SetText(DETAIL_PANEL->TXT_LEVEL, UiLang::Pick("ＢＯＸ", "預かり倉庫"));
    UiLang::SetText(DETAIL_PANEL->TXT_NAME, Num(mBoxManager.CountDataNum(weapon)) + "／" +
                                                Num(GameConst::MAX_EQUIP_BOX_NUM));
}

void BlacksmithMenu::UpdateMoneyLabel() {
    const std::string money =
        StringConverter::Num2FullwidthStr(Psd().mMoney, false, PRICE_DIGITS, "　");
    UiLang::SetText(TXT_MONEY_LABEL, UiLang::IsEnglish() ? money + "Ｇ" : "所持金" + money + "Ｇ");
}

// Sets what BtnAction2 will do and labels its button to match. The level matters for UPGRADE
// alone, where it gives the price. Both panels are hidden first, so NONE can simply return with
// nothing offered.
void BlacksmithMenu::UpdateActionPanel(ACTION_TYPE type, int level) {
    mAction2Type = type;
    UiWidgetUtil::SetShown(BS_ACTION_PANEL, false);
    UiWidgetUtil::SetShown(BS_ACTION2_PANEL, false);
    std::string label;
    int icon = 1;
    switch (type) {
        case ACTION_TYPE::UPGRADE: {
            const std::string price = StringConverter::Num2FullwidthStr(CalcUpgradePrice(level),
                                                                        false, PRICE_DIGITS, "　");
            label = UiLang::Pick("　　　", "強化　") + price + "Ｇ";
            icon = 0;
            break;
        }
        case ACTION_TYPE::BOX_OPEN:
            label = UiLang::Pick("ＯＰＥＮ ＢＯＸ", "倉庫を開く");
            break;
        case ACTION_TYPE::BOX_IN:
            label = UiLang::Pick("ＰＵＴ", "預ける");
            break;
        case ACTION_TYPE::BOX_OUT:
            label = UiLang::Pick("ＴＡＫＥ", "取り出す");
            break;
        case ACTION_TYPE::NONE:
            return;
    }
    UiLang::SetText(TXT_ACTION2_LABEL, label);
    if (IMG_ACTION2_ICON != nullptr) {
        IMG_ACTION2_ICON->mSprite = SPRITE_LIST[icon];
    }
    UiWidgetUtil::SetShown(BS_ACTION2_PANEL, true);
    // This panel appears for a spare carried piece or a stored one. It stays hidden for the
    // equipped piece and for an empty slot.
    UiWidgetUtil::SetShown(BS_ACTION_PANEL,
                           type == ACTION_TYPE::BOX_IN || type == ACTION_TYPE::BOX_OUT);
}

// The index counts from 0 and the labels from 1: index 1 shows page 2, with 1 on the previous
// button and 3 on the next. The rows are not redrawn here; a following UpdateSelectPanel does
// that.
void BlacksmithMenu::ChangeBoxPageIndex(int index) {
    mBoxPageIndex = index;
    UiLang::SetText(TXT_BOX_PAGE_INDEX, Num(index + 1));
    UiLang::SetText(TXT_BTN_PREV_LABEL, Num(index) + " ←");
    UiLang::SetText(TXT_BTN_NEXT_LABEL, "→ " + Num(index + 2));
}

void BlacksmithMenu::ReplayPanel(engine::SceneObject* panel) {
    UiWidgetUtil::SetShown(panel, false);
    UiWidgetUtil::SetShown(panel, true);
}

void BlacksmithMenu::ShowDetail(bool weapon, WeaponId::ID weaponId, ArmorId::ID armorId, int level,
                                int eigenvalue) {
    if (weapon) {
        UpdateWeaponDetailPanel(weaponId, level, eigenvalue);
    } else {
        UpdateArmorDetailPanel(armorId, level, eigenvalue, EquippedWeaponType());
    }
}

void BlacksmithMenu::BtnWeapon() {
    UpdateSelectPanel(SELECT_TYPE::WEAPON_LIST, true);
    // The selection was just cleared, so this counts as a first tap: it shows the equipped piece
    // with its upgrade price.
    BtnSelectList(EquippedIndex(true));
}

void BlacksmithMenu::BtnArmor() {
    UpdateSelectPanel(SELECT_TYPE::ARMOR_LIST, true);
    BtnSelectList(EquippedIndex(false));
}

void BlacksmithMenu::BtnExit() {
    // Box changes stay in mBoxManager during the visit, so they are saved before the scene is
    // left.
    mBoxManager.SaveBoxData();
    PlaySe(SoundId::ID::SE_BUTTON);
    Global::Instance().GetShareData().mFieldStartPosition = BuildingId::ID::BLACKSMITH;
    engine::Engine::Get().GetScenes().LoadScene(SceneNames::FIELD);
}

// Goes through the hero when there is one, and otherwise writes the index to the save data
// directly. The piece must already be selected, because the upgrade price uses the mEquipLevel set
// by that first tap.
void BlacksmithMenu::EquipCarry(int index, bool weapon) {
    if (PLAYER != nullptr) {
        if (weapon) {
            PLAYER->ChangeWeaponByCarryIndex(index);
        } else {
            PLAYER->ChangeArmorByCarryIndex(index);
        }
        PLAYER->DoHop(true);
    } else if (weapon) {
        Psd().mCurrentWeaponIndex = index;
    } else {
        Psd().mCurrentArmorIndex = index;
    }
    PlaySe(SoundId::ID::SE_EQUIP);
    SetSelectCursorEquip(index);
    UpdateActionPanel(ACTION_TYPE::UPGRADE, mEquipLevel);
}

void BlacksmithMenu::SelectCarry(int index, bool weapon) {
    const CarrySlot slot = ReadCarry(weapon, index);
    const bool equipped = index == EquippedIndex(weapon);
    // The first tap on a row selects it and a second tap on the same row equips it. An empty slot
    // or the piece already equipped answers the second tap with the cancel sound.
    if (index == mCurrentSelectIndex) {
        if (!slot.mExists || equipped) {
            PlaySe(SoundId::ID::SE_CANCEL);
        } else {
            EquipCarry(index, weapon);
        }
        return;
    }
    SetSelectCursorArrow(index);
    // An empty slot offers to open the box, the equipped piece can be upgraded, and any other
    // piece can be stored.
    ACTION_TYPE action = ACTION_TYPE::BOX_OPEN;
    if (slot.mExists) {
        ShowDetail(weapon, slot.mWeaponId, slot.mArmorId, slot.mLevel, slot.mEigenvalue);
        action = equipped ? ACTION_TYPE::UPGRADE : ACTION_TYPE::BOX_IN;
    } else {
        UpdateBoxDetailPanel(weapon);
    }
    UpdateActionPanel(action, mEquipLevel);
    ReplayPanel(BS_DETAIL_PANEL);
    PlaySe(SoundId::ID::SE_BUTTON);
}

// Unlike a carried row, a second tap here does nothing; equipping from the box goes through
// BtnEquip. Tapping an empty row keeps the current selection.
void BlacksmithMenu::SelectBox(int index, bool weapon) {
    if (index == mCurrentSelectIndex) {
        return;
    }
    const auto entry = mBoxManager.GetData(weapon, mBoxPageIndex * BOX_PAGE_NUM + index);
    if (!entry) {
        PlaySe(SoundId::ID::SE_CANCEL);
        return;
    }
    SetSelectCursorArrow(index);
    ShowDetail(weapon, entry->mWeaponId, entry->mArmorId, entry->mLevel, entry->mEigenvalue);
    UpdateActionPanel(ACTION_TYPE::BOX_OUT, mEquipLevel);
    ReplayPanel(BS_DETAIL_PANEL);
    PlaySe(SoundId::ID::SE_BUTTON);
}

// Entry point for row taps, also called by other handlers to select a row in code. Out-of-range
// indices are ignored, as is any tap while no list is open.
void BlacksmithMenu::BtnSelectList(int index) {
    if (index < 0 || index >= SELECT_BUTTON_NUM || mSelectType == SELECT_TYPE::NONE) {
        return;
    }
    const bool weapon = IsWeaponSide();
    if (index == BACK_BUTTON_INDEX) {
        if (IsBox()) {
            UpdateSelectPanel(ListType(weapon), true);
            // Returns to the slot the box was opened from. UpdateSelectPanel has cleared the
            // selection, so this selects the slot and does not act as a second tap.
            BtnSelectList(mBoxTargetIndex);
        } else {
            UpdateSelectPanel(SELECT_TYPE::NONE, true);
            PlaySe(SoundId::ID::SE_BUTTON);
        }
        return;
    }
    // A pending sale question is dropped when another row is tapped, so that a later Yes cannot
    // apply to a different piece than the one named.
    UiWidgetUtil::SetShown(BS_SELL_CONFIRM_PANEL, false);
    if (IsBox()) {
        if (index < BOX_PAGE_NUM) {
            SelectBox(index, weapon);
        }
    } else {
        SelectCarry(index, weapon);
    }
}

void BlacksmithMenu::BtnEquip() {
    if (mCurrentSelectIndex < 0) {
        PlaySe(SoundId::ID::SE_CANCEL);
        return;
    }
    if (!IsBox()) {
        // The row is already selected, so this acts as the second tap and equips it.
        BtnSelectList(mCurrentSelectIndex);
        return;
    }
    // Out of the box into its slot, then the two taps that select and equip it.
    TakeOutOfBox();
    BtnSelectList(mBoxTargetIndex);
    BtnSelectList(mBoxTargetIndex);
}

void BlacksmithMenu::BtnSell() {
    if (mCurrentSelectIndex < 0) {
        PlaySe(SoundId::ID::SE_CANCEL);
        return;
    }
    PlaySe(SoundId::ID::SE_BUTTON);
    // A piece sells for its level: level 12 brings 12. BtnSellYes pays the same mEquipLevel, so
    // the two must change together.
    const std::string price = Num(mEquipLevel);
    UiLang::SetText(TXT_BS_SELL_CONFIRM_LABEL,
                    UiLang::IsEnglish() ? "ＳＥＬＬ　" + mEquipName + "　？　" + price + "Ｇ"
                                        : mEquipName + "を" + price + "Ｇでうりますか？");
    UiWidgetUtil::SetShown(BS_SELL_CONFIRM_PANEL, true);
}

void BlacksmithMenu::BtnSellNo() {
    PlaySe(SoundId::ID::SE_BUTTON);
    UiWidgetUtil::SetShown(BS_SELL_CONFIRM_PANEL, false);
}

void BlacksmithMenu::BtnSellYes() {
    const bool weapon = IsWeaponSide();
    // The equipped piece is never offered for sale; refuse it if asked anyway.
    if (mCurrentSelectIndex < 0 || (!IsBox() && mCurrentSelectIndex == EquippedIndex(weapon))) {
        PlaySe(SoundId::ID::SE_CANCEL);
        UiWidgetUtil::SetShown(BS_SELL_CONFIRM_PANEL, false);
        return;
    }
    PlaySe(SoundId::ID::SE_COIN);
    UiWidgetUtil::SetShown(BS_SELL_CONFIRM_PANEL, false);
    // The piece is removed while the selection still points at it. The money is added next, and
    // the list is redrawn last because that clears the selection.
    if (IsBox()) {
        mBoxManager.RemoveData(weapon, SelectedBoxIndex());
    } else if (weapon) {
        Psd().EraseCarryWeapon(mCurrentSelectIndex);
    } else {
        Psd().EraseCarryArmor(mCurrentSelectIndex);
    }
    Psd().AddMoney(mEquipLevel);
    mEquipLevel = 0;
    UiWidgetUtil::SetShown(BS_DETAIL_PANEL, false);
    UpdateSelectPanel(mSelectType, false);
}

void BlacksmithMenu::BtnAction2() {
    switch (mAction2Type) {
        case ACTION_TYPE::UPGRADE:
            Upgrade();
            break;
        case ACTION_TYPE::BOX_OPEN:
            OpenBox();
            break;
        case ACTION_TYPE::BOX_IN:
            PutIntoBox();
            break;
        case ACTION_TYPE::BOX_OUT:
            TakeOutOfBox();
            // TakeOutOfBox leaves nothing selected, so one call only selects the piece. BtnEquip
            // makes two in order to equip it as well.
            BtnSelectList(mBoxTargetIndex);
            break;
        case ACTION_TYPE::NONE:
            break;
    }
}

void BlacksmithMenu::Upgrade() {
    const bool weapon = IsWeaponSide();
    PlayerSaveData& psd = Psd();
    // The action is offered for the equipped piece, so mEquipLevel is that piece's level. The
    // price is fixed before the level goes up, and nothing is paid unless both the money check and
    // the upgrade succeed.
    const int price = CalcUpgradePrice(mEquipLevel);
    if (psd.mMoney < price) {
        ChangeOwnerSerif(SERIF_TYPE::NO_MONEY);
        PlaySe(SoundId::ID::SE_NG);
        return;
    }
    if (!(weapon ? psd.UpgradeEquipWeapon() : psd.UpgradeEquipArmor())) {
        ChangeOwnerSerif(SERIF_TYPE::CANT_UPGRADE);
        PlaySe(SoundId::ID::SE_NG);
        return;
    }
    ++mEquipLevel;
    psd.AddMoney(-price);
    PlaySe(SoundId::ID::SE_UPGRADE);
    if (PLAYER != nullptr) {
        // The hero's status follows the new level.
        if (weapon) {
            PLAYER->ChangeWeaponByCarryIndex(EquippedIndex(true));
        } else {
            PLAYER->ChangeArmorByCarryIndex(EquippedIndex(false));
        }
    }
    // The equipped row is normally still selected. Without this reset the next call would count as
    // a second tap, play the cancel sound and leave the old level and price on show.
    SetSelectCursorArrow(-1);
    BtnSelectList(EquippedIndex(weapon));
    UpdateMoneyLabel();
    ChangeOwnerSerif(SERIF_TYPE::SUCCESS_UPGRADE);
}

void BlacksmithMenu::OpenBox() {
    // Saved before UpdateSelectPanel clears the selection. BACK returns to this slot, and a piece
    // taken out of the box lands in it.
    mBoxTargetIndex = mCurrentSelectIndex;
    ChangeBoxPageIndex(0);
    UpdateSelectPanel(BoxType(IsWeaponSide()), true);
    PlaySe(SoundId::ID::SE_BUTTON);
}

// The piece is added to the box first and erased from the carried slot only if that worked, so a
// full box leaves it where it was. An empty slot never reaches the box and gets just the cancel
// sound.
void BlacksmithMenu::PutIntoBox() {
    const bool weapon = IsWeaponSide();
    const CarrySlot slot = ReadCarry(weapon, mCurrentSelectIndex);
    const bool stored =
        slot.mExists &&
        (weapon ? mBoxManager.AddWeaponData(slot.mWeaponId, slot.mLevel, slot.mEigenvalue)
                : mBoxManager.AddArmorData(slot.mArmorId, slot.mLevel, slot.mEigenvalue));
    if (!stored) {
        if (slot.mExists) {
            ChangeOwnerSerif(SERIF_TYPE::BOX_FULL);
        }
        PlaySe(SoundId::ID::SE_CANCEL);
        return;
    }
    if (weapon) {
        Psd().EraseCarryWeapon(mCurrentSelectIndex);
    } else {
        Psd().EraseCarryArmor(mCurrentSelectIndex);
    }
    UiWidgetUtil::SetShown(BS_SELL_CONFIRM_PANEL, false);
    // Runs after the erase because it clears the selected index the erase depends on. The detail
    // panel is then hidden, as the piece it described is no longer in the list.
    UpdateSelectPanel(mSelectType, false);
    UiWidgetUtil::SetShown(BS_DETAIL_PANEL, false);
    PlaySe(SoundId::ID::SE_EQUIP);
}

// Leaves the carried list showing with nothing selected; the caller selects the filled slot.
void BlacksmithMenu::TakeOutOfBox() {
    const bool weapon = IsWeaponSide();
    // Side and index are read up front, before UpdateSelectPanel switches to the carried list and
    // clears the selection. The target slot was empty when OpenBox was offered for it, so filling
    // it overwrites no piece.
    const int boxIndex = SelectedBoxIndex();
    if (const auto entry = mBoxManager.GetData(weapon, boxIndex)) {
        if (weapon) {
            Psd().SetCarryWeapon(mBoxTargetIndex, entry->mWeaponId, entry->mLevel,
                                 entry->mEigenvalue);
        } else {
            Psd().SetCarryArmor(mBoxTargetIndex, entry->mArmorId, entry->mLevel,
                                entry->mEigenvalue);
        }
        mBoxManager.RemoveData(weapon, boxIndex);
    }
    UpdateSelectPanel(ListType(weapon), true);
}

void BlacksmithMenu::BtnPrev() {
    if (!IsBox() || mBoxPageIndex <= 0) {
        PlaySe(SoundId::ID::SE_CANCEL);
        return;
    }
    // The page changes before the redraw, since the row contents and the visibility of both page
    // buttons depend on it. The redraw clears the selection, so the detail panel is hidden too.
    ChangeBoxPageIndex(mBoxPageIndex - 1);
    UpdateSelectPanel(mSelectType, false);
    UiWidgetUtil::SetShown(BS_DETAIL_PANEL, false);
    PlaySe(SoundId::ID::SE_BUTTON);
}

void BlacksmithMenu::BtnNext() {
    // Applies the same test that decides whether the next button is shown, so a call made while it
    // is hidden is refused.
    if (!IsBox() || !CanGoNextPage()) {
        PlaySe(SoundId::ID::SE_CANCEL);
        return;
    }
    ChangeBoxPageIndex(mBoxPageIndex + 1);
    UpdateSelectPanel(mSelectType, false);
    UiWidgetUtil::SetShown(BS_DETAIL_PANEL, false);
    PlaySe(SoundId::ID::SE_BUTTON);
}
