/*
 * Turns the player's input into turns, steps and blows, and runs the per-frame update of the room.
 * An attack is split in two: HandleInput or DoPlayerTapAction starts it and stores a delay and a
 * charge flag, then UpdateRoom counts the delay down and ResolveReservedHit looks for the target.
 * A step changes the grid cell at once, then handles stairs and traps, and HandleInput applies
 * poison or wilderness afterwards. HP and stamina live in the save data, and the functions that
 * change stamina or restore HP also refresh the displays, each of which may be absent.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/SceneObject.h"
#include "game/actors/Effect.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/frame/GameConst.h"
#include "game/maze/Marker.h"
#include "game/maze/RoomManager.h"
#include "game/maze/ui/CmdPlayerData.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/DamagePrinter.h"
#include "game/maze/ui/HudPanel.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"

namespace {

// Both the hit search and the range marker ask this, so the range shown to the player ends at the
// same walls as the blow.
bool StopsAttack(BlockId::ID block) {
    return block == BlockId::ID::WALLFULL || block == BlockId::ID::WALLTHROUGH ||
           block == BlockId::ID::WALLEDGE;
}

// World offset to the neighbouring cell: UP is +z and RIGHT is +x. An unlisted direction gives a
// zero offset, so the effect would appear on the hero himself.
engine::Vec3 FacingStep(DirectionId::ID dir) {
    switch (dir) {
        case DirectionId::ID::LEFT:
            return {-GameConst::BLOCK_INTERVAL, 0.0f, 0.0f};
        case DirectionId::ID::RIGHT:
            return {GameConst::BLOCK_INTERVAL, 0.0f, 0.0f};
        case DirectionId::ID::UP:
            return {0.0f, 0.0f, GameConst::BLOCK_INTERVAL};
        case DirectionId::ID::DOWN:
            return {0.0f, 0.0f, -GameConst::BLOCK_INTERVAL};
        default:
            return {};
    }
}

void PlaySe(SoundId::ID id) {
    AudioManager::Instance().PlayOneShotSe(id);
}

}  // namespace

void RoomManager::PlayEffectAt(Effect* effect, engine::Vec3 worldPosition, DirectionId::ID facing,
                               EffectId::ID id) {
    if (effect == nullptr) {
        return;
    }
    effect->GetSceneObject()->SetWorldPosition(worldPosition);
    effect->SetDirection(facing);
    effect->PlayEffect(id);
}

bool RoomManager::IsLargeCmdWindowOpen() const {
    return CMD_WINDOW != nullptr && CMD_WINDOW->IsCmdWindowOpen();
}

bool RoomManager::IsTired() const {
    return PlayerSD().IsTiredness();
}

void RoomManager::UpdateRoom(float deltaTime) {
    const bool pause = IsLargeCmdWindowOpen();
    PLAYER->UpdatePlayer(deltaTime);
    // A delay of 0 means that no blow is reserved. The countdown runs only while the hero has HP,
    // so a blow begun before he fell does not land while his HP is 0.
    if (mPlayersAtkReserveDelayCount > 0.0f && PlayerSD().mStatusHpNow > 0) {
        mPlayersAtkReserveDelayCount -= deltaTime;
        if (mPlayersAtkReserveDelayCount <= 0.0f) {
            mPlayersAtkReserveDelayCount = 0.0f;
            ResolveReservedHit();
        }
    }
    // The hero's blow is resolved before the monsters update, so they act on its outcome in the
    // same frame. Of these updates only the monsters' is told about the pause.
    MONSTER_MANAGER->UpdateMonsters(deltaTime, mRoomData, pause);
    TRAP_MANAGER->UpdateTraps(deltaTime, mRoomData);
    if (DAMAGE_PRINTER != nullptr) {
        DAMAGE_PRINTER->UpdateDamagePrinter(deltaTime);
    }
    if (CMD_PLAYER_DATA != nullptr) {
        CMD_PLAYER_DATA->UpdatePlayerData(deltaTime);
    }
    // Comes last so that the marker is judged by where the hero and the monsters stand after this
    // frame's updates.
    UpdateMarker();
}

// Searches outward from the hero and hits at most one monster, the nearest. UP here means straight
// ahead of the hero, not a fixed map direction.
void RoomManager::ResolveReservedHit() {
    const PlayerStatusData& status = PLAYER->GetData();
    const AttackParamData& attack =
        mPlayersAtkReserveChargeFlg ? *status.mChargeAttackParam : *status.mNormalAttackParam;
    const GridPositionData& pos = PLAYER->GetGridPosition();
    // The blow lands on whatever stands on its line now, not on what stood
    // there when it was started.
    for (int distance = 1; distance <= attack.mDistance; ++distance) {
        const int x = pos.GetNextPosX(DirectionId::ID::UP, distance);
        const int z = pos.GetNextPosZ(DirectionId::ID::UP, distance);
        // The wall test comes before the monster test, so nothing in or behind a wall is hit. With
        // a reach of 3 and a wall at distance 2, only the cell at distance 1 is searched for a
        // monster.
        if (StopsAttack(mRoomData.GetBlock(x, z))) {
            break;
        }
        if (Monster* target = MONSTER_MANAGER->GetMonsterByGridPos(x, z)) {
            AttackPlayer2Monster(target, distance);
            return;
        }
    }
    // A charged blow with a reach of one cell still shows its effect and plays its own sound in
    // the empty cell ahead. Other blows that find no target give just the miss sound.
    if (mPlayersAtkReserveChargeFlg && attack.mDistance == 1) {
        const engine::Vec3 front =
            PLAYER->GetSceneObject()->GetWorldPosition() + FacingStep(pos.mDirection);
        PlayEffectAt(PLAYER->ATTACK_EFFECT, front, pos.mDirection, attack.mEffect);
        PlaySe(attack.mSound);
        return;
    }
    PlaySe(SoundId::ID::SE_MISS);
}

// Counts the free cells ahead, up to the given distance. With distance 4 and a wall at the third
// cell it returns 2; with a wall right in front it returns 0.
int RoomManager::CutRangeAtWall(int distance) const {
    const GridPositionData& pos = PLAYER->GetGridPosition();
    for (int d = 1; d <= distance; ++d) {
        if (StopsAttack(mRoomData.GetBlock(pos.GetNextPosX(DirectionId::ID::UP, d),
                                           pos.GetNextPosZ(DirectionId::ID::UP, d)))) {
            return d - 1;
        }
    }
    return distance;
}

void RoomManager::UpdateMarker() {
    // During an action the marker is left as it was, since the hero is between two states.
    if (MARKER == nullptr || PLAYER->IsActioning()) {
        return;
    }
    // A charged hero gets the attack range, cut at the first wall; otherwise the single cell ahead
    // is marked, and only if he could step there: walkable, no monster in it, and the hero not a
    // grave.
    if (PLAYER->IsCharged()) {
        MARKER->SetAttackRangeEnableFlg(
            !PLAYER->IsGrave(), CutRangeAtWall(PLAYER->GetData().mChargeAttackParam->mDistance));
        return;
    }
    const GridPositionData& pos = PLAYER->GetGridPosition();
    const int x = pos.GetNextPosX(DirectionId::ID::UP, 1);
    const int z = pos.GetNextPosZ(DirectionId::ID::UP, 1);
    MARKER->SetRedconeEnableFlg(mRoomData.IsAbleRideOnBlock(x, z) &&
                                MONSTER_MANAGER->GetMonsterByGridPos(x, z) == nullptr &&
                                !PLAYER->IsGrave());
}

void RoomManager::InputKey(DirectionId::ID dir) {
    if (PLAYER->IsAbleControl()) {
        // With a command window open, the input is spent on closing it and the hero does not move.
        if (IsLargeCmdWindowOpen()) {
            PlaySe(SoundId::ID::SE_BUTTON);
            CMD_WINDOW->CloseAllCmdWindow(false);
        } else {
            HandleInput(dir);
        }
    }
    // Must follow HandleInput, which reads the charge to choose the charged attack. It also runs
    // when the hero cannot be controlled, so any input ends a charge.
    CancelCharge();
}

void RoomManager::CancelCharge() {
    // IsCharged has to be asked before ChargeStop, while the charge can still be seen; otherwise
    // the range marker would stay on.
    if (PLAYER->IsCharged() && MARKER != nullptr) {
        MARKER->SetAttackRangeEnableFlg(false, 0);
    }
    PLAYER->ChargeStop();
}

void RoomManager::HandleInput(DirectionId::ID dir) {
    const bool reverse = Global::Instance().GetSystemSD().mInputReverseFlg;
    const GridPositionData& pos = PLAYER->GetGridPosition();
    // Copied because `pos` is a reference that a step overwrites, and the wilderness check needs
    // the cell he left.
    const int prevX = pos.mPosX;
    const int prevZ = pos.mPosZ;
    const bool alive = PlayerSD().mStatusHpNow > 0;
    bool acted = false;
    switch (dir) {
        case DirectionId::ID::LEFT:
        case DirectionId::ID::RIGHT: {
            const bool leftInput = dir == DirectionId::ID::LEFT;
            // The reverse setting flips the side: LEFT with reverse on gives true != true, which
            // is false, so he turns as for RIGHT. Turning is not barred at HP 0 and brings no
            // ground effects.
            PLAYER->DoTurn(leftInput != reverse, IsTired());
            PlaySe(SoundId::ID::SE_PLAYER_TURN);
            UpdateWallsVisible();
            ShowTutorial(leftInput ? HudPanel::TUTORIAL_ITEM::SWIPE_LEFT
                                   : HudPanel::TUTORIAL_ITEM::SWIPE_RIGHT);
            return;
        }
        case DirectionId::ID::UP:
            if (!alive) {
                return;
            }
            // A charged attack is made whether or not a monster stands ahead, unlike a plain tap,
            // which attacks only a live one.
            if (PLAYER->IsCharged()) {
                const PlayerStatusData& status = PLAYER->GetData();
                mPlayersAtkReserveDelayCount =
                    PLAYER->DoAttack(true, IsTired(), status.mChargeAttackParam->mMagicMotionFlg);
                mPlayersAtkReserveChargeFlg = true;
                // A charged blow costs twice the weapon level, so level 5 costs 10. The product is
                // formed in 64 bits so that a huge level cannot overflow.
                UsePlayersStamina(int64_t{status.mWeaponLevel} * 2);
                ShowTutorial(HudPanel::TUTORIAL_ITEM::CHARGE);
                acted = true;
            } else {
                acted = DoPlayerTapAction(false);
                ShowTutorial(HudPanel::TUTORIAL_ITEM::TAP);
            }
            break;
        case DirectionId::ID::DOWN:
            if (!alive) {
                return;
            }
            acted = DoPlayerTapAction(true);
            break;
        default:
            return;
    }
    // HP is read again because `alive` was taken before the action, which may have changed it.
    if (acted && PlayerSD().mStatusHpNow > 0) {
        ApplyGroundEffects(prevX, prevZ);
    }
}

void RoomManager::ShowTutorial(TutorialItemKind::TUTORIAL_ITEM item) {
    if (HUD_PANEL != nullptr) {
        HUD_PANEL->UpdateTutorialInfo(item);
    }
}

int RoomManager::PoisonDamage() const {
    const PlayerStatusData& status = PLAYER->GetData();
    // Widened: the added level and the armour level come from the save file.
    const int64_t depth =
        int64_t{mDungeonParam->mBaseLevel} + PlayerSD().mDungeonAddLevel + mFloorNum;
    // Deeper floors hurt more, while armour and ring guard reduce it. With depth 7, armour level 5
    // and guard 2 the damage is 14 - 2 - 5 - 2 = 5. The result never falls below 1, however strong
    // the protection.
    const int64_t damage = 2 * depth - 2 - status.mArmorLevel - status.mRingData.mPoisonGuard;
    return static_cast<int>(std::clamp<int64_t>(damage, 1, std::numeric_limits<int32_t>::max()));
}

// Poison depends on the cell the hero stands on now, wilderness on the one he acted from. After an
// attack the two are the same cell, so fighting on either ground costs him as well.
void RoomManager::ApplyGroundEffects(int prevX, int prevZ) {
    const GridPositionData& pos = PLAYER->GetGridPosition();
    if (mRoomData.GetBlock(pos.mPosX, pos.mPosZ) == BlockId::ID::POISON && !mAntidoteFlg) {
        AddPlayerDamage(ElementalId::ID::DARK, PoisonDamage(), {"ＰＯＩＳＯＮ", "どく"});
        PlayEffectAt(PLAYER->DAMAGE_EFFECT, PLAYER->GetSceneObject()->GetWorldPosition(),
                     pos.mDirection, EffectId::ID::POISON);
        PlaySe(SoundId::ID::SE_POISON);
    }
    if (mRoomData.GetBlock(prevX, prevZ) == BlockId::ID::WILDERNESS) {
        const PlayerStatusData& status = PLAYER->GetData();
        // Armour level 6 with guard 4 costs 2 stamina; a guard of 6 or more still costs 1. The
        // slow step follows even if there was no stamina left to take.
        UsePlayersStamina(
            std::max<int64_t>(int64_t{status.mArmorLevel} - status.mRingData.mWildernessGuard, 1));
        PlaySe(SoundId::ID::SE_HUNGRY);
        PLAYER->DoStepSlowDown();
    }
}

// Begins the charge that HandleInput later looks for on an UP input. Without stamina no charge
// starts, so the input stays a plain tap.
void RoomManager::InputPreTap() {
    if (!IsLargeCmdWindowOpen() && PlayerSD().mStatusStaminaNow > 0) {
        PLAYER->ChargeStart();
    }
}

// Steps or attacks, depending on what stands in the next cell. Returns true only if one of them
// happened, which is what lets HandleInput apply the ground effects.
bool RoomManager::DoPlayerTapAction(bool reverse) {
    GridPositionData& pos = PLAYER->GetGridPosition();
    const DirectionId::ID way = reverse ? DirectionId::ID::DOWN : DirectionId::ID::UP;
    const int x = pos.GetNextPosX(way, 1);
    const int z = pos.GetNextPosZ(way, 1);
    if (!mRoomData.IsAbleRideOnBlock(x, z)) {
        return false;
    }
    if (const Monster* monster = MONSTER_MANAGER->GetMonsterByGridPos(x, z)) {
        // A monster's cell can never be entered. Backing into one does nothing, and one that is no
        // longer alive blocks the way without being attacked.
        if (reverse || !monster->IsLiveMonstger()) {
            return false;
        }
        const PlayerStatusData& status = PLAYER->GetData();
        // Only reserves the blow; UpdateRoom resolves it when the delay runs out. The stamina is
        // spent now, hit or miss.
        mPlayersAtkReserveDelayCount =
            PLAYER->DoAttack(true, IsTired(), status.mNormalAttackParam->mMagicMotionFlg);
        mPlayersAtkReserveChargeFlg = false;
        UsePlayersStamina(status.mWeaponLevel);
        return true;
    }
    if (!PLAYER->IsAbleStep()) {
        return false;
    }
    // `pos` refers to the player's own grid position, so he counts as standing in the new cell
    // before the step motion and the checks below run.
    pos.mPosX = x;
    pos.mPosZ = z;
    if (reverse) {
        PLAYER->DoStepBack1(IsTired());
    } else {
        PLAYER->DoStepFront1(IsTired());
    }
    PlaySe(SoundId::ID::SE_STEP);
    UpdateWallsVisible();
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->CmdInfoPrintCountDown();
    }
    PLAYER->SetGridPos(pos.mPosX, pos.mPosY, pos.mPosZ);

    // Kept for the end of the function, where the stairs question opened here must not be closed
    // again.
    const bool stairs = mRoomData.IsStairsBlock(x, z);
    if (stairs) {
        ArriveAtStairs();
    }
    if (Trap* trap = TRAP_MANAGER->GetTrapByGridPos(x, z)) {
        const CmdSimpleConfirm::TYPE question = TakeQuestionOf(trap->GetTrapId());
        // Things that need the player's consent stay on the floor until he answers. Returning here
        // also keeps the new question from being closed below; other traps take effect at once.
        if (question != CmdSimpleConfirm::TYPE::ZERO) {
            if (CMD_WINDOW != nullptr) {
                CMD_WINDOW->OpenSimpleConfirm(question);
            }
            return true;
        }
        TakePlayersTrap(trap);
    }
    // Walking away dismisses a pending take or stairs question.
    if (!stairs && CMD_WINDOW != nullptr &&
        CMD_WINDOW->GetSimpleConfirmType() != CmdSimpleConfirm::TYPE::AD_RECOVERY_STAMINA) {
        // The stamina recovery question is exempt and stays open while he walks.
        CMD_WINDOW->CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_SIMPLE_CONFIRM);
    }
    return true;
}

// ZERO means that no question is needed and the trap is taken on contact.
SimpleConfirmKind::TYPE RoomManager::TakeQuestionOf(TrapId::ID id) {
    switch (id) {
        case TrapId::ID::WEAPON:
            return CmdSimpleConfirm::TYPE::TAKE_WEAPON;
        case TrapId::ID::ARMOR:
            return CmdSimpleConfirm::TYPE::TAKE_ARMOR;
        case TrapId::ID::RING:
            return CmdSimpleConfirm::TYPE::TAKE_RING;
        case TrapId::ID::ITEM:
            return CmdSimpleConfirm::TYPE::TAKE_ITEM;
        default:
            return CmdSimpleConfirm::TYPE::ZERO;
    }
}

// On the last floor the stairs end the run with the clear menu instead of asking, and the command
// window and floor info are removed.
void RoomManager::ArriveAtStairs() {
    if (!mRoomLastFloorFlg) {
        if (CMD_WINDOW != nullptr) {
            CMD_WINDOW->OpenSimpleConfirm(CmdSimpleConfirm::TYPE::STAIRS);
        }
        return;
    }
    if (POPUP_WINDOW != nullptr) {
        POPUP_WINDOW->OpenDeathMenu(PopupDeathMenu::TYPE::CLEAR);
    }
    HideCmdWindow();
    if (HUD_PANEL != nullptr) {
        HUD_PANEL->EraseFloorInfo();
    }
}

void RoomManager::HideCmdWindow() {
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->GetSceneObject()->SetActive(false);
    }
}

// Takes what there is: with 3 left and a cost of 10 the stamina drops to 0 and the result is still
// true. False means it was already empty and nothing changed.
bool RoomManager::UsePlayersStamina(int64_t value) {
    PlayerSaveData& save = PlayerSD();
    if (save.mStatusStaminaNow <= 0) {
        return false;
    }
    const int before = save.mStatusStaminaNow;
    save.mStatusStaminaNow = static_cast<int>(
        std::clamp<int64_t>(before - value, 0, std::numeric_limits<int32_t>::max()));
    // Reached only when stamina has just run out, because an empty bar returns at the top. The
    // message therefore appears once, not on every later action.
    if (save.mStatusStaminaNow <= 0) {
        save.mStatusStaminaNow = 0;
        PlaySe(SoundId::ID::SE_HUNGRY);
        if (CMD_WINDOW != nullptr) {
            CMD_WINDOW->OpenMessageByType(CmdMessage::TYPE::STAMINA_ZERO);
        }
    }
    if (CMD_PLAYER_DATA != nullptr) {
        CMD_PLAYER_DATA->SetStaminaNow(before, save.mStatusStaminaNow);
    }
    if (DAMAGE_PRINTER != nullptr) {
        DAMAGE_PRINTER->PrintPlayerStaminaBar(PLAYER, save.mStatusStaminaMax, before,
                                              save.mStatusStaminaNow);
    }
    return true;
}

void RoomManager::RecoveryPlayerHp(int value, bool print) {
    if (value <= 0) {
        return;
    }
    // A hero lying as a grave is raised before the HP is added, so any positive recovery also
    // revives him.
    if (PLAYER->IsGrave()) {
        PLAYER->SetGravePose(false);
        PLAYER->DoPonin(true);
    }
    PlayerSaveData& save = PlayerSD();
    const int before = save.mStatusHpNow;
    const int after = save.AddHp(value);
    if (CMD_PLAYER_DATA != nullptr) {
        CMD_PLAYER_DATA->SetHpNow(after, after);
    }
    // `print` governs only the number and bar over the hero; the data panel is updated either way.
    if (print && DAMAGE_PRINTER != nullptr) {
        DAMAGE_PRINTER->PrintDamage(PLAYER, DamagePrinter::DAMAGE_TYPE::RECOVERY_HP,
                                    ElementalId::ID::NORMAL, value, true);
        DAMAGE_PRINTER->PrintPlayerLifeBar(PLAYER, save.mStatusHpMax, before, after);
    }
}

void RoomManager::RecoveryPlayerStamina(int value, bool print) {
    if (value <= 0) {
        return;
    }
    PlayerSaveData& save = PlayerSD();
    const int before = save.mStatusStaminaNow;
    const int after = save.AddStamina(value);
    if (CMD_PLAYER_DATA != nullptr) {
        CMD_PLAYER_DATA->SetStaminaNow(after, after);
    }
    if (print && DAMAGE_PRINTER != nullptr) {
        DAMAGE_PRINTER->PrintDamage(PLAYER, DamagePrinter::DAMAGE_TYPE::RECOVERY_ST,
                                    ElementalId::ID::NORMAL, value, true);
        DAMAGE_PRINTER->PrintPlayerStaminaBar(PLAYER, save.mStatusStaminaMax, before, after);
    }
}

// Ring bonuses for changing floors, given without printing. A ring without the bonus passes 0,
// which both functions ignore.
void RoomManager::FloorMoveProcess() {
    const RingStatusData& ring = PLAYER->GetData().mRingData;
    RecoveryPlayerHp(ring.mLifeRecoveryByFloorMove, false);
    RecoveryPlayerStamina(ring.mStaminaRecoveryByFloorMove, false);
}
