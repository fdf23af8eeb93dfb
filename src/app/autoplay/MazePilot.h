#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "game/frame/GameConst.h"
#include "game/ids/DirectionId.h"

class CmdEquipList;
class CmdItemList;
class CmdWindow;
class MazeSceneManager;
class PlayerSaveData;
class PopupWindow;
class RoomManager;

namespace autoplay {

class TouchScript;
class UiProbe;
struct AutoplayStats;

// Plays a dive as a person would: looks at the floor, walks to treasure,
// monsters and the stairs, fights (sometimes charged), answers the take and
// stairs questions, keeps the best gear on, heals with items, and at the end
// of the dive goes to the castle. Reads the game to decide; acts only by
// touching what is on the screen.
class MazePilot {
public:
    MazePilot(UiProbe& probe, TouchScript& touch, AutoplayStats& stats, uint32_t seed);

    // A new dive starts (the scene was loaded).
    void BeginDive();
    // One look and at most one gesture.
    void Act(MazeSceneManager& maze, float deltaTime);
    // True once the dive's result popup was seen.
    bool IsDiveOver() const { return mDiveOverFlg; }
    // The dungeon of the dive in hand, by name.
    const std::string& GetDiveDungeon() const { return mDiveDungeon; }
    // Give every dive up after walking down this many of its floors (0 = never).
    void SetFloorsPerDive(int floors) { mFloorsPerDive = floors; }
    // After a stall: leave the dive the way a player would, by giving it up.
    void Recover() { mGivingUpFlg = true; }
    // True once after the hero was lost on a floor far too long (the dive is being given up).
    bool TakeLost() { return std::exchange(mLostFlg, false); }

private:
    static constexpr int SIDE = GameConst::ROOM_SIDE_BLOCK_NUM;
    static constexpr int UNREACHED = 1 << 29;
    // Decisions without the hero moving before the bot starts wandering.
    static constexpr int STUCK_DECISIONS = 12;
    // Game seconds on one floor before it counts as a stall and the bot wanders.
    static constexpr float FLOOR_PATIENCE = 240.0f;
    // Arrivals at a goal that did not make it go away before the bot stops wanting it.
    static constexpr int GOAL_TRIES = 3;

    struct Cell {
        int mX = 0;
        int mZ = 0;
    };
    using Grid = std::array<std::array<int, SIDE>, SIDE>;

    void Observe(MazeSceneManager& maze, float deltaTime);
    void WatchBoss(RoomManager& room);
    bool AnswerPopup(PopupWindow& popup);
    bool AnswerConfirm(CmdWindow& cmd);
    bool HandleEquipList(CmdEquipList& list);
    bool HandleItemList(CmdItemList& list, const RoomManager& room);
    bool CloseWindows(CmdWindow& cmd);
    void GiveUp(CmdWindow& cmd);
    bool UseItemIfNeeded(RoomManager& room);
    void Explore(RoomManager& room);
    void Attack(RoomManager& room);
    void StepTowards(RoomManager& room, Cell next);
    void Wander(RoomManager& room);
    void Measure(RoomManager& room, Grid& cost) const;
    std::optional<Cell> ChooseGoal(RoomManager& room, const Grid& cost, Grid& distance,
                                   Grid& parent) const;

    bool TapWidget(const char* name, const char* within = nullptr);
    bool TapSettledWidget(const char* name, const char* within);
    void TapForward();
    void TurnLeft();
    void TurnRight();
    void StepBack();
    void ChargeAttack();

    static PlayerSaveData& PlayerSD();
    static bool IsCautious(const RoomManager& room);
    static int ItemWanted(const PlayerSaveData& psd);

    UiProbe& mProbe;
    TouchScript& mTouch;
    AutoplayStats& mStats;
    std::mt19937 mRandom;
    bool mDiveOverFlg = false;
    bool mPopupSeenFlg = false;
    int mLastFloor = 0;
    int mFloorsPerDive = 0;
    int mDiveFirstFloor = 0;  // the floor the dive began on, once known
    int mLastKills = 0;
    float mFloorSeconds = 0.0f;
    int mStillDecisions = 0;
    int mLastPosX = -1;
    int mLastPosZ = -1;
    DirectionId::ID mLastDirection = DirectionId::ID::ZERO;
    int mWanderSteps = 0;
    Grid mGoalTries{};
    std::optional<Cell> mLastGoal;
    int mItemToUse = -1;
    int mListDecisions = 0;
    bool mStallCountedFlg = false;
    bool mGivingUpFlg = false;
    std::string mDiveDungeon;
    bool mBossSeenFlg = false;
    bool mLostFlg = false;
    std::string mSettleName;
    std::optional<engine::Vec2> mSettleSpot;
};

}  // namespace autoplay
