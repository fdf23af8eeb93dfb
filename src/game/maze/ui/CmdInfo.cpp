/*
 * Fills the monster box and counts down until it closes itself. UpdateMonsterInfo writes the texts
 * and restarts mPrintCount at PRINT_COUNT, and PrintCountDown takes one off per call. The cached
 * monster id and level tell whether the texts already fit and whether a monster has been shown at
 * all.
 */
#include "game/maze/ui/CmdInfo.h"

#include "game/actors/Monster.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/services/AudioManager.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"

void CmdInfo::UpdateMonsterInfo(const Monster* monster) {
    if (monster == nullptr) {
        return;
    }
    const MonsterStatusData& data = monster->GetData();
    const MonsterId::ID id = data.mParam->mMonsterId;
    // Id and level stand for the whole text, so another hit on such a monster only restarts the
    // countdown.
    if (id == mCacheMonsterId && data.mLevel == mCacheMonsterLevel) {
        mPrintCount = PRINT_COUNT;
        return;
    }
    mCacheMonsterId = id;
    mCacheMonsterLevel = data.mLevel;
    const bool eng = UiLang::IsEnglish();
    UiLang::SetText(TEXT_NAME, "Ｌｖ" +
                                   StringConverter::Num2FullwidthStr(data.mLevel, true, 0, "") +
                                   " " + (eng ? data.mParam->mNameEng : data.mParam->mNameJpn));
    UiLang::SetText(TEXT_HP,
                    "ＨＰ　　" + StringConverter::Num2FullwidthStr(data.mHpMax, false, 6, "　"));
    UiLang::SetText(TEXT_PHYSICAL,
                    UiLang::Pick("ＰＨＹＳＣ", "物理攻防　") +
                        StringConverter::Num2FullwidthStr(data.mPhysical, false, 5, "　"));
    UiLang::SetText(TEXT_MAGIC, UiLang::Pick("ＭＡＧＩＣ", "魔法攻防　") +
                                    StringConverter::Num2FullwidthStr(data.mMagic, false, 5, "　"));
    UiLang::SetText(TEXT_DROP_LABEL, UiLang::Pick("ＤＲＯＰ", "ドロップ装備"));
    UiLang::SetText(TEXT_DROP_WEAPON, "・" + data.mDropWeaponName);
    UiLang::SetText(TEXT_DROP_ARMOR, "・" + data.mDropArmorName);
    mPrintCount = PRINT_COUNT;
}

void CmdInfo::SubOpenProcess() {
    // A cached id other than ZERO means a monster's texts are in place, and the hint must not
    // overwrite them.
    if (mCacheMonsterId != MonsterId::ID::ZERO) {
        return;
    }
    const bool eng = UiLang::IsEnglish();
    UiLang::SetText(TEXT_NAME, eng ? "ＮＯ　ＤＡＴＡ　ＹＥＴ" : "まだ　じょうほうなし");
    UiLang::SetText(TEXT_HP, eng ? "ＨＩＴ　Ａ　ＭＯＮＳＴＥＲ" : "まものを　こうげきすると");
    UiLang::SetText(TEXT_PHYSICAL, eng ? "ＴＯ　ＳＥＥ　ＩＴ　ＨＥＲＥ．" : "ここに　のります。");
    for (engine::UiText* line : {TEXT_MAGIC, TEXT_DROP_LABEL, TEXT_DROP_WEAPON, TEXT_DROP_ARMOR}) {
        UiLang::SetText(line, "");
    }
}

void CmdInfo::PrintCountDown() {
    // With no count running the box is left alone, so it does not close by itself when opened by
    // hand.
    if (mPrintCount <= 0) {
        return;
    }
    --mPrintCount;
    // Starting from 5 the count goes 4, 3, 2, 1, 0, so the fifth call without a new hit closes the
    // box.
    if (mPrintCount == 0) {
        CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_INFO);
    }
}

void CmdInfo::TapCloseButton() {
    CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_INFO);
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
}
