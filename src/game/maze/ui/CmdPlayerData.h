#pragma once

#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"

class LifeBar;
class Player;

// The permanent status panel: name, HP, stamina, drop chance, money and the
// four combat totals, in full-width digits.
class CmdPlayerData : public CmdBase {
public:
    static constexpr int HIGH_VALUE = 1000;

    Player* PLAYER = nullptr;
    engine::UiText* TEXT_NAME = nullptr;
    engine::UiText* TXT_HP_NOW = nullptr;
    engine::UiText* TXT_HP_MAX = nullptr;
    engine::UiText* TXT_STAMINA_NOW = nullptr;
    engine::UiText* TXT_STAMINA_MAX = nullptr;
    engine::UiText* TXT_DROP = nullptr;
    engine::UiText* TXT_PHYSICAL_ATK = nullptr;
    engine::UiText* TXT_PHYSICAL_DEF = nullptr;
    engine::UiText* TXT_MAGIC_ATK = nullptr;
    engine::UiText* TXT_MAGIC_DEF = nullptr;
    engine::UiText* TXT_MONEY = nullptr;
    LifeBar* BAR_HP = nullptr;
    LifeBar* BAR_STAMINA = nullptr;

    void Start() override;

    void SetHpMax(int value);
    void SetHpNow(int beforeHp, int afterHp);
    void SetStaminaMax(int value);
    void SetStaminaNow(int beforeSt, int afterSt);
    void SetDropRatio(int percent);
    void SetMoney(int value);
    void UpdateStatusValue();
    void UpdatePlayerData(float deltaTime);

    bool IsHpStHighValue() const { return mHpStHighValueFlg; }
    bool IsStatusHighValue() const { return mStatusHighValueFlg; }

private:
    void SetHpStHighValueFlg(int value);
    void UpdateHpText(int now, int max);
    void UpdateStaminaText(int now, int max);
    void WriteNowMax(engine::UiText* nowText, engine::UiText* maxText, const char* label, int now,
                     int max);
    void SetStaminaColor(bool warning);

    int mCacheHpNow = 0;
    int mCacheHpMax = 0;
    int mCacheStaminaNow = 0;
    int mCacheStaminaMax = 0;
    bool mStaminaOutFlg = false;  // the stamina texts wear the warning colour
    bool mHpStHighValueFlg = false;
    bool mStatusHighValueFlg = false;
};
