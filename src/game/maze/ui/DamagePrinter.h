/*
 * Declares the combat feedback whose callers print an event once and then rely on a per-frame
 * update to animate and hide it. The scene objects are held as plain pointers that this class does
 * not delete, and the print counts hold the seconds left after a bar has settled.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/ids/ElementalId.h"

class BaseObject;
class DamageText;
class LifeBar;

// The meters over the hero and the hit monster, and the pool of floating
// damage and recovery numbers.
class DamagePrinter : public engine::Behaviour {
public:
    enum class DAMAGE_TYPE : int32_t { NORMAL = 0, POISON = 1, RECOVERY_HP = 2, RECOVERY_ST = 3 };

    static constexpr float LIFE_BAR_PRINT_TIME = 0.5f;

    engine::SceneObject* PLAYER_BAR_GROUP = nullptr;
    LifeBar* PLAYER_LIFE_BAR = nullptr;
    LifeBar* PLAYER_STAMINA_BAR = nullptr;
    LifeBar* MONSTER_LIFE_BAR = nullptr;
    engine::SceneObject* DMG_TXT_GROUP = nullptr;
    // Must be filled before Start, which initialises every entry and does not check for null.
    std::vector<DamageText*> DMG_TXT_LIST;

    void Start() override;

    void PrintPlayerLifeBar(const BaseObject* target, int maxHp, int beforeHp, int afterHp);
    void PrintPlayerStaminaBar(const BaseObject* target, int maxSt, int beforeSt, int afterSt);
    void PrintMonsterLifeBar(const BaseObject* target, int maxHp, int beforeHp, int afterHp);
    void PrintDamage(const BaseObject* target, DAMAGE_TYPE type, ElementalId::ID elemental,
                     int damage, bool recovery);
    void ErasePlayerBar();
    void UpdateDamagePrinter(float deltaTime);

    int GetCurrentTextIndex() const { return mCurrentTextIndex; }
    float GetMonsterLifeBarPrintCount() const { return mMonsterLifeBarPrintCount; }

private:
    void PlacePlayerBar(const BaseObject* target);

    // Stays between 0 and the list size minus one, and is used without a new range check, so the
    // list must not shrink after printing begins.
    int mCurrentTextIndex = 0;
    float mPlayerBarPrintCount = 0.0f;
    engine::Vec3 mMonsterLifeBarPosition;
    float mMonsterLifeBarPrintCount = 0.0f;
};
