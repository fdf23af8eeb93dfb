/*
 * Each print call sets up a meter or a number, and UpdateDamagePrinter then moves them on every
 * frame until they vanish. A meter first plays its change and only afterwards starts its hold
 * time, so the time on screen depends on the animation. The hero's life and stamina bars share one
 * group and one timer, while the monster's meter has its own. Numbers come from a fixed pool that
 * Start has to initialise before use.
 */
#include "game/maze/ui/DamagePrinter.h"

#include <array>

#include "engine/SceneObject.h"
#include "game/actors/Player.h"
#include "game/data/ColorMaster.h"
#include "game/grid/BaseObject.h"
#include "game/maze/ui/DamageText.h"
#include "game/maze/ui/LifeBar.h"
#include "game/maze/ui/UiWorldPoint.h"

namespace {

// The drops are subtracted from the world y of the target, placing a meter below that point.
constexpr float PLAYER_BAR_DROP = 1.25f;
constexpr float MONSTER_BAR_DROP = 0.75f;
// Nearly zero, so a killed monster's meter goes almost as soon as its bar has finished moving.
constexpr float KILLED_BAR_PRINT_TIME = 0.01f;

// Damage colours by element, indexed by ElementalId (NORMAL first).
constexpr std::array<ColorId::ID, 6> ELEMENT_COLORS = {
    ColorId::ID::WHITE,           ColorId::ID::ELEMENTAL_FIRE,  ColorId::ID::ELEMENTAL_WATER,
    ColorId::ID::ELEMENTAL_EARTH, ColorId::ID::ELEMENTAL_LIGHT, ColorId::ID::ELEMENTAL_DARK,
};

// The element matters only for NORMAL damage; the other types have a fixed colour. An element
// outside the table gives white.
ColorId::ID DamageColor(DamagePrinter::DAMAGE_TYPE type, ElementalId::ID elemental) {
    switch (type) {
        case DamagePrinter::DAMAGE_TYPE::NORMAL: {
            const auto index = static_cast<size_t>(elemental);
            return index < ELEMENT_COLORS.size() ? ELEMENT_COLORS[index] : ColorId::ID::WHITE;
        }
        case DamagePrinter::DAMAGE_TYPE::POISON:
            return ColorId::ID::ELEMENTAL_DARK;
        case DamagePrinter::DAMAGE_TYPE::RECOVERY_HP:
            return ColorId::ID::HP_BAR;
        case DamagePrinter::DAMAGE_TYPE::RECOVERY_ST:
            return ColorId::ID::STAMINA_BAR;
    }
    return ColorId::ID::WHITE;
}

engine::Vec3 Lowered(const BaseObject* target, float drop) {
    engine::Vec3 p = target->GetSceneObject()->GetWorldPosition();
    p.y -= drop;
    return p;
}

// The hero's visible body, which moves smoothly through a step.
engine::Vec3 HeroBodyLowered(const BaseObject* target, float drop) {
    // A target that is not a Player, or a Player without a body group, falls back to the object's
    // own position.
    const auto* player = dynamic_cast<const Player*>(target);
    if (player == nullptr || player->BODY_GROUP == nullptr) {
        return Lowered(target, drop);
    }
    engine::Vec3 p = player->BODY_GROUP->GetWorldPosition();
    p.y -= drop;
    return p;
}

}  // namespace

void DamagePrinter::Start() {
    for (DamageText* text : DMG_TXT_LIST) {
        text->InitDamageText();
    }
}

// Either hero bar restarts the shared hold time, so printing stamina also keeps the life bar
// visible. The group is placed only here and is not moved by the update.
void DamagePrinter::PlacePlayerBar(const BaseObject* target) {
    if (PLAYER_BAR_GROUP == nullptr || target == nullptr) {
        return;
    }
    UiWorldPoint::Place(*PLAYER_BAR_GROUP, HeroBodyLowered(target, PLAYER_BAR_DROP));
    mPlayerBarPrintCount = LIFE_BAR_PRINT_TIME;
    PLAYER_BAR_GROUP->SetActive(true);
}

void DamagePrinter::PrintPlayerLifeBar(const BaseObject* target, int maxHp, int beforeHp,
                                       int afterHp) {
    PlacePlayerBar(target);
    if (PLAYER_LIFE_BAR != nullptr) {
        PLAYER_LIFE_BAR->SetMaxLife(maxHp);
        PLAYER_LIFE_BAR->SetNowLife(beforeHp, afterHp);
    }
}

void DamagePrinter::PrintPlayerStaminaBar(const BaseObject* target, int maxSt, int beforeSt,
                                          int afterSt) {
    PlacePlayerBar(target);
    if (PLAYER_STAMINA_BAR != nullptr) {
        PLAYER_STAMINA_BAR->SetMaxLife(maxSt);
        PLAYER_STAMINA_BAR->SetNowLife(beforeSt, afterSt);
    }
}

void DamagePrinter::PrintMonsterLifeBar(const BaseObject* target, int maxHp, int beforeHp,
                                        int afterHp) {
    if (MONSTER_LIFE_BAR == nullptr || target == nullptr) {
        return;
    }
    // A blow that leaves no life picks the short hold, any other the usual half second.
    mMonsterLifeBarPrintCount = afterHp <= 0 ? KILLED_BAR_PRINT_TIME : LIFE_BAR_PRINT_TIME;
    MONSTER_LIFE_BAR->GetSceneObject()->SetActive(true);
    // The position is stored instead of the target, so later updates do not need the monster to
    // exist.
    mMonsterLifeBarPosition = Lowered(target, MONSTER_BAR_DROP);
    MONSTER_LIFE_BAR->SetMaxLife(maxHp);
    MONSTER_LIFE_BAR->SetNowLife(beforeHp, afterHp);
    UiWorldPoint::Place(*MONSTER_LIFE_BAR->GetSceneObject(), mMonsterLifeBarPosition);
}

void DamagePrinter::PrintDamage(const BaseObject* target, DAMAGE_TYPE type,
                                ElementalId::ID elemental, int damage, bool recovery) {
    if (DMG_TXT_LIST.empty() || target == nullptr) {
        return;
    }
    // The first idle text is preferred; the rotating index decides only when all are busy. The
    // index advances on every print: with three busy texts and index 2, the third is reused and
    // the index returns to 0.
    DamageText* chosen = DMG_TXT_LIST[static_cast<size_t>(mCurrentTextIndex)];
    for (DamageText* text : DMG_TXT_LIST) {
        if (!text->IsDamageTextEnable()) {
            chosen = text;
            break;
        }
    }
    chosen->SetDamageValue(target->GetSceneObject()->GetWorldPosition(), damage, recovery,
                           ColorMaster::GetColor(DamageColor(type, elemental)));
    mCurrentTextIndex = (mCurrentTextIndex + 1) % static_cast<int>(DMG_TXT_LIST.size());
}

void DamagePrinter::ErasePlayerBar() {
    mPlayerBarPrintCount = 0.0f;
    if (PLAYER_BAR_GROUP != nullptr) {
        PLAYER_BAR_GROUP->SetActive(false);
    }
}

void DamagePrinter::UpdateDamagePrinter(float deltaTime) {
    if (mPlayerBarPrintCount > 0.0f) {
        // Both bars are updated into separate variables. Joining the calls with || would skip the
        // stamina bar while the life bar is busy.
        const bool lifeBusy =
            PLAYER_LIFE_BAR != nullptr && PLAYER_LIFE_BAR->UpdateLifeBar(deltaTime);
        const bool staminaBusy =
            PLAYER_STAMINA_BAR != nullptr && PLAYER_STAMINA_BAR->UpdateLifeBar(deltaTime);
        if (!lifeBusy && !staminaBusy) {
            // The hold runs only once both bars are at rest, so a long drain does not use it up.
            mPlayerBarPrintCount -= deltaTime;
            if (mPlayerBarPrintCount <= 0.0f) {
                ErasePlayerBar();
            }
        }
    }
    if (mMonsterLifeBarPrintCount > 0.0f && MONSTER_LIFE_BAR != nullptr) {
        if (!MONSTER_LIFE_BAR->UpdateLifeBar(deltaTime)) {
            mMonsterLifeBarPrintCount -= deltaTime;
            if (mMonsterLifeBarPrintCount <= 0.0f) {
                mMonsterLifeBarPrintCount = 0.0f;
                MONSTER_LIFE_BAR->GetSceneObject()->SetActive(false);
            }
        }
        // Placed again each frame from the stored world point, so the meter keeps to that point
        // when the view moves.
        UiWorldPoint::Place(*MONSTER_LIFE_BAR->GetSceneObject(), mMonsterLifeBarPosition);
    }
    // The numbers run independently of both meters, and idle texts return at once.
    for (DamageText* text : DMG_TXT_LIST) {
        text->UpdateDamageText(deltaTime);
    }
}
