/*
 * Builds each dungeon floor and keeps the link between the cell table and the block objects that
 * show it. InitRoomManager prepares the hero and the dungeon parameters once; InitRoom then runs
 * for every floor, deciding its type and boss, filling the table, laying out pooled blocks, and
 * placing the hero, monsters, traps and treasure. Most choices use a seed made from the saved
 * dungeon seed and the floor number. The two wall maps lead from a cell to its block object, so
 * that walls can later be made see-through or removed without searching the pool.
 */
#include "game/maze/RoomManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/actors/FloorBlock.h"
#include "game/actors/FloorModelNames.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/data/DungeonParamMaster.h"
#include "game/frame/GameConst.h"
#include "game/frame/RandomManager.h"
#include "game/ids/ArmorId.h"
#include "game/ids/FixRoomId.h"
#include "game/ids/WeaponId.h"
#include "game/maze/CameraStand.h"
#include "game/maze/RoomDataMaster.h"
#include "game/maze/ui/CmdPlayerData.h"
#include "game/maze/ui/HudPanel.h"
#include "game/rules/ArmorGachaMaster.h"
#include "game/rules/EncountMaster.h"
#include "game/rules/WeaponGachaMaster.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"

namespace {

// A wall's cell is packed into one key as x * 1000 + z: x 12 and z 7 give 12007, and division and
// remainder bring back 12 and 7. This holds for z from 0 to 999.
constexpr int kWallKeyScale = 1000;
constexpr int kEndlessBossInterval = 20;
// These offsets are added to the floor's seed so that the separate choices do not all draw with
// the same one. Changing a value changes what an existing dungeon seed produces.
constexpr int kStartSearchSeed = 423;
constexpr int kMonsterSeed = 801;
constexpr int kTrapSeed = 404;
constexpr int kRewardKindSeed = 930;
constexpr int kRewardWeaponSeed = 110;
constexpr int kRewardArmorSeed = 823;
constexpr int kLunchBoxSlotNum = 4;
constexpr int kLunchBoxX = 8;
constexpr int kPresentX = 9;
constexpr int kEntranceTreasureZ = 9;

// Splits the floor into quarters between cells 8 and 9 and points the hero along the ring of
// rooms: right in the near left quarter, up in the near right, left in the far right and down in
// the far left.
DirectionId::ID StartFacing(int x, int z) {
    const bool left = x <= 8;
    const bool near = z <= 8;
    if (left) {
        return near ? DirectionId::ID::RIGHT : DirectionId::ID::DOWN;
    }
    return near ? DirectionId::ID::UP : DirectionId::ID::LEFT;
}

}  // namespace

// Starts on the ZERO parameters so the pointer is valid before InitRoomManager picks the real
// dungeon.
RoomManager::RoomManager() : mDungeonParam(&DungeonParamMaster::GetParam(DungeonId::ID::ZERO)) {}

PlayerSaveData& RoomManager::PlayerSD() {
    return Global::Instance().GetPlayerSD();
}

// Base level plus added level plus floor, less one: 5, 10 and floor 3 give 17. On floor 0 with a
// base of 1 and nothing added the sum is 0, which the lower bound lifts to 1. It reads mFloorNum,
// so that must be set first.
int RoomManager::FloorLevel() const {
    // Widened and bounded: the added level comes from the save file.
    const int64_t level = static_cast<int64_t>(mDungeonParam->mBaseLevel) +
                          PlayerSD().mDungeonAddLevel + mFloorNum - 1;
    return static_cast<int>(std::clamp<int64_t>(level, 1, GameConst::MAX_STATUS_VALUE));
}

void RoomManager::InitRoomManager() {
    PlayerSaveData& save = PlayerSD();
    // The carried equipment goes on before the status panel is refreshed, so the panel is filled
    // for a hero who is already equipped.
    PLAYER->ChangeWeaponByCarryIndex(save.mCurrentWeaponIndex);
    PLAYER->ChangeArmorByCarryIndex(save.mCurrentArmorIndex);
    PLAYER->ChangeRingByCarryIndex(save.mCurrentRingIndex);
    if (CMD_PLAYER_DATA != nullptr) {
        CMD_PLAYER_DATA->UpdateStatusValue();
        CMD_PLAYER_DATA->SetHpMax(save.mStatusHpMax);
        CMD_PLAYER_DATA->SetHpNow(save.mStatusHpNow, save.mStatusHpNow);
        CMD_PLAYER_DATA->SetStaminaMax(save.mStatusStaminaMax);
        CMD_PLAYER_DATA->SetStaminaNow(save.mStatusStaminaNow, save.mStatusStaminaNow);
        CMD_PLAYER_DATA->SetMoney(save.mMoney);
        CMD_PLAYER_DATA->SetDropRatio(save.mDropRatioBunshi);
    }
    mDungeonParam = &DungeonParamMaster::GetParam(save.GetDungeonId());
    // The tutorial hints are switched on only while the saved challenge count is 2 or less.
    if (save.mChallengeNum <= 2 && HUD_PANEL != nullptr) {
        HUD_PANEL->SetTutorialInfoState(true);
        HUD_PANEL->UpdateTutorialInfo(HudPanel::TUTORIAL_ITEM::ZERO);
    }
}

// The steps depend on each other. The floor type comes before the boss, who may be drawn by it;
// the boss comes before the table, since he may bring his own room; and the hero is placed before
// the monsters and traps, which are cleared from his cell. The single rewards follow the ordinary
// traps.
void RoomManager::InitRoom(int floorNum) {
    const PlayerSaveData& save = PlayerSD();
    mFloorNum = floorNum;
    DecideFloorType(floorNum, save.mDungeonSeed);
    const int level = FloorLevel();
    // Each floor has its own seed, made only from the saved seed and the floor number, so it does
    // not depend on the path taken to get there.
    const int seed = save.mDungeonSeed + floorNum;
    if (CAMERA_STAND != nullptr) {
        CAMERA_STAND->InitWallManager(mRoomFloorTypeId, BlockId::ID::WALLEDGE);
    }
    const bool bossFloor = DecideBoss(floorNum);
    mAntidoteFlg = false;
    BuildBlockTable(floorNum, bossFloor, seed);
    LayOutBlocks(floorNum);
    PlacePlayer(seed);
    PlaceMonsters(bossFloor, floorNum, level, seed);
    PlaceTraps(bossFloor, floorNum, level, seed);
    PutBossReward(level, seed);
    if (floorNum == 0) {
        PutEntranceTreasure();
    }
    AnnounceFloor(bossFloor, floorNum);
    // Prepared while this floor is played: first its fight's effects and the
    // weapons the hero may change to, then the next floor, so a first blow
    // and the stairs show without a wait.
    const Player::CarriedWeaponLooks weapons = PLAYER->GetCarriedWeaponLooks();
    std::vector<std::string> upcoming =
        FloorModelNames::EffectsOf(*mDungeonParam, floorNum, weapons.mEffects);
    const std::vector<std::string> nextFloor =
        FloorModelNames::Of(*mDungeonParam, floorNum + 1, save.mDungeonSeed);
    upcoming.insert(upcoming.end(), weapons.mModels.begin(), weapons.mModels.end());
    upcoming.insert(upcoming.end(), nextFloor.begin(), nextFloor.end());
    engine::Engine::Get().GetUpcomingModels().Expect(std::move(upcoming));
}

void RoomManager::DecideFloorType(int floorNum, int dungeonSeed) {
    mRoomFloorTypeId = FloorModelNames::FloorTypeOf(*mDungeonParam, floorNum, dungeonSeed);
}

// Resets both results first, so nothing of the previous floor's boss remains. The floor type must
// already be decided.
bool RoomManager::DecideBoss(int floorNum) {
    mRoomLastFloorFlg = false;
    mRoomBoss = MonsterId::ID::ZERO;
    const DungeonId::ID dungeon = mDungeonParam->mDungeonId;
    if (dungeon == DungeonId::ID::ENDLESS) {
        // Floors 20, 40 and so on have a boss. The test for 1 or more is needed because 0 % 20 is
        // 0 as well, and the entrance must not get one. The last floor flag stays false here, as
        // this dungeon has no end.
        if (floorNum >= 1 && floorNum % kEndlessBossInterval == 0) {
            mRoomBoss = EncountMaster::GetRandomBoss(mRoomFloorTypeId);
            return true;
        }
        return false;
    }
    // The boss waits one floor beyond the last ordinary one: if that is 10, he is on 11.
    if (floorNum == EncountMaster::GetLastFloorNum(dungeon) + 1) {
        mRoomBoss = mDungeonParam->mBoss;
        mRoomLastFloorFlg = true;
        return true;
    }
    return false;
}

// The entrance and boss rooms use fixed layouts; other floors join four random parts. A boss
// without a room of his own falls through to the random parts too.
void RoomManager::BuildBlockTable(int floorNum, bool bossFloor, int seed) {
    FixRoomId::ID fixRoom = FixRoomId::ID::ZERO;
    if (floorNum == 0) {
        fixRoom = FixRoomId::ID::ENTRANCE;
    } else if (bossFloor) {
        fixRoom = MonsterId::GetBossRoom(mRoomBoss);
    }
    if (fixRoom != FixRoomId::ID::ZERO) {
        // The stored parts are passed in the order 0, 3, 1, 2 and not as they are numbered. Keep
        // this order, or the quarters of a fixed room change places.
        mRoomData.InitDataByCode(
            FixRoomId::GetFixRoomData(fixRoom, 0), FixRoomId::GetFixRoomData(fixRoom, 3),
            FixRoomId::GetFixRoomData(fixRoom, 1), FixRoomId::GetFixRoomData(fixRoom, 2), seed);
        return;
    }
    RandomManager& random = RandomManager::Instance();
    const int num = RoomDataMaster::GetRoomDataNum();
    // Each of the four parts has its own seed, from seed to seed + 3, so the choice does not
    // depend on the order in which the arguments are evaluated.
    mRoomData.InitDataByCode(RoomDataMaster::GetRoomData(random.GetIntRandBySeed(0, num, seed)),
                             RoomDataMaster::GetRoomData(random.GetIntRandBySeed(0, num, seed + 1)),
                             RoomDataMaster::GetRoomData(random.GetIntRandBySeed(0, num, seed + 2)),
                             RoomDataMaster::GetRoomData(random.GetIntRandBySeed(0, num, seed + 3)),
                             seed);
}

// Reuses a block from earlier floors or adds one copy to the end. The index must not go beyond the
// current size, which LayOutBlocks ensures by counting up from 0 without gaps.
FloorBlock* RoomManager::GetPoolBlock(size_t index) {
    if (index < mBlockList.size()) {
        return mBlockList[index];
    }
    engine::SceneObject* object = engine::SceneObject::Instantiate(*BLOCK_TEMPLATE, BLOCK_GROUP);
    object->SetLocalPosition({});
    object->SetLocalEulerAngles({});
    object->SetActive(true);
    FloorBlock* block = object->GetComponent<FloorBlock>();
    mBlockList.push_back(block);
    return block;
}

void RoomManager::LayOutBlocks(int floorNum) {
    // The maps hold pointers to pooled blocks that are about to get new cells and kinds, so old
    // entries would lead to the wrong objects.
    mWallMap.clear();
    mLowWallMap.clear();
    mSightCells.clear();  // the view is worked out again for the new walls
    size_t used = 0;
    for (int z = 0; z < RoomData::SIDE; ++z) {
        for (int x = 0; x < RoomData::SIDE; ++x) {
            const BlockId::ID block = mRoomData.GetBlock(x, z);
            // Empty cells take no block, which is why the pool index is counted apart from the
            // cell.
            if (block == BlockId::ID::ZERO) {
                continue;
            }
            FloorBlock* object = GetPoolBlock(used);
            object->ChangeBlock(mRoomFloorTypeId, block);
            object->SetBlockEnableFlg(true);
            // The blocks lie one level below the hero, who is placed at height 0.
            object->SetGridPos(x, -1, z);
            if (block == BlockId::ID::WALLFULL) {
                mWallMap[x * kWallKeyScale + z] = object;
            } else if (block == BlockId::ID::STAIRS) {
                FaceStairs(*object, x, z, floorNum);
            } else {
                object->SetDirection(DirectionId::ID::LEFT);
            }
            if (block == BlockId::ID::WALLHALF) {
                mLowWallMap[x * kWallKeyScale + z] = object;
            }
            ++used;
        }
    }
    // Switches off what the previous floor used beyond this one's need. If it took 200 blocks and
    // this one takes 180, blocks 180 to 199 are hidden but kept for later.
    for (size_t i = used; i < mBlockList.size(); ++i) {
        mBlockList[i]->SetBlockEnableFlg(false);
    }
}

void RoomManager::FaceStairs(FloorBlock& block, int x, int z, int floorNum) const {
    if (floorNum == 0) {
        block.SetDirection(DirectionId::ID::RIGHT);
        return;
    }
    // The stairs face away from their first open neighbour, so they are
    // walked into from there.
    struct Probe {
        int mDx;
        int mDz;
        DirectionId::ID mFacing;
    };
    static constexpr Probe kProbes[] = {
        {1, 0, DirectionId::ID::LEFT},
        {0, -1, DirectionId::ID::UP},
        {-1, 0, DirectionId::ID::RIGHT},
        {0, 1, DirectionId::ID::DOWN},
    };
    // The first match wins, so the order of the probes decides when several sides are open. An
    // open cell at x + 1 makes the stairs face left. With no open side the block keeps its
    // direction.
    for (const Probe& probe : kProbes) {
        if (mRoomData.IsAbleRideOnBlock(x + probe.mDx, z + probe.mDz)) {
            block.SetDirection(probe.mFacing);
            return;
        }
    }
}

void RoomManager::PlacePlayer(int seed) {
    int x = mRoomData.mStartPos.mPosX;
    int z = mRoomData.mStartPos.mPosZ;
    // A start marked in the room layout has priority. Otherwise GetFreeBlockPosition writes a free
    // cell into x and z, chosen with a seed of its own.
    if (!RoomData::IsMarkSet(mRoomData.mStartPos)) {
        mRoomData.GetFreeBlockPosition(x, z, seed + kStartSearchSeed);
    }
    PLAYER->SetGridPos(x, 0, z);
    PLAYER->SetDirection(StartFacing(x, z));
}

void RoomManager::PlaceMonsters(bool bossFloor, int floorNum, int level, int seed) {
    if (bossFloor) {
        MONSTER_MANAGER->InitBossMonster(mRoomData, mRoomBoss, level, mRoomData.mBossPos.mPosX,
                                         mRoomData.mBossPos.mPosZ,
                                         DirectionId::GetAroundDir(PLAYER->GetDirection()));
    } else {
        // The entrance takes this path as well, but asks for no monsters.
        MONSTER_MANAGER->InitMonsters(mRoomData, mDungeonParam->mDungeonId, mRoomFloorTypeId,
                                      floorNum, level, floorNum >= 1 ? MONSTER_NUM : 0,
                                      seed + kMonsterSeed);
    }
    const GridPositionData& start = PLAYER->GetGridPosition();
    // The hero's cell must be free when the floor begins. The monster found there is switched off
    // and not moved, so a floor can hold one fewer than was asked for.
    if (Monster* monster = MONSTER_MANAGER->GetMonsterByGridPos(start.mPosX, start.mPosZ)) {
        monster->SetMonsterEnableFlg(false);
    }
}

void RoomManager::PlaceTraps(bool bossFloor, int floorNum, int level, int seed) {
    // Boss floors and the entrance get no random traps, yet InitTraps still runs for them with a
    // count of 0.
    const int trapNum = (bossFloor || floorNum < 1) ? 0 : TRAP_NUM;
    TRAP_MANAGER->InitTraps(mRoomData, *mDungeonParam, level, trapNum, seed + kTrapSeed);
    const GridPositionData& start = PLAYER->GetGridPosition();
    if (Trap* trap = TRAP_MANAGER->GetTrapByGridPos(start.mPosX, start.mPosZ)) {
        trap->SetTrapEnableFlg(false);
    }
}

void RoomManager::PutBossReward(int level, int seed) {
    const GridPositionData& reward = mRoomData.mRewardPos;
    // The mark in the room layout decides whether there is a reward; the boss flag is not
    // consulted.
    if (!RoomData::IsMarkSet(reward)) {
        return;
    }
    // A draw of up to 0.5 gives a weapon and anything above it armor. The kind and the item itself
    // use different seeds, so one does not fix the other.
    if (RandomManager::Instance().GetRandBySeed(seed + kRewardKindSeed) <= 0.5f) {
        const WeaponId::ID weapon = WeaponGachaMaster::GetGachaWeaponByFloorType(
            mRoomFloorTypeId, seed + kRewardWeaponSeed);
        TRAP_MANAGER->PutTrap(TrapId::ID::WEAPON, level, static_cast<int>(weapon), reward.mPosX,
                              reward.mPosZ, DirectionId::ID::ZERO);
    } else {
        const ArmorId::ID armor =
            ArmorGachaMaster::GetGachaArmorByFloorType(mRoomFloorTypeId, seed + kRewardArmorSeed);
        TRAP_MANAGER->PutTrap(TrapId::ID::ARMOR, level, static_cast<int>(armor), reward.mPosX,
                              reward.mPosZ, DirectionId::ID::ZERO);
    }
}

void RoomManager::PutEntranceTreasure() {
    PlayerSaveData& save = PlayerSD();
    bool lunchBoxCarried = false;
    for (int slot = 0; slot < kLunchBoxSlotNum; ++slot) {
        // Only the first four carry slots are searched; a single lunch box among them is enough to
        // keep another from being laid out.
        lunchBoxCarried = lunchBoxCarried || save.GetCarryItem(slot) == ItemId::ID::LUNCH_BOX;
    }
    if (!lunchBoxCarried) {
        TRAP_MANAGER->PutTrap(TrapId::ID::ITEM, 1, static_cast<int>(ItemId::ID::LUNCH_BOX),
                              kLunchBoxX, kEntranceTreasureZ, DirectionId::ID::RIGHT);
    }
    ShareData& share = Global::Instance().GetShareData();
    if (share.mKingsPresentLevel <= 0) {
        return;
    }
    const int presentLevel = share.mKingsPresentLevel;
    // The level is copied and then cleared in the shared data, so that the present is laid out
    // once and not on every visit to the entrance.
    share.mKingsPresentLevel = 0;
    // The king fills the weaker half of the hero's kit.
    const PlayerStatusData& status = PLAYER->GetData();
    // Weapon level 5 against armor level 3 brings armor. Equal levels go to the other branch and
    // bring a weapon.
    if (status.mWeaponLevel > status.mArmorLevel) {
        TRAP_MANAGER->PutTrap(TrapId::ID::ARMOR, presentLevel,
                              static_cast<int>(ArmorId::GetRandomArmor()), kPresentX,
                              kEntranceTreasureZ, DirectionId::ID::RIGHT);
    } else {
        TRAP_MANAGER->PutTrap(TrapId::ID::WEAPON, presentLevel,
                              static_cast<int>(WeaponId::GetRandomWeapon()), kPresentX,
                              kEntranceTreasureZ, DirectionId::ID::RIGHT);
    }
}

// The boss notice takes the place of the usual floor notice. The music is chosen even when there
// is no panel to print on.
void RoomManager::AnnounceFloor(bool bossFloor, int floorNum) {
    if (bossFloor) {
        if (HUD_PANEL != nullptr) {
            HUD_PANEL->PrintBossAppear(mRoomBoss);
        }
        AudioManager::Instance().PlayBgm(SoundId::ID::BGM_BOSS);
        return;
    }
    if (HUD_PANEL != nullptr) {
        HUD_PANEL->PrintFloorInfo(mDungeonParam->mDungeonId, PlayerSD().mDungeonAddLevel, floorNum);
    }
    AudioManager::Instance().PlayBgm(SoundId::ID::BGM_DUNGEON);
}

// Opens a strip one cell wide, built around the cell that GetNextPosX and GetNextPosZ return for
// one step RIGHT. It is stretched along x when the hero faces left or right and along z when he
// faces up or down; for other directions it stays a single cell. Walls on sight cells are opened
// as well.
void RoomManager::UpdateWallsVisible() {
    const GridPositionData& pos = PLAYER->GetGridPosition();
    const int rx = pos.GetNextPosX(DirectionId::ID::RIGHT, 1);
    const int rz = pos.GetNextPosZ(DirectionId::ID::RIGHT, 1);
    int minX = rx;
    int maxX = rx;
    int minZ = rz;
    int maxZ = rz;
    switch (pos.mDirection) {
        case DirectionId::ID::LEFT:
        case DirectionId::ID::RIGHT:
            minX = rx - WALL_THROUGH_NUM_BACK;
            maxX = rx + WALL_THROUGH_NUM_FRONT;
            break;
        case DirectionId::ID::UP:
        case DirectionId::ID::DOWN:
            minZ = rz - WALL_THROUGH_NUM_BACK;
            maxZ = rz + WALL_THROUGH_NUM_FRONT;
            break;
        default:
            break;
    }
    for (const auto& [key, wall] : mWallMap) {
        const int x = key / kWallKeyScale;
        const int z = key % kWallKeyScale;
        const bool through =
            (x >= minX && x <= maxX && z >= minZ && z <= maxZ) || IsSightCell(x, z);
        // Every wall is set on each call, so those that were see-through before and are no longer
        // in the way turn solid again. Only the look changes: the table still holds a full wall.
        wall->ChangeBlock(mRoomFloorTypeId,
                          through ? BlockId::ID::WALLTHROUGH : BlockId::ID::WALLFULL);
    }
    // The camera looks low across the floor: a low wall between it and the
    // hero would hide his legs.
    for (const auto& [key, wall] : mLowWallMap) {
        wall->SetSeeThroughFlg(IsSightCell(key / kWallKeyScale, key % kWallKeyScale));
    }
}

// Turns the full walls into plain floor. Low walls are in the other map and stay as they are.
void RoomManager::EraseAllWalls() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_MAGIC_EARTH);
    for (const auto& [key, wall] : mWallMap) {
        // The table and the visible block must change together, or the hero would be stopped by a
        // wall that is no longer shown.
        mRoomData.SetBlock(key / kWallKeyScale, key % kWallKeyScale, BlockId::ID::BLOCK);
        wall->ChangeBlock(mRoomFloorTypeId, BlockId::ID::BLOCK);
    }
    // Without this, the next UpdateWallsVisible would turn the erased blocks back into walls.
    mWallMap.clear();
    mSightCells.clear();  // the view is worked out again for the new walls
}
