/*
 * Fills one detail panel with the name, level, values and price of a weapon, an armor or a ring.
 * The three Init methods share the same text lines, so each one also blanks or hides what its kind
 * of item does not use; otherwise the previous item would show through. Labels are chosen by the
 * current language at the time of the call, and numbers are turned into full-width text. The name,
 * level and price are also kept in fields beside the widgets.
 */
#include "game/ui/EquipDetailPanel.h"

#include <algorithm>

#include "game/data/ArmorParamMaster.h"
#include "game/data/AttackParamMaster.h"
#include "game/data/RingParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/rules/GameCalcUtil.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"
#include "game/ui/WeaponRatioPanel.h"

namespace {

std::string Num(int value) {
    return StringConverter::Num2FullwidthStr(value, true, 0, "");
}

std::string AttackLine(const char* labelEng, const char* labelJpn, AttackId::ID attack) {
    const AttackParamData& p = AttackParamMaster::GetParam(attack);
    const bool eng = UiLang::IsEnglish();
    std::string name = eng ? p.mNameEng : p.mNameJpn;
    // The mark for magic or physical is added before the conversion below, so its brackets and
    // letter become full-width too.
    if (p.mMagicFlg) {
        name += eng ? "(M)" : "(魔)";
    } else {
        name += eng ? "(P)" : "(物)";
    }
    // Full-width like the label, so the name is drawn at the size of the rest.
    return std::string(eng ? labelEng : labelJpn) + StringConverter::Ascii2FullwidthStr(name);
}

}  // namespace

// Splits a percentage into whole and hundredths. The fraction is padded to two digits with a
// full-width zero: 105 gives 1 and 05, shown as x1.05, where an unpadded 5 would read as x1.5.
std::string EquipDetailPanel::FormatBonus(int percent, bool eng) {
    return UiLang::Format(
        eng ? "　ＢＯＮＵＳ：x{0}.{1}" : "　ボーナス：x{0}.{1}",
        {Num(percent / 100), StringConverter::Num2FullwidthStr(percent % 100, false, 2, "０")});
}

// Keeps the number for calculation and its full-width text for display; setting both here holds
// them in step.
void EquipDetailPanel::SetPrice(int price) {
    mEquipPriceValue = price;
    mEquipPrice = Num(price);
}

void EquipDetailPanel::SetWeaponIcon(int weaponType) {
    if (IMG_WEAPON_TYPE_ICON == nullptr) {
        return;
    }
    // The range is tested before the list is indexed. Callers without a weapon type pass -1, which
    // clears the sprite and hides the icon.
    const bool known = weaponType >= 0 && weaponType < WEAPON_TYPE_NUM;
    IMG_WEAPON_TYPE_ICON->mSprite = known ? SPRITE_WEAPON_ICON_LIST[weaponType] : nullptr;
    UiWidgetUtil::SetShown(IMG_WEAPON_TYPE_ICON, known);
}

void EquipDetailPanel::InitWeaponDetail(WeaponId::ID id, int level, int eigenvalue) {
    const WeaponParamData& record = WeaponParamMaster::GetParam(id);
    const bool eng = UiLang::IsEnglish();
    mEquipLevel = level;
    mEquipName = eng ? record.mNameEng : record.mNameJpn;
    UiLang::SetText(TXT_NAME, mEquipName);
    UiLang::SetText(TXT_LEVEL, "Ｌｖ" + Num(level));
    UiLang::SetText(TXT_LINE1_A, (eng ? "ＰＨＹＳＩＣ：" : "物理攻撃力：") +
                                     Num(GameCalcUtil::CalcWeaponPowerValue(record, level, false)));
    // The leading full-width space makes this English label as long as the one above, so the
    // colons line up.
    UiLang::SetText(TXT_LINE2_A, (eng ? "　ＭＡＳＩＣ：" : "魔法攻撃力：") +
                                     Num(GameCalcUtil::CalcWeaponPowerValue(record, level, true)));
    UiLang::SetText(TXT_LINE1_B,
                    FormatBonus(GameCalcUtil::GetWeaponBonusValue(eigenvalue, false), eng));
    UiLang::SetText(TXT_LINE2_B,
                    FormatBonus(GameCalcUtil::GetWeaponBonusValue(eigenvalue, true), eng));
    // One set number, derived from the eigenvalue, serves both attacks below: the flag false picks
    // the normal attack's set id and true the charge attack's.
    const int setNo = GameCalcUtil::GetWeaponAttacksetNo(eigenvalue);
    UiLang::SetText(TXT_LINE3_A, AttackLine("ＡＴＫ１：", "通常攻撃：",
                                            GameCalcUtil::GetWeaponNormalAttack(
                                                record.GetAttacksetId(setNo, false), eigenvalue)));
    UiLang::SetText(TXT_LINE3_B, AttackLine("ＡＴＫ２：", "タメ攻撃：",
                                            GameCalcUtil::GetWeaponChargeAttack(
                                                record.GetAttacksetId(setNo, true), eigenvalue)));
    SetWeaponIcon(static_cast<int>(record.mWeaponType));
    // The ratio table belongs to armor, and an armor shown earlier may have left it open.
    UiWidgetUtil::SetShown(WEAPON_RATIO_PANEL, false);
    // Half the level, rounded down, but at least 1: level 1 gives 0 and is raised to 1, level 7
    // gives 3.
    SetPrice(std::max(1, level / 2));
}

void EquipDetailPanel::InitArmorDetail(ArmorId::ID id, int level, int eigenvalue,
                                       WeaponTypeId::ID equipWeaponType) {
    const ArmorParamData& record = ArmorParamMaster::GetParam(id);
    const bool eng = UiLang::IsEnglish();
    mEquipLevel = level;
    mEquipName = eng ? record.mNameEng : record.mNameJpn;
    UiLang::SetText(TXT_NAME, mEquipName);
    UiLang::SetText(TXT_LEVEL, "Ｌｖ" + Num(level));
    UiLang::SetText(TXT_LINE1_A, (eng ? "ＰＨＹＳＩＣ：" : "物理防御力：") +
                                     Num(GameCalcUtil::CalcArmorGuardValue(record, level, false)));
    UiLang::SetText(TXT_LINE2_A, (eng ? "　ＭＡＳＩＣ：" : "魔法防御力：") +
                                     Num(GameCalcUtil::CalcArmorGuardValue(record, level, true)));
    UiLang::SetText(TXT_LINE1_B,
                    FormatBonus(GameCalcUtil::GetArmorBonusValue(eigenvalue, false), eng));
    UiLang::SetText(TXT_LINE2_B,
                    FormatBonus(GameCalcUtil::GetArmorBonusValue(eigenvalue, true), eng));
    // Armor has no attacks, so the two lines a weapon fills are emptied.
    UiLang::SetText(TXT_LINE3_A, "");
    UiLang::SetText(TXT_LINE3_B, "");
    SetWeaponIcon(-1);
    if (WEAPON_RATIO_PANEL != nullptr) {
        UiWidgetUtil::SetShown(WEAPON_RATIO_PANEL, true);
        // Uses the loop index both as the panel's row and as a weapon type, which relies on the
        // type ids running from 0 to WEAPON_TYPE_NUM - 1.
        for (int c = 0; c < WEAPON_TYPE_NUM; ++c) {
            WEAPON_RATIO_PANEL->SetWeaponRatio(
                c, GameCalcUtil::GetArmorWeaponAmplifier(static_cast<WeaponTypeId::ID>(c), record,
                                                         eigenvalue));
        }
        // Passes on the type of weapon now equipped, so that the panel can tell its row from the
        // others.
        WEAPON_RATIO_PANEL->SetCurrentWeapon(static_cast<int>(equipWeaponType));
    }
    SetPrice(std::max(1, level / 2));
}

void EquipDetailPanel::InitRingDetail(RingId::ID id, int level) {
    const bool eng = UiLang::IsEnglish();
    int shownLevel = 0;
    // ZERO stands for no ring: the texts are blanked without looking up a record, and shownLevel
    // stays 0, which makes the price 0 as well.
    if (id == RingId::ID::ZERO) {
        mEquipName.clear();
        UiLang::SetText(TXT_NAME, "");
        UiLang::SetText(TXT_LEVEL, "");
        UiLang::SetText(TXT_LINE1_A, "");
        UiLang::SetText(TXT_LINE1_B, "");
    } else {
        const RingParamData& record = RingParamMaster::GetParam(id);
        // A ring's printed level is worked out from its real level and the record's interval, so
        // the two can differ.
        shownLevel = GameCalcUtil::CalcRingPrintLevel(level, record.mLevelInterval);
        mEquipName = eng ? record.mNameEng : record.mNameJpn;
        UiLang::SetText(TXT_NAME, mEquipName);
        UiLang::SetText(TXT_LEVEL, "Ｌｖ" + Num(shownLevel));
        UiLang::SetText(TXT_LINE1_A, UiLang::Pick("ＡＢＩＬＩＴＹ", "効果"));
        UiLang::SetText(TXT_LINE1_B, eng ? record.mInfoEng : record.mInfoJpn);
    }
    // Stores the real level, while the label and the price use the printed one.
    mEquipLevel = level;
    for (engine::UiText* line : {TXT_LINE2_A, TXT_LINE2_B, TXT_LINE3_A, TXT_LINE3_B}) {
        UiLang::SetText(line, "");
    }
    SetWeaponIcon(-1);
    UiWidgetUtil::SetShown(WEAPON_RATIO_PANEL, false);
    // The printed level is the price as it stands, without the halving and the minimum of 1 that
    // weapons and armor have.
    SetPrice(shownLevel);
}
