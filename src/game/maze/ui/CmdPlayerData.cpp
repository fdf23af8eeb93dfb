#include "game/maze/ui/CmdPlayerData.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "game/actors/Player.h"
#include "game/maze/ui/LifeBar.h"
#include "game/maze/ui/TextUtil.h"
#include "game/save/Global.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"

namespace {

constexpr const char* FILL = "　";
constexpr int NORMAL_DIGIT = 3;
constexpr int HIGH_DIGIT = 6;
constexpr int STATUS_HIGH_DIGIT = 5;
constexpr int MAX_DROP_PRINT = 99;

std::string Padded(int value, int digit) {
    return StringConverter::Num2FullwidthStr(value, false, digit, FILL);
}

}  // namespace

void CmdPlayerData::Start() {
    UiLang::SetText(TEXT_NAME, StringConverter::Ascii2FullwidthStr(
                                   Global::Instance().GetSystemSD().mPlayerName));
}

void CmdPlayerData::SetHpStHighValueFlg(int value) {
    if (mHpStHighValueFlg || value < HIGH_VALUE) {
        return;
    }
    mHpStHighValueFlg = true;
    for (engine::UiText* text : {TXT_HP_MAX, TXT_STAMINA_MAX}) {
        if (text != nullptr) {
            text->GetSceneObject()->SetActive(true);
        }
    }
    UpdateHpText(mCacheHpNow, mCacheHpMax);
    UpdateStaminaText(mCacheStaminaNow, mCacheStaminaMax);
}

void CmdPlayerData::WriteNowMax(engine::UiText* nowText, engine::UiText* maxText, const char* label,
                                int now, int max) {
    if (mHpStHighValueFlg) {
        UiLang::SetText(nowText, label + Padded(now, HIGH_DIGIT));
        UiLang::SetText(maxText, "　　" + Padded(max, HIGH_DIGIT));
    } else {
        UiLang::SetText(nowText,
                        label + Padded(now, NORMAL_DIGIT) + "/" + Padded(max, NORMAL_DIGIT));
    }
}

void CmdPlayerData::UpdateHpText(int now, int max) {
    WriteNowMax(TXT_HP_NOW, TXT_HP_MAX, "ＨＰ", now, max);
}

void CmdPlayerData::UpdateStaminaText(int now, int max) {
    WriteNowMax(TXT_STAMINA_NOW, TXT_STAMINA_MAX, "ＳＴ", now, max);
}

void CmdPlayerData::SetHpMax(int value) {
    mCacheHpMax = value;
    SetHpStHighValueFlg(value);
    UpdateHpText(mCacheHpNow, mCacheHpMax);
    if (BAR_HP != nullptr) {
        BAR_HP->SetMaxLife(value);
    }
}

void CmdPlayerData::SetHpNow(int beforeHp, int afterHp) {
    mCacheHpNow = afterHp;
    UpdateHpText(mCacheHpNow, mCacheHpMax);
    if (BAR_HP != nullptr) {
        BAR_HP->SetNowLife(beforeHp, afterHp);
    }
}

void CmdPlayerData::SetStaminaMax(int value) {
    mCacheStaminaMax = value;
    SetHpStHighValueFlg(value);
    UpdateStaminaText(mCacheStaminaNow, mCacheStaminaMax);
    if (BAR_STAMINA != nullptr) {
        BAR_STAMINA->SetMaxLife(value);
    }
}

void CmdPlayerData::SetStaminaColor(bool warning) {
    for (engine::UiText* text : {TXT_STAMINA_NOW, TXT_STAMINA_MAX}) {
        if (text != nullptr) {
            TextUtil::SetColor(text, 1.0f, warning ? 0.5f : 1.0f, warning ? 0.0f : 1.0f, 1.0f);
        }
    }
}

void CmdPlayerData::SetStaminaNow(int beforeSt, int afterSt) {
    // Recoloured when stamina runs out or comes back; a dive resumed with none
    // left starts out of stamina.
    const bool out = afterSt <= 0;
    if (out != mStaminaOutFlg) {
        mStaminaOutFlg = out;
        SetStaminaColor(out);
    }
    mCacheStaminaNow = afterSt;
    UpdateStaminaText(mCacheStaminaNow, mCacheStaminaMax);
    if (BAR_STAMINA != nullptr) {
        BAR_STAMINA->SetNowLife(beforeSt, afterSt);
    }
}

void CmdPlayerData::SetDropRatio(int percent) {
    UiLang::SetText(TXT_DROP, std::string(UiLang::Pick("ＤＲＯＰ　", "ドロップ率")) +
                                  StringConverter::Num2FullwidthStr(
                                      std::min(percent, MAX_DROP_PRINT), true, 0, "") +
                                  "％");
}

void CmdPlayerData::SetMoney(int value) {
    UiLang::SetText(TXT_MONEY, Padded(value, HIGH_DIGIT) + "Ｇ");
}

void CmdPlayerData::UpdateStatusValue() {
    if (PLAYER == nullptr) {
        return;
    }
    const PlayerStatusData& data = PLAYER->GetData();
    const int physicalAtk = data.GetPhysicalPowerTotalValue();
    const int physicalDef = data.GetPhysicalGuardTotalValue();
    const int magicAtk = data.GetMagicPowerTotalValue();
    const int magicDef = data.GetMagicGuardTotalValue();
    if (std::max({physicalAtk, physicalDef, magicAtk, magicDef}) >= HIGH_VALUE) {
        mStatusHighValueFlg = true;
    }
    const bool high = mStatusHighValueFlg;
    const int digit = high ? STATUS_HIGH_DIGIT : NORMAL_DIGIT;
    const auto write = [&](engine::UiText* text, const char* normalEng, const char* normalJpn,
                           const char* highEng, const char* highJpn, int value) {
        UiLang::SetText(text, std::string(high ? UiLang::Pick(highEng, highJpn)
                                               : UiLang::Pick(normalEng, normalJpn)) +
                                  Padded(value, digit));
    };
    write(TXT_PHYSICAL_ATK, "ＰＡＴＫ", "物理攻撃", "ＰＡ", "物攻", physicalAtk);
    write(TXT_PHYSICAL_DEF, "ＰＤＥＦ", "物理防御", "ＰＤ", "物防", physicalDef);
    write(TXT_MAGIC_ATK, "ＭＡＴＫ", "魔法攻撃", "ＭＡ", "魔攻", magicAtk);
    write(TXT_MAGIC_DEF, "ＭＤＥＦ", "魔法防御", "ＭＤ", "魔防", magicDef);
}

void CmdPlayerData::UpdatePlayerData(float deltaTime) {
    if (BAR_HP != nullptr) {
        BAR_HP->UpdateLifeBar(deltaTime);
    }
    if (BAR_STAMINA != nullptr) {
        BAR_STAMINA->UpdateLifeBar(deltaTime);
    }
}
