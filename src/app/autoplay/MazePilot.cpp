/*
 * Turns the state of a running dungeon scene into at most one touch gesture per decision, so a
 * dive is played through the same widgets a person touches. BeginDive resets the per-dive state,
 * then each Act first updates the figures through Observe and works down a fixed ladder: result
 * popup, giving up, questions, lists, other windows, healing, and last Explore. Little is
 * remembered between decisions: multi-step actions such as selling or giving up read again which
 * window is open and do the next step. Explore fights neighbours first; otherwise Measure prices
 * the cells, ChooseGoal finds the cheapest target and StepTowards makes the first move of the
 * path. Gestures go out through mTouch, places to touch come from mProbe, and results are added to
 * mStats.
 */
#include "app/autoplay/MazePilot.h"

#include <algorithm>
#include <queue>

#include "app/autoplay/AutoplayStats.h"
#include "app/autoplay/DungeonOrder.h"
#include "app/autoplay/TouchScript.h"
#include "app/autoplay/UiProbe.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/maze/ui/CmdEquipList.h"
#include "game/maze/ui/CmdItemList.h"
#include "game/maze/ui/CmdSimpleConfirm.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/ControllPanel.h"
#include "game/maze/ui/EquipSelectPanel.h"
#include "game/maze/ui/ItemSelectPanel.h"
#include "game/maze/ui/PopupDeathMenu.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/save/Global.h"

namespace autoplay {

namespace {

using W = CmdWindow::CMD_WINDOW;

// Step costs a person would feel: poison hurts, wilderness tires.
constexpr int STEP_COST = 1;
// Price of entering one such cell, against 1 for a plain one. A two-cell path with one poison cell
// costs 8 + 1 = 9, so a four-cell way round at 4 is taken instead.
constexpr int POISON_COST = 8;
constexpr int WILDERNESS_COST = 3;
// A monster is worth a walk of this many steps more than treasure.
constexpr int MONSTER_DETOUR = 3;
// Below this ChooseGoal lets reachable stairs outbid every other target.
constexpr int LOW_HP_PERCENT = 35;
// Below this the hero goes round monsters instead of looking for them.
constexpr int HUNT_HP_PERCENT = 60;
// Extra steps a cell next to a monster is worth avoiding when not hunting.
constexpr int MONSTER_NEAR_COST = 6;
// Higher than LOW_HP_PERCENT, so an item is tried before the hero is weak enough to run for the
// stairs.
constexpr int HEAL_HP_PERCENT = 40;
constexpr int LOW_STAMINA_PERCENT = 25;
// A tired hero takes double damage: below this it stops looking for fights.
constexpr int TIRED_STAMINA_PERCENT = 45;
// A charged blow is considered only from this stamina upwards; below it Attack uses plain taps.
constexpr int CHARGE_STAMINA_PERCENT = 70;
// Food is worth a detour of this many steps when the hero needs it.
constexpr int FOOD_PULL = 8;
// Meat gets the pull when stamina is below this, cake when health is.
constexpr int FOOD_WANTED_PERCENT = 60;
constexpr float CHARGE_CHANCE = 0.35f;
// Frames the finger stays down for a full charge (0.75 s at 60 frames a second, and a margin).
constexpr int CHARGE_HOLD_FRAMES = 52;
// Sideways length of a turning swipe; the sign gives the direction, negative for left.
constexpr float SWIPE_PIXELS = 120.0f;
// Decisions spent in one open list before the bot tries to leave it; the count is raised before
// the test, so the 61st is the first to give up.
constexpr int LIST_PATIENCE = 60;
constexpr int WANDER_STEPS = 6;

// A zero means the item does not serve that need. ItemWanted tests just for values above zero and
// doesn't compare amounts, so the order of the table ranks the items.
struct ItemUse {
    ItemId::ID mId;
    int mHp;
    int mStamina;
};
// What the bot knows of the recovery items, best first within each need.
constexpr ItemUse ITEM_USES[] = {
    {ItemId::ID::HP_POTION, 100, 0},    {ItemId::ID::ELIXIR, 100, 100},
    {ItemId::ID::POTION, 50, 50},       {ItemId::ID::HERB, 50, 0},
    {ItemId::ID::ENERGY_DRINK, 30, 30}, {ItemId::ID::ST_POTION, 0, 100},
    {ItemId::ID::LUNCH_BOX, 0, 50},
};

// Only a monster the floor itself would find on its cell can be fought.
bool IsFightable(const Monster& monster) {
    return monster.IsEnableMonster() && monster.IsLiveMonstger();
}

// Rounds down, so 199 of 500 gives 39 and already falls below a limit of 40. A maximum of zero
// gives 0, which callers read as low.
int Percent(int now, int max) {
    return max > 0 ? now * 100 / max : 0;
}

// mLevel means something only while mFilled is true.
struct CarrySlot {
    bool mFilled = false;
    int mLevel = 0;
};

// A slot counts as filled only when the getter succeeds and the id is not ZERO; both are needed
// for the level to be compared. Any part other than weapon or armor is read as a ring.
CarrySlot ReadSlot(PlayerSaveData& psd, EquipPartId::ID part, int index) {
    CarrySlot slot;
    int eigenvalue = 0;
    switch (part) {
        case EquipPartId::ID::WEAPON: {
            WeaponId::ID id = WeaponId::ID::ZERO;
            slot.mFilled =
                psd.GetCarryWeapon(index, id, slot.mLevel, eigenvalue) && id != WeaponId::ID::ZERO;
            break;
        }
        case EquipPartId::ID::ARMOR: {
            ArmorId::ID id = ArmorId::ID::ZERO;
            slot.mFilled =
                psd.GetCarryArmor(index, id, slot.mLevel, eigenvalue) && id != ArmorId::ID::ZERO;
            break;
        }
        default: {
            RingId::ID id = RingId::ID::ZERO;
            slot.mFilled = psd.GetCarryRing(index, id, slot.mLevel) && id != RingId::ID::ZERO;
            break;
        }
    }
    return slot;
}

// The result is compared with the slot numbers given to ReadSlot, so both must count the same
// carry list.
int EquippedIndex(const PlayerSaveData& psd, EquipPartId::ID part) {
    switch (part) {
        case EquipPartId::ID::WEAPON:
            return psd.mCurrentWeaponIndex;
        case EquipPartId::ID::ARMOR:
            return psd.mCurrentArmorIndex;
        default:
            return psd.mCurrentRingIndex;
    }
}

// ListButton(3) gives "BtnList3". The string is a temporary: callers may pass its c_str() straight
// into a call but must not keep the pointer.
std::string ListButton(int index) {
    return "BtnList" + std::to_string(index);
}

}  // namespace

// The three references are kept, not copied, so their objects must outlive the pilot. The seed
// fixes the sequence of random draws behind charging, pickups and wandering.
MazePilot::MazePilot(UiProbe& probe, TouchScript& touch, AutoplayStats& stats, uint32_t seed)
    : mProbe(probe), mTouch(touch), mStats(stats), mRandom(seed) {}

PlayerSaveData& MazePilot::PlayerSD() {
    return Global::Instance().GetPlayerSD();
}

// The last floor and kill count start from the current save values, so the first Observe doesn't
// credit this dive with earlier progress. mLostFlg is left alone because TakeLost clears it.
void MazePilot::BeginDive() {
    mDiveOverFlg = false;
    mPopupSeenFlg = false;
    mLastFloor = PlayerSD().mDungeonFloorNum;
    // Zero stands for "not known yet"; Observe fills it with the first floor it sees.
    mDiveFirstFloor = 0;
    mLastKills = PlayerSD().mDungeonKill;
    mFloorSeconds = 0.0f;
    mStillDecisions = 0;
    mWanderSteps = 0;
    mItemToUse = -1;
    mListDecisions = 0;
    mStallCountedFlg = false;
    mGivingUpFlg = false;
    mBossSeenFlg = false;
    ++mStats.mDives;
    mDiveDungeon = DungeonOrder::Name(PlayerSD().GetDungeonId());
    ++mStats.Dungeon(mDiveDungeon).mDives;
}

// Returns false without a gesture when the widget can't be found tappable, which lets callers
// chain alternatives with || and still send one tap at most. True means that the tap was handed
// on, not that the game has reacted.
bool MazePilot::TapWidget(const char* name, const char* within) {
    const auto spot = mProbe.FindTappable(name, within != nullptr ? within : "");
    if (!spot) {
        return false;
    }
    mTouch.Tap(*spot);
    return true;
}

// A window grows open over a few frames and moves its buttons meanwhile: a
// button is only touched once it stands where the last look saw it.
bool MazePilot::TapSettledWidget(const char* name, const char* within) {
    const auto spot = mProbe.FindTappable(name, within);
    // Needs two looks in a row with the same name and spot. A button seen at y 200, then 210, then
    // 210 again is touched on the third look. Comparing the name keeps the spot of one button from
    // vouching for another.
    const bool settled = spot && mSettleName == name && mSettleSpot == spot;
    mSettleName = name;
    mSettleSpot = spot;
    if (settled) {
        mTouch.Tap(*spot);
        // Forgotten after a tap, so another tap on the same button needs two fresh looks.
        mSettleSpot.reset();
    }
    return settled;
}

// The same tap serves as a step and as a blow: StepTowards uses it for a free cell ahead, Attack
// for a monster ahead.
void MazePilot::TapForward() {
    TapWidget("TouchSurface");
}

// The side areas when they are shown, else a swipe across the floor.
void MazePilot::TurnLeft() {
    if (!TapWidget(ControllPanel::LEFT_TOUCH_PANEL)) {
        if (const auto spot = mProbe.FindTappable("TouchSurface")) {
            mTouch.Swipe(*spot, -SWIPE_PIXELS);
        }
    }
}

void MazePilot::TurnRight() {
    if (!TapWidget(ControllPanel::RIGHT_TOUCH_PANEL)) {
        if (const auto spot = mProbe.FindTappable("TouchSurface")) {
            mTouch.Swipe(*spot, SWIPE_PIXELS);
        }
    }
}

// Has no swipe to fall back on: without the down area this decision sends no gesture.
void MazePilot::StepBack() {
    TapWidget(ControllPanel::DOWN_TOUCH_PANEL);
}

void MazePilot::ChargeAttack() {
    if (const auto spot = mProbe.FindTappable("TouchSurface")) {
        mTouch.Hold(*spot, CHARGE_HOLD_FRAMES);
    }
}

// Runs before any early return of Act, so the figures stay current under popups and outside play.
// Floors and kills are found as differences from the last values seen.
void MazePilot::Observe(MazeSceneManager& maze, float deltaTime) {
    PlayerSaveData& psd = PlayerSD();
    // Goal tries belong to cells of one floor, so a change of floor in either direction clears
    // them.
    if (psd.mDungeonFloorNum != mLastFloor) {
        for (auto& row : mGoalTries) {
            row.fill(0);
        }
        mLastGoal.reset();
    }
    DungeonFigures& figures = mStats.Dungeon(mDiveDungeon);
    // Only a rise counts as progress: going from floor 4 to 6 adds 2. The boss flag is cleared
    // here, before WatchBoss runs, so that a boss left alive upstairs is not taken for a beaten
    // one.
    if (psd.mDungeonFloorNum > mLastFloor) {
        mStats.mFloors += psd.mDungeonFloorNum - mLastFloor;
        figures.mFloors += psd.mDungeonFloorNum - mLastFloor;
        mFloorSeconds = 0.0f;
        mStallCountedFlg = false;
        mBossSeenFlg = false;
    }
    mLastFloor = psd.mDungeonFloorNum;
    if (mDiveFirstFloor == 0) {
        mDiveFirstFloor = psd.mDungeonFloorNum;
    }
    mStats.mMaxFloorReached = std::max(mStats.mMaxFloorReached, psd.mDungeonFloorNum);
    figures.mMaxFloor = std::max(figures.mMaxFloor, psd.mDungeonFloorNum);
    if (maze.ROOM_MANAGER != nullptr) {
        WatchBoss(*maze.ROOM_MANAGER);
    }
    // A lower kill count adds nothing and just becomes the new base.
    if (psd.mDungeonKill > mLastKills) {
        mStats.mKills += psd.mDungeonKill - mLastKills;
    }
    mLastKills = psd.mDungeonKill;
    // Time outside the play state doesn't use up the patience for the floor.
    if (maze.GetState() == MazeSceneManager::STATE::PLAY) {
        mFloorSeconds += deltaTime;
    }
}

// A boss floor's boss seen alive and then gone: beaten.
void MazePilot::WatchBoss(RoomManager& room) {
    if (room.GetRoomBoss() == MonsterId::ID::ZERO || room.GetMonsterManager() == nullptr) {
        return;
    }
    const auto& monsters = room.GetMonsterManager()->GetEnableMonsterList();
    const bool alive = std::any_of(monsters.begin(), monsters.end(),
                                   [](const Monster* m) { return m->IsBoss() && IsFightable(*m); });
    if (alive) {
        mBossSeenFlg = true;
        return;
    }
    // Absence alone proves nothing, as the boss may not have appeared yet; it must have been seen
    // alive first. Clearing the flag keeps the win from being counted again at the next look.
    if (mBossSeenFlg) {
        mBossSeenFlg = false;
        mStats.mBossesBeaten.push_back(mDiveDungeon + " floor " +
                                       std::to_string(PlayerSD().mDungeonFloorNum));
        mStats.Dungeon(mDiveDungeon).mBossBeaten = true;
    }
}

// The order of the checks is the priority of the answers, and each handled case returns so that a
// decision sends no second gesture.
void MazePilot::Act(MazeSceneManager& maze, float deltaTime) {
    Observe(maze, deltaTime);
    RoomManager* room = maze.ROOM_MANAGER;
    CmdWindow* cmd = maze.CMD_WINDOW;
    if (room == nullptr || cmd == nullptr || maze.POPUP_WINDOW == nullptr ||
        room->PLAYER == nullptr) {
        return;
    }
    // Comes before the state check, so a popup is answered whatever state the maze is in.
    if (maze.POPUP_WINDOW->IsOpen()) {
        AnswerPopup(*maze.POPUP_WINDOW);
        return;
    }
    if (maze.GetState() != MazeSceneManager::STATE::PLAY) {
        return;
    }
    // Giving up goes through the menu, which an open list covers: the lists are answered first.
    if (mGivingUpFlg && !cmd->IsOpen(W::CMD_WND_ITEM_LIST) && !cmd->IsOpen(W::CMD_WND_EQUIP_LIST)) {
        GiveUp(*cmd);
        return;
    }
    // When no button of the question could be tapped, the decision goes on to the windows below
    // instead of ending here.
    if (cmd->IsOpen(W::CMD_WND_SIMPLE_CONFIRM) && AnswerConfirm(*cmd)) {
        return;
    }
    if (cmd->IsOpen(W::CMD_WND_EQUIP_LIST) && cmd->CMD_EQUIP_LIST != nullptr) {
        HandleEquipList(*cmd->CMD_EQUIP_LIST);
        return;
    }
    if (cmd->IsOpen(W::CMD_WND_ITEM_LIST) && cmd->CMD_ITEM_LIST != nullptr) {
        HandleItemList(*cmd->CMD_ITEM_LIST, *room);
        return;
    }
    // No list is being handled, so the next one opened starts with full patience.
    mListDecisions = 0;
    if (cmd->IsCmdWindowOpen()) {
        CloseWindows(*cmd);
        return;
    }
    Player& player = *room->PLAYER;
    // A gesture waits until the hero can be controlled, has finished its action and has no attack
    // delay pending.
    if (!player.IsAbleControl() || player.IsActioning() ||
        room->GetPlayersAtkReserveDelayCount() > 0.0f) {
        return;
    }
    // Given up with the hero standing still, so no stairs question comes in between.
    if (mFloorsPerDive > 0 && PlayerSD().mDungeonFloorNum - mDiveFirstFloor >= mFloorsPerDive) {
        // With a limit of 3 and a dive begun on floor 1, this happens on floor 4, since 4 - 1 = 3.
        // The flag is acted on by the next Act.
        mGivingUpFlg = true;
        return;
    }
    if (UseItemIfNeeded(*room)) {
        return;
    }
    Explore(*room);
}

// Menu, option window, give up, yes.
void MazePilot::GiveUp(CmdWindow& cmd) {
    // The stages are tested from last to first, so each call does the step that fits the window
    // now open. mGivingUpFlg stays set until the tap on BtnOk goes out, which makes the next
    // decisions carry on from here.
    if (cmd.GetSimpleConfirmType() == CmdSimpleConfirm::TYPE::GIVEUP) {
        if (TapSettledWidget("BtnOk", "CmdSimpleConfirm")) {
            ++mStats.mGiveUps;
            mGivingUpFlg = false;
        }
        return;
    }
    if (cmd.IsOpen(W::CMD_WND_OPTION)) {
        TapSettledWidget("BtnGiveup", "CmdOption");
        return;
    }
    // Another window is closed before the menu is used; if none has a close button to tap, the
    // option button is tried anyway.
    if (cmd.IsCmdWindowOpen() && CloseWindows(cmd)) {
        return;
    }
    TapWidget("BtnOption", "CmdMenu");
}

bool MazePilot::AnswerPopup(PopupWindow& popup) {
    PopupDeathMenu* death = popup.POPUP_DEATH_MENU;
    if (death == nullptr || popup.GetCurrentWindow() != death) {
        // A menu the bot did not ask for: close it like a person would.
        return TapWidget("BtnClose", "PopupWindow");
    }
    // The popup can stay open for several decisions, but its result may be counted only once per
    // dive. Any window type other than CLEAR counts as a death.
    if (!mPopupSeenFlg) {
        mPopupSeenFlg = true;
        const DungeonId::ID dungeon = PlayerSD().GetDungeonId();
        if (death->WINDOW_TYPE == PopupDeathMenu::TYPE::CLEAR) {
            ++mStats.mClears;
            mStats.Dungeon(mDiveDungeon).mBossBeaten = true;
            const std::string name = DungeonOrder::Name(dungeon);
            // The list holds each dungeon once, however often it is cleared.
            if (!mStats.HasCleared(name)) {
                mStats.mClearedDungeons.push_back(name);
            }
        } else {
            ++mStats.mDeaths;
            ++mStats.Dungeon(mDiveDungeon).mDeaths;
        }
    }
    // The dive counts as over only when this tap is sent, not when the popup first shows; until
    // then later decisions try again.
    if (TapWidget("BtnCastle", "PopupDeathMenu")) {
        mDiveOverFlg = true;
        return true;
    }
    return false;
}

// The result tells Act whether a gesture was sent.
bool MazePilot::AnswerConfirm(CmdWindow& cmd) {
    using T = CmdSimpleConfirm::TYPE;
    switch (cmd.GetSimpleConfirmType()) {
        case T::TAKE_WEAPON:
        case T::TAKE_ARMOR:
        case T::TAKE_RING:
        case T::TAKE_ITEM:
            // Half the time by the down area, half by the window's own button.
            if ((mRandom() & 1U) != 0 && TapWidget(ControllPanel::DOWN_TOUCH_PANEL)) {
                ++mStats.mPickups;
                return true;
            }
            if (TapWidget("BtnOk", "CmdSimpleConfirm")) {
                ++mStats.mPickups;
                return true;
            }
            return false;
        case T::STAIRS:
            return TapWidget("BtnOk", "CmdSimpleConfirm") ||
                   TapWidget(ControllPanel::DOWN_TOUCH_PANEL);
        case T::AD_RECOVERY_STAMINA:
            return TapWidget("BtnOk", "CmdSimpleConfirm");
        // Every type not listed above is refused, which includes GIVEUP when it turns up while the
        // bot is not giving up.
        default:
            return TapWidget("BtnCancel", "CmdSimpleConfirm");
    }
}

// Does one step per call: select a row, then equip it, or sell it and confirm. The slots are read
// afresh each time, so the plan follows what is really carried.
bool MazePilot::HandleEquipList(CmdEquipList& list) {
    PlayerSaveData& psd = PlayerSD();
    const EquipPartId::ID part = list.EQUIP_PARD_ID;
    constexpr int SLOTS = EquipSelectPanel::LIST_NUM;
    std::array<CarrySlot, SLOTS> slots{};
    for (int i = 0; i < SLOTS; ++i) {
        slots[i] = ReadSlot(psd, part, i);
    }
    const int equipped = EquippedIndex(psd, part);
    int best = -1;
    for (int i = 0; i < SLOTS; ++i) {
        // Only a higher level replaces the best so far, so the first of equals wins: levels 3, 5,
        // 5 give index 1.
        if (slots[i].mFilled && (best < 0 || slots[i].mLevel > slots[best].mLevel)) {
            best = i;
        }
    }
    // The last slot holds the piece that is one too many; the same row's button is tapped to leave
    // the list.
    const bool overflow = slots[SLOTS - 1].mFilled;
    if (++mListDecisions > LIST_PATIENCE && !overflow) {
        // Leave the list rather than loop in it; an overflowing one only closes by a sale.
        return TapWidget(ListButton(SLOTS - 1).c_str(), "CmdEquipList");
    }
    int pick = -1;
    bool sell = false;
    if (overflow) {
        for (int i = 0; i < SLOTS; ++i) {
            // The lowest level goes, but not the worn piece or the best one. With levels 2, 7, 4,
            // 3, slot 0 worn and slot 1 best, slot 3 is sold.
            if (slots[i].mFilled && i != equipped && i != best &&
                (pick < 0 || slots[i].mLevel < slots[pick].mLevel)) {
                pick = i;
            }
        }
        sell = pick >= 0;
    }
    // A best piece still in the overflow slot is not equipped from there.
    if (!sell && best >= 0 && best != equipped && best != SLOTS - 1) {
        pick = best;
    }
    if (pick < 0) {
        return TapWidget(ListButton(SLOTS - 1).c_str(), "CmdEquipList");
    }
    // The selection is made first and used in a later decision, after the list itself reports the
    // row as current.
    if (list.GetCurrentIndex() != pick) {
        return TapWidget(ListButton(pick).c_str(), "CmdEquipList");
    }
    if (!sell) {
        if (TapWidget("BtnEquip", "CmdEquipList")) {
            ++mStats.mEquipChanges;
            return true;
        }
        return false;
    }
    // The confirmation is looked for first, because it appears only after BtnSell. A sale thus
    // takes up to three decisions: row, BtnSell, BtnOk, and is counted at the last.
    if (TapWidget("BtnOk", "EquipSellConfirmPanel")) {
        ++mStats.mEquipSold;
        return true;
    }
    return TapWidget("BtnSell", "CmdEquipList");
}

bool MazePilot::HandleItemList(CmdItemList& list, const RoomManager& room) {
    PlayerSaveData& psd = PlayerSD();
    constexpr int OVERFLOW_INDEX = ItemSelectPanel::MAX_ITEM_CARRY_NUM;
    const bool overflow = psd.IsExistCarryItem(OVERFLOW_INDEX);
    // The list cannot close while it overflows: then the newcomer is the one to deal with.
    int wanted = overflow ? OVERFLOW_INDEX : mItemToUse;
    // Without overflow the row must still hold an item and patience must last; otherwise -1 means
    // leave the list. While overflowing, patience isn't counted, because leaving is impossible.
    if (!overflow && (++mListDecisions > LIST_PATIENCE || wanted < 0 || wanted >= OVERFLOW_INDEX ||
                      !psd.IsExistCarryItem(wanted))) {
        wanted = -1;
    }
    if (wanted < 0) {
        mItemToUse = -1;
        return TapWidget(ListButton(OVERFLOW_INDEX).c_str(), "CmdItemList");
    }
    // Decided from what the list shows selected, not from the last tap: a tap
    // while the window still grows open lands beside the row.
    if (list.GetCurrentIndex() != wanted) {
        return TapWidget(ListButton(wanted).c_str(), "CmdItemList");
    }
    // Answers a discard begun in an earlier decision before a new choice between use and discard
    // is made.
    if (TapWidget("BtnOk", "ItemDiscardConfirmPanel")) {
        ++mStats.mItemsDiscarded;
        return true;
    }
    const ItemId::ID id = psd.GetCarryItem(wanted);
    const bool recovery = std::any_of(std::begin(ITEM_USES), std::end(ITEM_USES),
                                      [id](const ItemUse& use) { return use.mId == id; });
    // Without overflow the row is the one UseItemIfNeeded chose, so it is used. An overflowing
    // newcomer is used only if it is in ITEM_USES and the room allows it, else discarded.
    const bool use = !overflow || (recovery && room.IsAbleUsePlayersItem(id));
    if (use && TapWidget("BtnUse", "CmdItemList")) {
        ++mStats.mItemsUsed;
        // With no item wanted, the next decision on a list that no longer overflows closes it.
        mItemToUse = -1;
        return true;
    }
    // An item meant for use is not discarded when its button can't be tapped; the call just
    // reports that nothing was done.
    return !use && TapWidget("BtnDiscard", "CmdItemList");
}

// Closes one window per call, the first in this order whose button can be tapped; stacked windows
// take several decisions.
bool MazePilot::CloseWindows(CmdWindow& cmd) {
    for (const char* window : {"CmdEquip", "CmdEquipList", "CmdItemList", "CmdOption",
                               "CmdOptInput", "CmdOptVolume", "CmdInfo"}) {
        if (TapWidget("BtnClose", window)) {
            return true;
        }
    }
    (void)cmd;
    return false;
}

// Returns the carry slot of the item to use, or -1 when there is no need or nothing fitting.
int MazePilot::ItemWanted(const PlayerSaveData& psd) {
    const int hp = Percent(psd.mStatusHpNow, psd.mStatusHpMax);
    const int stamina = Percent(psd.mStatusStaminaNow, psd.mStatusStaminaMax);
    const bool needHp = hp < HEAL_HP_PERCENT;
    const bool needStamina = stamina < LOW_STAMINA_PERCENT;
    if (!needHp && !needStamina) {
        return -1;
    }
    auto& items = const_cast<PlayerSaveData&>(psd);
    // The table is the outer loop, so rank beats slot order: with low health, a HERB in slot 0 and
    // a POTION in slot 3, the result is 3.
    for (const ItemUse& use : ITEM_USES) {
        if ((needHp && use.mHp > 0) || (needStamina && use.mStamina > 0)) {
            for (int i = 0; i < ItemSelectPanel::MAX_ITEM_CARRY_NUM; ++i) {
                if (items.IsExistCarryItem(i) && items.GetCarryItem(i) == use.mId) {
                    return i;
                }
            }
        }
    }
    return -1;
}

// Only opens the item list; HandleItemList finds mItemToUse in later decisions and does the rest.
// If the menu button can't be tapped, Act goes on exploring.
bool MazePilot::UseItemIfNeeded(RoomManager& room) {
    (void)room;
    const int index = ItemWanted(PlayerSD());
    if (index < 0) {
        return false;
    }
    mItemToUse = index;
    mListDecisions = 0;
    return TapWidget("BtnItem", "CmdMenu");
}

// Fills in the price of entering each cell. UNREACHED marks those that can't be entered, among
// them cells with a monster on them.
void MazePilot::Measure(RoomManager& room, Grid& cost) const {
    const RoomData& data = room.GetRoomData();
    const MonsterManager* monsters = room.GetMonsterManager();
    for (int x = 0; x < SIDE; ++x) {
        for (int z = 0; z < SIDE; ++z) {
            int c = UNREACHED;
            if (data.IsAbleRideOnBlock(x, z) && monsters->GetMonsterByGridPos(x, z) == nullptr) {
                const BlockId::ID block = data.GetBlock(x, z);
                c = STEP_COST;
                // With the antidote, poison costs no more than a plain step.
                if (block == BlockId::ID::POISON && !room.IsAntidote()) {
                    c = POISON_COST;
                } else if (block == BlockId::ID::WILDERNESS) {
                    c = WILDERNESS_COST;
                }
            }
            cost[x][z] = c;
        }
    }
    if (!IsCautious(room)) {
        return;
    }
    constexpr int DX[] = {1, -1, 0, 0};
    constexpr int DZ[] = {0, 0, 1, -1};
    for (const Monster* monster : monsters->GetEnableMonsterList()) {
        if (!IsFightable(*monster)) {
            continue;
        }
        const GridPositionData& m = monster->GetGridPosition();
        for (int k = 0; k < 4; ++k) {
            const int x = m.mPosX + DX[k];
            const int z = m.mPosZ + DZ[k];
            // The surcharge adds up: a plain cell between two monsters costs 1 + 6 + 6 = 13.
            // Blocked cells are left out so that UNREACHED stays the exact mark.
            if (x >= 0 && z >= 0 && x < SIDE && z < SIDE && cost[x][z] < UNREACHED) {
                cost[x][z] += MONSTER_NEAR_COST;
            }
        }
    }
}

// Weak, or on the boss floor where the stairs end the dive: keep away from fights.
bool MazePilot::IsCautious(const RoomManager& room) {
    // Measure and ChooseGoal both ask this, so the avoiding of monsters and the choice of goals
    // agree. The limits are strict: at exactly 60 percent health and 45 percent stamina the hero
    // still hunts.
    const PlayerSaveData& psd = PlayerSD();
    return Percent(psd.mStatusHpNow, psd.mStatusHpMax) < HUNT_HP_PERCENT ||
           Percent(psd.mStatusStaminaNow, psd.mStatusStaminaMax) < TIRED_STAMINA_PERCENT ||
           room.IsRoomLastFloor();
}

// Runs Dijkstra's search from the hero's cell, then scores targets by distance plus a bias, lowest
// first. The caller needs the filled parent grid to trace the path back.
std::optional<MazePilot::Cell> MazePilot::ChooseGoal(RoomManager& room, const Grid& cost,
                                                     Grid& distance, Grid& parent) const {
    const GridPositionData& pos = room.PLAYER->GetGridPosition();
    const PlayerSaveData& psd = PlayerSD();
    for (auto& row : distance) {
        row.fill(UNREACHED);
    }
    for (auto& row : parent) {
        row.fill(-1);
    }
    using Entry = std::pair<int, int>;  // distance, x * SIDE + z
    // std::greater puts the smallest distance on top. Cells are packed into one number: with a
    // side of 10, (3, 4) becomes 34 and is split again by / and %.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[pos.mPosX][pos.mPosZ] = 0;
    open.push({0, pos.mPosX * SIDE + pos.mPosZ});
    constexpr int DX[] = {1, -1, 0, 0};
    constexpr int DZ[] = {0, 0, 1, -1};
    while (!open.empty()) {
        const auto [d, key] = open.top();
        open.pop();
        const int x = key / SIDE;
        const int z = key % SIDE;
        // A cell is pushed again whenever a cheaper way is found; its older, dearer entries are
        // skipped here.
        if (d > distance[x][z]) {
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            const int nx = x + DX[k];
            const int nz = z + DZ[k];
            if (nx < 0 || nz < 0 || nx >= SIDE || nz >= SIDE || cost[nx][nz] >= UNREACHED) {
                continue;
            }
            const int nd = d + cost[nx][nz];
            if (nd < distance[nx][nz]) {
                distance[nx][nz] = nd;
                parent[nx][nz] = key;
                open.push({nd, nx * SIDE + nz});
            }
        }
    }

    const bool weak = Percent(psd.mStatusHpNow, psd.mStatusHpMax) < LOW_HP_PERCENT;
    std::optional<Cell> goal;
    int goalScore = UNREACHED;
    // Drops targets that are off the grid, out of reach or already tried GOAL_TRIES times. Ties
    // keep the earlier candidate, so treasure beats monsters and monsters beat stairs.
    const auto consider = [&](int x, int z, int bias) {
        if (x < 0 || z < 0 || x >= SIDE || z >= SIDE || distance[x][z] >= UNREACHED) {
            return;
        }
        if (mGoalTries[x][z] >= GOAL_TRIES) {
            return;
        }
        const int score = distance[x][z] + bias;
        // The hero's own cell can't be a goal, as it would give no step to take.
        if (score < goalScore && !(x == pos.mPosX && z == pos.mPosZ)) {
            goalScore = score;
            goal = Cell{x, z};
        }
    };
    for (const Trap* trap : room.TRAP_MANAGER->GetEnableTrapList()) {
        if (trap->IsEnableTrap() && !trap->IsTaked()) {
            const GridPositionData& t = trap->GetGridPosition();
            const bool food =
                (trap->GetTrapId() == TrapId::ID::MEAT &&
                 Percent(psd.mStatusStaminaNow, psd.mStatusStaminaMax) < FOOD_WANTED_PERCENT) ||
                (trap->GetTrapId() == TrapId::ID::CAKE &&
                 Percent(psd.mStatusHpNow, psd.mStatusHpMax) < FOOD_WANTED_PERCENT);
            // Wanted food 10 steps away scores 10 - 8 = 2 and beats other treasure 3 steps away.
            consider(t.mPosX, t.mPosZ, food ? -FOOD_PULL : 0);
        }
    }
    if (!IsCautious(room)) {
        for (const Monster* monster : room.GetMonsterManager()->GetEnableMonsterList()) {
            if (!IsFightable(*monster)) {
                continue;
            }
            const GridPositionData& m = monster->GetGridPosition();
            for (int k = 0; k < 4; ++k) {
                // The goal is a cell beside the monster, because its own cell is blocked in the
                // cost grid. At 4 steps it scores 7, so treasure 6 steps away still wins.
                consider(m.mPosX + DX[k], m.mPosZ + DZ[k], MONSTER_DETOUR);
            }
        }
    }
    // Not hunting, the stairs win over treasure further than a short detour.
    const bool hunting = !IsCautious(room);
    constexpr int STAIRS_PULL = 6;
    // A hunting hero looks at the stairs only when nothing else is left to do; a cautious one
    // weighs them against its goal.
    if (goal == std::nullopt || !hunting) {
        const RoomData& data = room.GetRoomData();
        for (int x = 0; x < SIDE; ++x) {
            for (int z = 0; z < SIDE; ++z) {
                if (data.IsStairsBlock(x, z)) {
                    // The huge negative bias puts the stairs ahead of all else. In the milder
                    // cautious case, stairs 9 steps away score 9 - 6 = 3 and beat treasure 4 steps
                    // away.
                    consider(x, z,
                             weak || room.IsRoomLastFloor() ? -UNREACHED / 2
                                                            : (hunting ? 0 : -STAIRS_PULL));
                }
            }
        }
    }
    return goal;
}

// Checks come in order of urgency: lost, stuck, wandering, fighting, then walking to a goal. The
// path is computed anew each time, so changes on the floor are taken in.
void MazePilot::Explore(RoomManager& room) {
    Player& player = *room.PLAYER;
    const GridPositionData& pos = player.GetGridPosition();
    // Turning on the spot counts as movement, since the direction is compared too.
    if (pos.mPosX == mLastPosX && pos.mPosZ == mLastPosZ && pos.mDirection == mLastDirection) {
        ++mStillDecisions;
    } else {
        mStillDecisions = 0;
    }
    mLastPosX = pos.mPosX;
    mLastPosZ = pos.mPosZ;
    mLastDirection = pos.mDirection;
    if (mFloorSeconds > FLOOR_PATIENCE && !mStallCountedFlg) {
        // Lost on this floor far too long: do what a person would, give up the dive.
        mStallCountedFlg = true;
        // The next Act starts giving up; mLostFlg reports the stall to the caller through
        // TakeLost.
        mGivingUpFlg = true;
        mLostFlg = true;
        ++mStats.mFloorStalls;
        return;
    }
    // The thirteenth decision in a row that finds the hero unmoved starts six random moves, which
    // go before fights and goals.
    if (mStillDecisions > STUCK_DECISIONS && mWanderSteps == 0) {
        mWanderSteps = WANDER_STEPS;
        mStillDecisions = 0;
    }
    // A target that stays after being reached would draw the hero back forever; after GOAL_TRIES
    // arrivals ChooseGoal ignores the cell. The goal is reset so one arrival is counted once.
    if (mLastGoal && mLastGoal->mX == pos.mPosX && mLastGoal->mZ == pos.mPosZ) {
        ++mGoalTries[pos.mPosX][pos.mPosZ];
        mLastGoal.reset();
    }
    if (mWanderSteps > 0) {
        --mWanderSteps;
        Wander(room);
        return;
    }
    // A live monster next to the hero: face it and fight.
    const MonsterManager* monsters = room.GetMonsterManager();
    // Directions are relative to where the hero faces: UP is the cell ahead.
    const int frontX = pos.GetNextPosX(DirectionId::ID::UP, 1);
    const int frontZ = pos.GetNextPosZ(DirectionId::ID::UP, 1);
    const Monster* ahead = monsters->GetMonsterByGridPos(frontX, frontZ);
    if (ahead != nullptr && ahead->IsLiveMonstger()) {
        Attack(room);
        return;
    }
    for (DirectionId::ID side :
         {DirectionId::ID::LEFT, DirectionId::ID::RIGHT, DirectionId::ID::DOWN}) {
        const Monster* m =
            monsters->GetMonsterByGridPos(pos.GetNextPosX(side, 1), pos.GetNextPosZ(side, 1));
        if (m != nullptr && m->IsLiveMonstger()) {
            // One quarter turn per decision. A monster behind is met by two left turns: after the
            // first it stands on the left, after the second ahead.
            if (side == DirectionId::ID::RIGHT) {
                TurnRight();
            } else {
                TurnLeft();
            }
            return;
        }
    }
    Grid cost{};
    Grid distance{};
    Grid parent{};
    Measure(room, cost);
    const std::optional<Cell> goal = ChooseGoal(room, cost, distance, parent);
    if (!goal) {
        Wander(room);
        return;
    }
    mLastGoal = goal;
    Cell step = *goal;
    const int start = pos.mPosX * SIDE + pos.mPosZ;
    // Follows the parents back from the goal to the cell entered first. For a path A, B, C with
    // the hero on A, it starts at C and stops at B, whose parent is the start.
    while (parent[step.mX][step.mZ] >= 0 && parent[step.mX][step.mZ] != start) {
        const int key = parent[step.mX][step.mZ];
        step = Cell{key / SIDE, key % SIDE};
    }
    StepTowards(room, step);
}

void MazePilot::Attack(RoomManager& room) {
    const PlayerSaveData& psd = PlayerSD();
    const bool fresh =
        Percent(psd.mStatusStaminaNow, psd.mStatusStaminaMax) >= CHARGE_STAMINA_PERCENT;
    std::uniform_real_distribution<float> roll(0.0f, 1.0f);
    (void)room;
    // The random draw is made only with enough stamina; then about 35 in 100 blows are charged.
    if (fresh && roll(mRandom) < CHARGE_CHANCE) {
        ChargeAttack();
    } else {
        TapForward();
    }
}

// Expects next to be a neighbour of the hero. A cell to the side gets just a turn now; the step
// follows in a later decision.
void MazePilot::StepTowards(RoomManager& room, Cell next) {
    const GridPositionData& pos = room.PLAYER->GetGridPosition();
    const auto reaches = [&next](const GridPositionData& p, DirectionId::ID way) {
        return p.GetNextPosX(way, 1) == next.mX && p.GetNextPosZ(way, 1) == next.mZ;
    };
    if (reaches(pos, DirectionId::ID::UP)) {
        TapForward();
    } else if (reaches(pos, DirectionId::ID::DOWN)) {
        StepBack();
    } else {
        // The turn is tried on a copy, leaving the hero's real position untouched. If facing left
        // doesn't bring the cell ahead, it must be on the right.
        GridPositionData turned = pos;
        turned.TurnLeft();
        if (reaches(turned, DirectionId::ID::UP)) {
            TurnLeft();
        } else {
            TurnRight();
        }
    }
}

void MazePilot::Wander(RoomManager& room) {
    const GridPositionData& pos = room.PLAYER->GetGridPosition();
    const bool open = room.GetRoomData().IsAbleRideOnBlock(pos.GetNextPosX(DirectionId::ID::UP, 1),
                                                           pos.GetNextPosZ(DirectionId::ID::UP, 1));
    // With a free cell ahead, 0 and 1 step forward, 2 turns left and 3 turns right. When blocked,
    // 0 and 1 turn right as well, so three of four rolls turn that way.
    const uint32_t roll = mRandom() % 4U;
    if (open && roll < 2U) {
        TapForward();
    } else if (roll == 2U) {
        TurnLeft();
    } else {
        TurnRight();
    }
}

}  // namespace autoplay
