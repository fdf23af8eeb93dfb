#pragma once

#include <random>

#include "game/ids/BuildingId.h"
#include "game/ids/DungeonId.h"

class BlacksmithSceneManager;
class BuildingManager;
class CastleSceneManager;
class FieldSceneManager;
class TitleSceneManager;

namespace autoplay {

class TouchScript;
class UiProbe;
struct AutoplayStats;

// The town as a person plays it: tap the title, listen to the king and buy
// HP and stamina, have the blacksmith upgrade the gear in hand, and in the
// field turn the ring to the next dungeon worth diving into.
class TownPilot {
public:
    TownPilot(UiProbe& probe, TouchScript& touch, AutoplayStats& stats, uint32_t seed);

    // A town scene was loaded.
    void BeginScene();
    void ActTitle();
    void ActCastle(CastleSceneManager& castle);
    void ActField(FieldSceneManager& field);
    void ActBlacksmith(BlacksmithSceneManager& smith);
    // After a stall: skip the castle and the blacksmith until the next dive starts.
    void Recover() { mHurryFlg = true; }
    void OnDiveStarted() { mHurryFlg = false; }

private:
    // Taps on one scene before the bot gives up on what it wanted there and leaves.
    static constexpr int SCENE_PATIENCE = 80;
    static constexpr int SMITH_UPGRADES_PER_VISIT = 12;

    bool TapWidget(const char* name, const char* within = nullptr);
    BuildingId::ID ChooseBuilding(FieldSceneManager& field) const;
    static bool TurnsRight(const BuildingManager& ring, BuildingId::ID target);
    static DungeonId::ID NextDungeon();

    UiProbe& mProbe;
    TouchScript& mTouch;
    AutoplayStats& mStats;
    std::mt19937 mRandom;
    int mSceneDecisions = 0;
    int mSmithUpgrades = 0;
    int mLastHpMax = 0;
    int mLastStaminaMax = 0;
    int mLastWeaponLevel = 0;
    int mLastArmorLevel = 0;
    bool mSmithDueFlg = true;
    bool mSmithCappedFlg = false;  // the gear in hand is at its upgrade limit
    bool mListenedFlg = false;
    bool mHurryFlg = false;
};

}  // namespace autoplay
