/*
 * Settles hits between the hero and the monsters, and what the hero gains from kills, treasure and
 * items. A hero's hit runs from AttackPlayer2Monster through CalcPlayerHitDamage to KillMonster,
 * whose drop lies on the monster's cell until TakePlayersTrap turns it into money, recovery or
 * equipment. A monster's hit runs from AttackEnemy2Player to AddPlayerDamage, which calls Die at 0
 * HP. The steps share PlayerSaveData, so order matters: kill count and drop ratio change before
 * the drop is rolled, and HP before Die saves. Window, panel and printer pointers may be null, but
 * PLAYER, MONSTER_MANAGER and TRAP_MANAGER must be set.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/SceneObject.h"
#include "game/actors/Effect.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/data/RingParamMaster.h"
#include "game/frame/RandomManager.h"
#include "game/ids/ArmorId.h"
#include "game/ids/EquipPartId.h"
#include "game/ids/RingId.h"
#include "game/ids/WeaponId.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/maze/ui/CmdPlayerData.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/DamagePrinter.h"
#include "game/maze/ui/HudPanel.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/rules/GameCalcUtil.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"

namespace {

// Applies to hits from the side as well as from behind, and in both directions: hero on monster
// and monster on hero.
constexpr float kBehindFactor = 1.5f;
// The charge factor falls with distance: 2.6 at a distanceDiff of 0, 2.2 at 1, 1.8 at 2.
constexpr float kChargeBaseFactor = 2.6f;
constexpr float kChargeFactorPerCell = 0.4f;
constexpr float kDiceBaseFactor = 0.25f;
constexpr float kDiceFactorPerPip = 0.3f;
constexpr int kDicePipNum = 6;
constexpr int kBossDropRatio = 100;
constexpr int kMaxDropRatio = 100;
constexpr float kKingsPresentChance = 0.3f;
constexpr int kMaxEigenvalue = 999999999;

// Adding 0.5 before the cast rounds halves up for values of zero or more: 7 * 1.5 = 10.5 becomes
// 11, where the bare cast would give 10.
int MultiplyRounded(int value, float factor) {
    return static_cast<int>(static_cast<float>(value) * factor + 0.5f);
}

// Compares the two directions only; where the two stand plays no part.
bool FaceEachOther(DirectionId::ID a, DirectionId::ID b) {
    return a == DirectionId::GetAroundDir(b);
}

// Which side of the hero a cell lies on, by the hero's facing.
HitSource::SIDE SideOf(const GridPositionData& hero, const GridPositionData& from) {
    const int dx = from.mPosX - hero.mPosX;
    const int dz = from.mPosZ - hero.mPosZ;
    struct Side {
        DirectionId::ID mDir;
        HitSource::SIDE mSide;
    };
    // The order settles ties, because a later side must beat the best so far: a cell exactly
    // diagonal between front and right counts as FRONT, one between left and behind as LEFT.
    constexpr Side SIDES[] = {{DirectionId::ID::UP, HitSource::SIDE::FRONT},
                              {DirectionId::ID::LEFT, HitSource::SIDE::LEFT},
                              {DirectionId::ID::RIGHT, HitSource::SIDE::RIGHT},
                              {DirectionId::ID::DOWN, HitSource::SIDE::BEHIND}};
    // Also the answer when both positions are the same cell, since each dot product is then 0.
    HitSource::SIDE best = HitSource::SIDE::FRONT;
    int bestDot = 0;
    for (const Side& s : SIDES) {
        // The dot product of a one-cell step towards this side and the offset to the other cell.
        // With a front step of (0,1) and a right step of (1,0), the offset (1,2) scores 2 for
        // front and 1 for right, so front wins.
        const int dot = (hero.GetNextPosX(s.mDir, 1) - hero.mPosX) * dx +
                        (hero.GetNextPosZ(s.mDir, 1) - hero.mPosZ) * dz;
        if (dot > bestDot) {
            bestDot = dot;
            best = s.mSide;
        }
    }
    return best;
}

void PlaySe(SoundId::ID id) {
    AudioManager::Instance().PlayOneShotSe(id);
}

// Recovery items: percent of the maxima restored, and whether the stamina
// part is printed (only for items that restore stamina alone).
struct RecoveryItem {
    ItemId::ID mId;
    int mHpPercent;
    int mStaminaPercent;
};
// The array size must equal the number of rows: with a larger size the missing rows would be
// zero-filled and could match an item whose id is 0.
constexpr std::array<RecoveryItem, 7> kRecoveryItems = {{
    {ItemId::ID::HERB, 50, 0},
    {ItemId::ID::LUNCH_BOX, 0, 50},
    {ItemId::ID::ENERGY_DRINK, 30, 30},
    {ItemId::ID::HP_POTION, 100, 0},
    {ItemId::ID::ST_POTION, 0, 100},
    {ItemId::ID::POTION, 50, 50},
    {ItemId::ID::ELIXIR, 100, 100},
}};

// Equipment drop by the roll v: weapon up to 0.35, armour to 0.7, item to 0.75, else a ring.
constexpr float kDropWeaponLimit = 0.35f;
// These limits are cumulative and must stay in rising order. For an even roll from 0 to 1 the
// shares are 0.35 weapon, 0.35 armour, 0.05 item and 0.25 ring.
constexpr float kDropArmorLimit = 0.7f;
constexpr float kDropItemLimit = 0.75f;
constexpr float kCoinsChance = 0.2f;
constexpr float kMimicWeaponChance = 0.5f;

}  // namespace

// Returns false, with no sound or effect, when there is no live target. The charge flag must still
// be set during a charged hit, because it picks the attack record here and the charge factor in
// CalcPlayerHitDamage.
bool RoomManager::AttackPlayer2Monster(Monster* target, int distanceDiff) {
    if (target == nullptr || !target->IsLiveMonstger()) {
        return false;
    }
    const PlayerStatusData& status = PLAYER->GetData();
    const AttackParamData& attack =
        mPlayersAtkReserveChargeFlg ? *status.mChargeAttackParam : *status.mNormalAttackParam;
    PlaySe(attack.mSound);
    PlayEffectAt(PLAYER->ATTACK_EFFECT, target->GetSceneObject()->GetWorldPosition(),
                 PLAYER->GetDirection(), attack.mEffect);

    const int damage = CalcPlayerHitDamage(*target, attack, distanceDiff);
    // Copied before AddDamage changes it, so that the life bar can run from the old value to the
    // new one.
    const int hpBefore = target->GetData().mHpNow;
    // A true result is what starts the kill. The target is still read below for the printer, the
    // reaction and the info window, so KillMonster must leave the object alive.
    if (target->AddDamage(damage)) {
        KillMonster(*target);
    }
    if (DAMAGE_PRINTER != nullptr) {
        DAMAGE_PRINTER->PrintDamage(target, DamagePrinter::DAMAGE_TYPE::NORMAL, attack.mElemental,
                                    damage, false);
        DAMAGE_PRINTER->PrintMonsterLifeBar(target, target->GetData().mHpMax, hpBefore,
                                            target->GetData().mHpNow);
    }
    MONSTER_MANAGER->DoMonstersReaction(target);
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->OpenCmdInfo(target);
    }
    return true;
}

int RoomManager::CalcPlayerHitDamage(const Monster& target, const AttackParamData& attack,
                                     int distanceDiff) const {
    const PlayerStatusData& status = PLAYER->GetData();
    const MonsterStatusData& monster = target.GetData();
    const bool magic = attack.mMagicFlg;
    const int power = magic ? status.mMagicPowerTotalValueAndAmplifier
                            : status.mPhysicalPowerTotalValueAndAmplifier;
    const int guard = magic ? monster.mMagic : monster.mPhysical;
    int damage = GameCalcUtil::CalcDamageValue(power, attack.mElemental, guard,
                                               monster.mParam->mElementalId);

    const auto element = static_cast<size_t>(attack.mElemental);
    // An element outside the bonus table gets no bonus. The bonus goes in before the factors
    // below, so they scale it too.
    if (element < status.mRingData.mElementalBonus.size()) {
        damage += status.mRingData.mElementalBonus[element];
    }
    const WeaponTypeId::ID weaponType = status.mWeaponParam->mWeaponType;
    // The roll replaces steady damage with a spread: 20 becomes 5 at 0 pips (factor 0.25) and 35
    // at 5 pips (factor 1.75).
    if (weaponType == WeaponTypeId::ID::DICE) {
        const int pips = RandomManager::Instance().GetIntRand(0, kDicePipNum);
        damage =
            MultiplyRounded(damage, kDiceBaseFactor + kDiceFactorPerPip * static_cast<float>(pips));
    }
    if (mPlayersAtkReserveChargeFlg) {
        damage = MultiplyRounded(
            damage, kChargeBaseFactor - kChargeFactorPerCell * static_cast<float>(distanceDiff));
    }
    if (!FaceEachOther(PLAYER->GetDirection(), target.GetDirection())) {
        damage = MultiplyRounded(damage, kBehindFactor);
    }
    // Flying monsters take half from physical attacks, except those made with a bow or dice; magic
    // is not reduced.
    if (monster.mParam->mFlyFlg && !magic && weaponType != WeaponTypeId::ID::BOW &&
        weaponType != WeaponTypeId::ID::DICE) {
        damage /= 2;
    }
    if (IsTired()) {
        damage /= 2;
    }
    // Halving can bring 1 down to 0, and the charge factor drops below zero from a distanceDiff of
    // 7, so this keeps each hit worth at least 1.
    return std::max(damage, 1);
}

void RoomManager::KillMonster(Monster& target) {
    PlayerSaveData& save = PlayerSD();
    // Must come before the drop, because a MIMIC's drop is seeded with this count.
    save.mDungeonKill += 1;
    RecoveryPlayerHp(PLAYER->GetData().mRingData.mLifeRecoveryByKill, true);
    if (target.IsBoss()) {
        EraseAllWalls();
        AudioManager::Instance().StopBgm();
        PlaySe(SoundId::ID::JINGLE_KILL_BOSS);
        // Set to the top value just before the drop is rolled, so the boss's roll favours
        // equipment whatever the ratio was.
        save.mDropRatioBunshi = kBossDropRatio;
    } else {
        // Each ordinary kill raises the ratio by the ring's value, up to 100: 95 plus 10 stays at
        // 100.
        save.mDropRatioBunshi = std::min(
            save.mDropRatioBunshi + PLAYER->GetData().mRingData.mDropRatioAddValue, kMaxDropRatio);
    }
    DropMonstersMement(&target);
    // Shown only after the drop, which may have put the ratio back to 0.
    if (CMD_PLAYER_DATA != nullptr) {
        CMD_PLAYER_DATA->SetDropRatio(save.mDropRatioBunshi);
    }
}

// Rolls first for equipment against the saved drop ratio; only when that fails does the monster
// leave its own kind of food, mimic gear or coins.
void RoomManager::DropMonstersMement(Monster* mns) {
    if (mns == nullptr) {
        return;
    }
    PlayerSaveData& save = PlayerSD();
    RandomManager& random = RandomManager::Instance();
    const MonsterStatusData& monster = mns->GetData();
    const int level = monster.mLevel;
    const GridPositionData& cell = mns->GetGridPosition();
    const auto put = [&](TrapId::ID id, int trapLevel, int option) {
        TRAP_MANAGER->PutTrap(id, trapLevel, option, cell.mPosX, cell.mPosZ, DirectionId::ID::ZERO);
    };

    // The comparison is strict, so a ratio of 30 passes on rolls 0 to 29 and a ratio of 0 does not
    // pass on a roll of 0.
    if (random.GetIntRand(0, 100) < save.mDropRatioBunshi) {
        const float v = random.GetRand();
        if (v <= kDropWeaponLimit) {
            put(TrapId::ID::WEAPON, level, static_cast<int>(monster.mParam->mDropWeapon));
        } else if (v <= kDropArmorLimit) {
            put(TrapId::ID::ARMOR, level, static_cast<int>(monster.mParam->mDropArmor));
        } else if (v <= kDropItemLimit) {
            put(TrapId::ID::ITEM, 1, static_cast<int>(ItemId::GetRandomItem()));
        } else {
            const RingId::ID ring = RingId::GetRandomRing();
            // A ring never lies above its own maximum level: a level 12 monster drops a ring with
            // maximum 5 at level 5.
            put(TrapId::ID::RING, std::min(RingParamMaster::GetParam(ring).mMaxLevel, level),
                static_cast<int>(ring));
        }
        // Equipment uses up the ratio, so later kills have to build it again from 0.
        save.mDropRatioBunshi = 0;
        return;
    }
    switch (monster.mParam->mMonsterId) {
        case MonsterId::ID::ROADRUNNER:
            // TakePlayersTrap restores ten times the trap level, so a level 3 monster leaves meat
            // of level 6, worth 60 stamina; the cake below works the same way for HP.
            put(TrapId::ID::MEAT, 2 * level, 1);
            break;
        case MonsterId::ID::PUDDINGSLIME:
            put(TrapId::ID::CAKE, 2 * level, 1);
            break;
        case MonsterId::ID::MIMIC: {
            // One seed from the dive and the kill count serves both the weapon-or-armour choice
            // and the piece itself, so the same kill number in the same dive repeats the result.
            const int seed = save.mDungeonSeed + save.mDungeonKill;
            if (random.GetRandBySeed(seed) < kMimicWeaponChance) {
                put(TrapId::ID::WEAPON, level,
                    static_cast<int>(WeaponId::GetRandomWeaponBySeed(seed)));
            } else {
                put(TrapId::ID::ARMOR, level,
                    static_cast<int>(ArmorId::GetRandomArmorBySeed(seed)));
            }
            break;
        }
        default:
            // Only COINS carry the monster's level, which adds to their value on pickup; a COIN's
            // level is not read there.
            if (random.GetRand() <= kCoinsChance) {
                put(TrapId::ID::COINS, level, 1);
            } else {
                put(TrapId::ID::COIN, 1, 1);
            }
            break;
    }
}

void RoomManager::AttackEnemy2Player(Monster* attacker, const AttackParamData* attackParam) {
    // A hero already at 0 HP takes no more hits, so several attackers in one turn cannot run Die
    // again through here.
    if (attacker == nullptr || PlayerSD().mStatusHpNow <= 0) {
        return;
    }
    attacker->DoHop(true);
    const MonsterStatusData& monster = attacker->GetData();
    const AttackParamData& attack =
        attackParam != nullptr ? *attackParam : *monster.mNormalAttackParam;
    PlayEffectAt(PLAYER->DAMAGE_EFFECT, PLAYER->GetSceneObject()->GetWorldPosition(),
                 attacker->GetDirection(), attack.mEffect);
    PlaySe(attack.mSound);

    const PlayerStatusData& status = PLAYER->GetData();
    const bool magic = attack.mMagicFlg;
    const int power = magic ? monster.mMagic : monster.mPhysical;
    const int guard = magic ? status.mMagicGuardTotalValueAndAmplifier
                            : status.mPhysicalGuardTotalValueAndAmplifier;
    int damage = GameCalcUtil::CalcDamageValue(power, attack.mElemental, guard,
                                               status.mArmorParam->mElemental);
    if (!FaceEachOther(PLAYER->GetDirection(), attacker->GetDirection())) {
        damage = MultiplyRounded(damage, kBehindFactor);
    }
    // Tiredness doubles what the hero takes, though it halves what the hero deals: 10 from the
    // side becomes 15, then 30.
    if (IsTired()) {
        damage *= 2;
    }
    HitSource source;
    source.mNameEng = monster.mParam->mNameEng;
    source.mNameJpn = monster.mParam->mNameJpn;
    // Worked out from positions, while the damage factor above compares facings, so the named side
    // and the factor can differ.
    source.mSide = SideOf(PLAYER->GetGridPosition(), attacker->GetGridPosition());
    AddPlayerDamage(attack.mElemental, damage, source);
}

// Takes damage already worked out and applies it without further reduction. The default source
// serves callers that have no attacker to name.
void RoomManager::AddPlayerDamage(ElementalId::ID elemental, int value, HitSource source) {
    PlayerSaveData& save = PlayerSD();
    const int before = save.mStatusHpNow;
    source.mDamage = value;
    // Stored before HP changes, because Die hands it to the death menu.
    mLastHit = source;
    if (HUD_PANEL != nullptr) {
        HUD_PANEL->ShowHit(source);
    }
    save.mStatusHpNow -= value;
    if (save.mStatusHpNow <= 0) {
        // Brought up to 0 before Die, which saves the player data; otherwise a negative HP would
        // be saved.
        save.mStatusHpNow = 0;
        Die();
    } else if (!PLAYER->IsCharging()) {
        PLAYER->DoPonin(false);
    }
    if (CMD_PLAYER_DATA != nullptr) {
        CMD_PLAYER_DATA->SetHpNow(before, save.mStatusHpNow);
    }
    if (DAMAGE_PRINTER != nullptr) {
        DAMAGE_PRINTER->PrintPlayerLifeBar(PLAYER, save.mStatusHpMax, before, save.mStatusHpNow);
        DAMAGE_PRINTER->PrintDamage(PLAYER, DamagePrinter::DAMAGE_TYPE::NORMAL, elemental, value,
                                    false);
    }
}

void RoomManager::Die() {
    Global& global = Global::Instance();
    PlayerSaveData& save = global.GetPlayerSD();
    PLAYER->SetGravePose(true);
    PLAYER->DoPonin(true);
    // Writes the player data as it stands now; the ShareData fields below are set after this call.
    global.SavePlayerSD();
    ShareData& share = global.GetShareData();
    share.mContinueDungeon = mDungeonParam->mDungeonId;
    share.mContinueDunbeonAddLevel = save.mDungeonAddLevel;
    // Until the tutorial is cleared the king always sends a present.
    if (!save.CheckClearDungeonFlg(DungeonId::ID::TUTORIAL) ||
        RandomManager::Instance().GetRand() <= kKingsPresentChance) {
        // Left unchanged when neither condition holds. The chance is rolled only once the tutorial
        // is cleared, because the first test short-circuits it.
        share.mKingsPresentLevel = FloorLevel();
    }
    AudioManager::Instance().StopBgm();
    PlaySe(SoundId::ID::SE_PLAYER_DEATH);
    HideCmdWindow();
    if (POPUP_WINDOW != nullptr) {
        if (POPUP_WINDOW->POPUP_DEATH_MENU != nullptr) {
            // The blow is handed over before the menu opens, so it is in place when OpenDeathMenu
            // runs.
            POPUP_WINDOW->POPUP_DEATH_MENU->SetLastBlow(mLastHit);
        }
        POPUP_WINDOW->OpenDeathMenu(PopupDeathMenu::TYPE::DEATH);
    }
    if (HUD_PANEL != nullptr) {
        HUD_PANEL->EraseFloorInfo();
    }
}

const Trap* RoomManager::GetPlayersTrap() const {
    const GridPositionData& pos = PLAYER->GetGridPosition();
    return TRAP_MANAGER->GetTrapByGridPos(pos.mPosX, pos.mPosZ);
}

void RoomManager::TakePlayersTrap() {
    // The cast lets the const lookup serve both callers; a null result is caught by the overload.
    TakePlayersTrap(const_cast<Trap*>(GetPlayersTrap()));
}

void RoomManager::TakePlayersTrap(Trap* trap) {
    // Keeps a trap that is already taken from paying out twice.
    if (trap == nullptr || trap->IsTaked()) {
        return;
    }
    const RingStatusData& ring = PLAYER->GetData().mRingData;
    const int level = trap->GetTrapLevel();
    switch (trap->GetTrapId()) {
        case TrapId::ID::COIN:
            PlaySe(SoundId::ID::SE_COIN);
            PresentMoney(ring.mCoinGoldValue);
            break;
        case TrapId::ID::COINS:
            PlaySe(SoundId::ID::SE_COIN);
            // The ring's coin value counts once for the whole pile, not per level: level 8 with a
            // value of 1 pays 9.
            PresentMoney(level + ring.mCoinGoldValue);
            break;
        case TrapId::ID::MEAT:
            PlaySe(SoundId::ID::SE_EAT);
            RecoveryPlayerStamina(level * 10, true);
            break;
        case TrapId::ID::CAKE:
            PlaySe(SoundId::ID::SE_EAT);
            RecoveryPlayerHp(level * 10, true);
            break;
        case TrapId::ID::WEAPON:
        case TrapId::ID::ARMOR:
        case TrapId::ID::RING:
        case TrapId::ID::ITEM:
            TakeEquipment(*trap);
            break;
        default:
            break;
    }
    // Runs for trap kinds with no reward above too, and comes last because the steps before it
    // still read the trap.
    trap->DoGetTrapAction();
}

void RoomManager::TakeEquipment(Trap& trap) {
    PlayerSaveData& save = PlayerSD();
    ShareData& share = Global::Instance().GetShareData();
    const int level = trap.GetTrapLevel();
    // The eigenvalue is fixed by the dive, the floor and the cell, so a
    // reloaded floor yields the same piece.
    const auto eigenvalue = [&]() {
        // Floor 0 gives an eigenvalue of 0 whatever the dive's seed. Both returns must have the
        // same type, since the lambda deduces just one.
        if (mFloorNum == 0) {
            return 0;
        }
        return RandomManager::Instance().GetIntRandBySeed(
            0, kMaxEigenvalue, mFloorNum + save.mDungeonSeed + trap.CalcPositionSeedValue());
    };
    switch (trap.GetTrapId()) {
        case TrapId::ID::WEAPON:
            // The index of the new piece is stored before the list opens, so the list can already
            // find it in ShareData.
            share.mTakeNewEquipIndex =
                save.AddCarryWeapon(trap.GetTrapWeaponId(), level, eigenvalue());
            OpenEquipList(EquipPartId::ID::WEAPON);
            save.UpdateMaxTakeEquipLevel(level);
            break;
        case TrapId::ID::ARMOR:
            share.mTakeNewEquipIndex =
                save.AddCarryArmor(trap.GetTrapArmorId(), level, eigenvalue());
            OpenEquipList(EquipPartId::ID::ARMOR);
            save.UpdateMaxTakeEquipLevel(level);
            break;
        case TrapId::ID::RING:
            // Rings get no eigenvalue and, like items, do not raise the highest equipment level
            // taken.
            share.mTakeNewEquipIndex = save.AddCarryRing(trap.GetTrapRingId(), level);
            OpenEquipList(EquipPartId::ID::RING);
            break;
        default:
            share.mTakeNewEquipIndex = save.AddCarryItem(trap.GetTrapItemId());
            if (CMD_WINDOW != nullptr) {
                CMD_WINDOW->OpenCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_ITEM_LIST);
            }
            break;
    }
}

void RoomManager::OpenEquipList(EquipPartId::ID part) {
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->OpenCmdEquipList(part);
    }
}

void RoomManager::PresentMoney(int value) {
    PlayerSaveData& save = PlayerSD();
    save.AddMoney(value);
    if (CMD_PLAYER_DATA != nullptr) {
        // Read back from the save rather than added up here, so the display follows what AddMoney
        // really stored.
        CMD_PLAYER_DATA->SetMoney(save.mMoney);
    }
    // The gathered coins count the full value, beyond the money cap.
    const int64_t gathered = static_cast<int64_t>(save.mDungeonGetCoin) + value;
    // The sum is made in 64 bits and then held to the 32-bit range: 2147483640 plus 10 is stored
    // as 2147483647, and a negative total as 0.
    save.mDungeonGetCoin =
        static_cast<int32_t>(std::clamp<int64_t>(gathered, 0, std::numeric_limits<int32_t>::max()));
}

// DoUsePlayersItem does not repeat this test, so callers have to ask here first.
bool RoomManager::IsAbleUsePlayersItem(ItemId::ID id) const {
    return !mRoomLastFloorFlg || ItemId::IsAbleUseLastFloor(id);
}

// Applies the effect only; it does not take the item out of the hero's carried items.
void RoomManager::DoUsePlayersItem(ItemId::ID id) {
    const PlayerSaveData& save = PlayerSD();
    for (const RecoveryItem& item : kRecoveryItems) {
        if (item.mId != id) {
            continue;
        }
        // Multiplying before dividing keeps the fraction until the end: 50 percent of 45 gives 22,
        // while 50 / 100 first would give 0.
        RecoveryPlayerHp(save.mStatusHpMax * item.mHpPercent / 100, true);
        RecoveryPlayerStamina(save.mStatusStaminaMax * item.mStaminaPercent / 100,
                              item.mHpPercent == 0);
        PlaySe(SoundId::ID::SE_RECOVERY);
        return;
    }
    switch (id) {
        case ItemId::ID::LADDER:
            if (CMD_WINDOW != nullptr) {
                CMD_WINDOW->CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_ITEM_LIST);
            }
            if (MAZE_SCENE_MANAGER != nullptr) {
                MAZE_SCENE_MANAGER->GoNextFloor();
            }
            break;
        case ItemId::ID::CLEANER:
            EraseAllWalls();
            break;
        case ItemId::ID::ANTIDOTE:
            // Only raises the flag; its effect lies with the code that asks IsAntidote or reads
            // the flag.
            mAntidoteFlg = true;
            PlaySe(SoundId::ID::SE_RECOVERY);
            break;
        default:
            break;
    }
}
