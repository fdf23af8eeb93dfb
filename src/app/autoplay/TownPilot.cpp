/*
 * Plays the town scenes by looking at the game's state and queueing at most one tap per call.
 * BeginScene resets the counters for a scene, then the Act method for that scene is called again
 * and again, each time deciding afresh from the save data and the menus. Upgrades are noticed as a
 * rise in the saved values since the previous call, not assumed from a tap. The flags for the
 * smith and for hurrying outlive a scene, which is how a purchase in the castle leads to a visit
 * to the blacksmith.
 */
#include "app/autoplay/TownPilot.h"

#include <algorithm>

#include "app/autoplay/AutoplayStats.h"
#include "app/autoplay/DungeonOrder.h"
#include "app/autoplay/TouchScript.h"
#include "app/autoplay/UiProbe.h"
#include "engine/SceneObject.h"
#include "game/save/Global.h"
#include "game/town/BlacksmithMenu.h"
#include "game/town/BlacksmithSceneManager.h"
#include "game/town/Building.h"
#include "game/town/BuildingManager.h"
#include "game/town/CastleSceneManager.h"
#include "game/town/FieldSceneManager.h"

namespace autoplay {

namespace {

using Menu = BlacksmithMenu;

// Upgrades of each piece the castle leaves coins for.
constexpr int SMITH_RESERVE_UPGRADES = 3;

PlayerSaveData& PlayerSD() {
    return Global::Instance().GetPlayerSD();
}

// The getters fill in an id and an eigenvalue as well, which are dropped here. The level also
// serves as the price of the next upgrade in the decisions below.
int EquippedLevel(bool weapon) {
    PlayerSaveData& psd = PlayerSD();
    int level = 0;
    int eigenvalue = 0;
    if (weapon) {
        WeaponId::ID id = WeaponId::ID::ZERO;
        psd.GetCarryWeapon(psd.mCurrentWeaponIndex, id, level, eigenvalue);
    } else {
        ArmorId::ID id = ArmorId::ID::ZERO;
        psd.GetCarryArmor(psd.mCurrentArmorIndex, id, level, eigenvalue);
    }
    return level;
}

}  // namespace

TownPilot::TownPilot(UiProbe& probe, TouchScript& touch, AutoplayStats& stats, uint32_t seed)
    : mProbe(probe), mTouch(touch), mStats(stats), mRandom(seed) {}

// Takes the present values as the baseline, so that upgrades made before this scene are not
// counted again. mSmithDueFlg, mSmithCappedFlg and mHurryFlg are left alone because they carry
// over from scene to scene.
void TownPilot::BeginScene() {
    mSceneDecisions = 0;
    mSmithUpgrades = 0;
    mListenedFlg = false;
    const PlayerSaveData& psd = PlayerSD();
    mLastHpMax = psd.mStatusHpMax;
    mLastStaminaMax = psd.mStatusStaminaMax;
    mLastWeaponLevel = EquippedLevel(true);
    mLastArmorLevel = EquippedLevel(false);
}

// False means no tap was queued, which lets a caller try another widget in the same call.
bool TownPilot::TapWidget(const char* name, const char* within) {
    const auto spot = mProbe.FindTappable(name, within != nullptr ? within : "");
    if (!spot) {
        return false;
    }
    mTouch.Tap(*spot);
    return true;
}

void TownPilot::ActTitle() {
    TapWidget("TapArea");
}

void TownPilot::ActCastle(CastleSceneManager& castle) {
    (void)castle;
    PlayerSaveData& psd = PlayerSD();
    // Each comparison adds 0 or 1, so a call counts at most one upgrade of HP and one of stamina,
    // however far the value rose.
    mStats.mCastleUpgrades +=
        (psd.mStatusHpMax > mLastHpMax) + (psd.mStatusStaminaMax > mLastStaminaMax);
    mLastHpMax = psd.mStatusHpMax;
    mLastStaminaMax = psd.mStatusStaminaMax;
    ++mSceneDecisions;
    if (mHurryFlg) {
        TapWidget("BtnCenter");
        return;
    }
    // The flag takes the result of the tap, so the speech is tried again on the next call until it
    // could be touched.
    if (!mListenedFlg) {
        // A tap on the king's speech, as anyone would, to hurry him along.
        mListenedFlg = TapWidget("BtnKingsSerif");
        return;
    }
    const int hpCost = CastleSceneManager::CalcHpStUpgradeCost(psd.mStatusHpMax);
    const int stCost = CastleSceneManager::CalcHpStUpgradeCost(psd.mStatusStaminaMax);
    // The blacksmith's upgrades cost their level in coins, far less than the king's:
    // keep enough back for a few of them unless the gear is at its limit.
    const int smithReserve =
        mSmithCappedFlg ? 0 : SMITH_RESERVE_UPGRADES * (EquippedLevel(true) + EquippedLevel(false));
    // With a weapon at level 5 and armor at 4 the reserve is 3 * (5 + 4) = 27: 100 coins leave a
    // budget of 73, and 20 coins leave 0 rather than a negative sum.
    const int budget = std::max(psd.mMoney - smithReserve, 0);
    // The cheaper of the two is bought, HP on a tie, which keeps both growing side by side. If the
    // button cannot be tapped, control falls through to leaving the castle.
    if (mSceneDecisions < SCENE_PATIENCE && std::min(hpCost, stCost) <= budget) {
        const bool hp = hpCost <= stCost;
        if (TapWidget(hp ? "BtnUpgradeHp" : "BtnUpgradeSt")) {
            mSmithDueFlg = true;
            return;
        }
    }
    // After a death the king offers the same dungeon again: take him up on it.
    if (TapWidget("BtnContinue")) {
        return;
    }
    TapWidget("BtnCenter");
}

// The first dungeon in the order that is not cleared yet, or the endless one once they all are.
DungeonId::ID TownPilot::NextDungeon() {
    const PlayerSaveData& psd = PlayerSD();
    for (DungeonId::ID id : DungeonOrder::ORDER) {
        if (!psd.CheckClearDungeonFlg(id)) {
            return id;
        }
    }
    return DungeonId::ID::ENDLESS;
}

// Picks the blacksmith if a visit is due and affordable, else the next dungeon's building, else
// the open dungeon with the highest building identifier. A building counts only while its scene
// object is active.
BuildingId::ID TownPilot::ChooseBuilding(FieldSceneManager& field) const {
    const BuildingManager& ring = *field.BUILDING_MANAGER;
    const auto inRing = [&ring](BuildingId::ID id) {
        const auto& all = ring.GetAllBuildingList();
        return std::any_of(all.begin(), all.end(), [id](const Building* b) {
            return b->GetBuildingId() == id && b->GetSceneObject()->IsActiveSelf();
        });
    };
    const PlayerSaveData& psd = PlayerSD();
    // Coins for the cheaper of the two upgrades are enough. The test for more than 0 matters when
    // a level is 0: the minimum is then 0 and an empty purse would pass.
    if (!mHurryFlg && mSmithDueFlg &&
        psd.mMoney >= std::min(EquippedLevel(true), EquippedLevel(false)) && psd.mMoney > 0 &&
        inRing(BuildingId::ID::BLACKSMITH)) {
        return BuildingId::ID::BLACKSMITH;
    }
    const BuildingId::ID wanted = BuildingId::ConvertDungeon2BuildingId(NextDungeon());
    if (inRing(wanted)) {
        return wanted;
    }
    // The furthest dungeon open so far.
    BuildingId::ID best = BuildingId::ID::CASTLE;
    // The comparison is by identifier value, starting from the castle, so the castle is the answer
    // when no open dungeon has a higher one.
    for (const Building* b : ring.GetAllBuildingList()) {
        if (BuildingId::ConvertBuilding2DungeonId(b->GetBuildingId()) != DungeonId::ID::ZERO &&
            b->GetSceneObject()->IsActiveSelf()) {
            best = std::max(best, b->GetBuildingId());
        }
    }
    return best;
}

// The shorter way round the ring that passes no hidden building: the ring
// refuses to turn onto one, so the way past the still locked dungeons is closed.
bool TownPilot::TurnsRight(const BuildingManager& ring, BuildingId::ID target) {
    const auto& all = ring.GetAllBuildingList();
    const int count = static_cast<int>(all.size());
    const int from = ring.GetCurrentIndex();
    // Counts the turns to the target one way, or gives `count` if a hidden building comes first or
    // the target is not there. Adding `count` before the remainder keeps the index from going
    // negative: from 0 in a ring of 5, a step of -1 gives (0 - 1 + 5) % 5 = 4.
    const auto steps = [&](int way) {
        for (int n = 1, i = (from + way + count) % count; n < count;
             ++n, i = (i + way + count) % count) {
            if (!all[i]->GetSceneObject()->IsActiveSelf()) {
                return count;
            }
            if (all[i]->GetBuildingId() == target) {
                return n;
            }
        }
        return count;
    };
    // A tie goes right, and so does a target that neither way can reach, as both sides then equal
    // `count`.
    return steps(1) <= steps(-1);
}

void TownPilot::ActField(FieldSceneManager& field) {
    if (field.BUILDING_MANAGER == nullptr) {
        return;
    }
    BuildingManager& ring = *field.BUILDING_MANAGER;
    // While the ring is still turning nothing is decided, and the wait does not use up patience.
    if (ring.GetRotationCount() != 0.0f) {
        return;
    }
    const BuildingId::ID target = ChooseBuilding(field);
    const BuildingId::ID current = ring.GetCurrentBuildingId();
    // Only turns are counted, because the increment is skipped once the target is in front. When
    // patience runs out, whatever building is in front gets entered.
    if (current == target || ++mSceneDecisions > SCENE_PATIENCE) {
        if (target == BuildingId::ID::BLACKSMITH) {
            // The visit is struck off as the tap is made; the next upgrade tapped in the castle
            // makes it due again.
            mSmithDueFlg = false;
        }
        TapWidget("BtnCenter");
        return;
    }
    TapWidget(TurnsRight(ring, target) ? "BtnRight" : "BtnLeft");
}

// One step of the smith's dialogue per call: choose weapon or armor, select the equipped piece in
// the list, then press upgrade. The menu's own state tells which step is next, so a tap that did
// not take is simply made again.
void TownPilot::ActBlacksmith(BlacksmithSceneManager& smith) {
    Menu* menu = smith.BLACKSMITH_MENU;
    if (menu == nullptr) {
        return;
    }
    const int weaponLevel = EquippedLevel(true);
    const int armorLevel = EquippedLevel(false);
    const int gained = (weaponLevel > mLastWeaponLevel) + (armorLevel > mLastArmorLevel);
    mStats.mBlacksmithUpgrades += gained;
    mSmithUpgrades += gained;
    mLastWeaponLevel = weaponLevel;
    mLastArmorLevel = armorLevel;
    const PlayerSaveData& psd = PlayerSD();
    // The smith's line is the answer to the last attempt. Either refusal ends the buying for now,
    // but only CANT_UPGRADE marks the gear as capped, which frees the coins ActCastle would hold
    // back.
    const bool refused = menu->GetSerifType() == Menu::SERIF_TYPE::NO_MONEY ||
                         menu->GetSerifType() == Menu::SERIF_TYPE::CANT_UPGRADE;
    if (menu->GetSerifType() == Menu::SERIF_TYPE::CANT_UPGRADE) {
        mSmithCappedFlg = true;
    }
    const bool done =
        ++mSceneDecisions > SCENE_PATIENCE || mSmithUpgrades >= SMITH_UPGRADES_PER_VISIT;
    switch (menu->GetSelectType()) {
        case Menu::SELECT_TYPE::NONE: {
            // The lower level goes first, the weapon on a tie, so the two pieces rise together.
            const bool weaponFirst = weaponLevel <= armorLevel;
            if (!done && !refused && psd.mMoney >= std::min(weaponLevel, armorLevel)) {
                TapWidget(weaponFirst ? "BtnWeapon" : "BtnArmor");
                return;
            }
            if (!TapWidget("BtnGoField")) {
                TapWidget("BtnExit");
            }
            return;
        }
        case Menu::SELECT_TYPE::WEAPON_LIST:
        case Menu::SELECT_TYPE::ARMOR_LIST: {
            const bool weapon = menu->GetSelectType() == Menu::SELECT_TYPE::WEAPON_LIST;
            const int equipped = weapon ? psd.mCurrentWeaponIndex : psd.mCurrentArmorIndex;
            // The way back is a row of the same list, named by its index like the pieces of gear.
            const std::string back = "BtnSelectList" + std::to_string(Menu::BACK_BUTTON_INDEX);
            if (done || refused || psd.mMoney < (weapon ? weaponLevel : armorLevel)) {
                TapWidget(back.c_str());
                return;
            }
            // Selecting the row and pressing upgrade are separate taps in separate calls, so the
            // selection must show in the menu before the second one is made.
            if (menu->GetCurrentSelectIndex() != equipped) {
                TapWidget(("BtnSelectList" + std::to_string(equipped)).c_str());
                return;
            }
            if (menu->GetAction2Type() == Menu::ACTION_TYPE::UPGRADE) {
                TapWidget("BsAction2Panel");
                return;
            }
            TapWidget(back.c_str());
            return;
        }
        default:
            TapWidget(("BtnSelectList" + std::to_string(Menu::BACK_BUTTON_INDEX)).c_str());
            return;
    }
}

}  // namespace autoplay
