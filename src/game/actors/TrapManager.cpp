/*
 * Keeps a pool of Trap objects and reuses the disabled ones instead of destroying them. InitTraps
 * refills a floor: for each number it picks a cell from the seed, draws what lies there and
 * enables the trap, so each later choice of cell sees the earlier ones. PutTrap places a single
 * object on a given cell, and UpdateTraps and GetTrapByGridPos work through mEnableTrapList. That
 * list may hold traps that have since been disabled, as it is emptied only by InitTraps, so both
 * check the enable flag too.
 */
#include "game/actors/TrapManager.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"
#include "game/actors/Trap.h"
#include "game/data/DungeonParamData.h"
#include "game/frame/GameConst.h"
#include "game/frame/RandomManager.h"
#include "game/grid/RoomData.h"
#include "game/ids/ItemId.h"
#include "game/rules/ArmorGachaMaster.h"
#include "game/rules/WeaponGachaMaster.h"

namespace {

constexpr int CELL_TRIES = 3;

// LotteryTrap takes the first row whose bound exceeds the lot, so the bounds must rise from row to
// row. A lot of 5 passes 1, 2 and 3 and stops at 9, which is MEAT; lots 3 to 8 all end there.
struct TrapLot {
    int mUpTo;  // the lot n is this kind while n < mUpTo
    TrapId::ID mTrapId;
};

// A scattered object: 2 % equipment, 1 % item, 12 % food, 85 % a single coin.
constexpr TrapLot TRAP_LOTS[] = {
    {1, TrapId::ID::WEAPON}, {2, TrapId::ID::ARMOR}, {3, TrapId::ID::ITEM},
    {9, TrapId::ID::MEAT},   {15, TrapId::ID::CAKE}, {100, TrapId::ID::COIN},
};

// Lists the blocks that refuse treasure, so a newly added BlockId counts as floor unless it is
// named here.
bool IsTrapFloor(BlockId::ID block) {
    return block != BlockId::ID::STAIRS && block != BlockId::ID::ZERO &&
           block != BlockId::ID::WALLFULL && block != BlockId::ID::WALLHALF &&
           block != BlockId::ID::WALLTHROUGH;
}

}  // namespace

TrapManager* TrapManager::CreateTrapManager(engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create("TrapManager", parent);
    TrapManager* manager = object->AddComponent<TrapManager>();
    manager->TRAP_TEMPLATE = engine::SceneObject::Create("TrapTemplate", object);
    // The template's own Trap stays out of mAllTrapList, so it is copied but not handed out.
    manager->TRAP_TEMPLATE->AddComponent<Trap>();
    manager->TRAP_TEMPLATE->SetActive(false);
    return manager;
}

Trap* TrapManager::GetFirstDisabledTrap() const {
    for (Trap* trap : mAllTrapList) {
        if (!trap->IsEnableTrap()) {
            return trap;
        }
    }
    return nullptr;
}

Trap* TrapManager::CreateFreeTrap() {
    Trap* trap = ActorModelUtil::CopyTemplate<Trap>(TRAP_TEMPLATE, GetSceneObject());
    if (trap != nullptr) {
        // A new copy starts disabled, which also makes it available to GetFirstDisabledTrap until
        // someone enables it.
        trap->SetTrapEnableFlg(false);
        mAllTrapList.push_back(trap);
    }
    return trap;
}

Trap* TrapManager::GetFreeTrap() {
    if (Trap* trap = GetFirstDisabledTrap()) {
        // A trap picked up earlier keeps its place in this list; a second entry would make
        // UpdateTraps advance it twice per call.
        if (std::find(mEnableTrapList.begin(), mEnableTrapList.end(), trap) ==
            mEnableTrapList.end()) {
            mEnableTrapList.push_back(trap);
        }
        return trap;
    }
    if (static_cast<int>(mAllTrapList.size()) >= MAX_TRAP_NUM) {
        return nullptr;
    }
    Trap* trap = CreateFreeTrap();
    if (trap != nullptr) {
        mEnableTrapList.push_back(trap);
    }
    return trap;
}

bool TrapManager::PlaceBySeed(const RoomData& roomData, Trap& trap, int number, int seed) const {
    RandomManager& random = RandomManager::Instance();
    for (int k = 0; k < CELL_TRIES; ++k) {
        // With seed 7, number 2 and k 1, x is drawn from seed 208 and z from seed 2008.
        const int x =
            random.GetIntRandBySeed(0, GameConst::ROOM_SIDE_BLOCK_NUM, seed + 100 * number + k);
        const int z =
            random.GetIntRandBySeed(0, GameConst::ROOM_SIDE_BLOCK_NUM, seed + 1000 * number + k);
        if (IsTrapFloor(roomData.GetBlock(x, z)) && GetTrapByGridPos(x, z) == nullptr) {
            trap.SetGridPos(x, 0, z);
            return true;
        }
    }
    return false;
}

void TrapManager::InitTraps(const RoomData& roomData, const DungeonParamData& dungeonParam,
                            int level, int num, int seed) {
    mEnableTrapList.clear();
    for (Trap* trap : mAllTrapList) {
        trap->SetTrapEnableFlg(false);
    }
    for (int number = 0; number < num; ++number) {
        Trap* trap = GetFirstDisabledTrap();
        if (trap == nullptr) {
            trap = CreateFreeTrap();
        }
        // A trap that finds no cell in its tries stays disabled and serves the next number, so a
        // floor may get fewer than num.
        if (trap == nullptr || !PlaceBySeed(roomData, *trap, number, seed)) {
            continue;
        }
        // Needs the grid position that PlaceBySeed has just set, because the seed mixes it in.
        LotteryTrap(*trap, dungeonParam, level, seed + trap->CalcPositionSeedValue());
        trap->SetTrapEnableFlg(true);
        trap->SetRandomDirection();
        mEnableTrapList.push_back(trap);
    }
}

void TrapManager::InitTrapByFloor(const RoomData& roomData, const DungeonParamData& dungeonParam,
                                  int level, int num, int seed) {
    InitTraps(roomData, dungeonParam, level, num, seed);
}

void TrapManager::LotteryTrap(Trap& target, const DungeonParamData& dungeonParam, int level,
                              int seed) const {
    const int lot =
        RandomManager::Instance().GetIntRandBySeed(0, 100, seed + target.CalcPositionSeedValue());
    TrapId::ID kind = TrapId::ID::COIN;
    for (const TrapLot& entry : TRAP_LOTS) {
        if (lot < entry.mUpTo) {
            kind = entry.mTrapId;
            break;
        }
    }
    switch (kind) {
        case TrapId::ID::WEAPON:
            target.ChangeTrap(kind, level,
                              static_cast<int>(WeaponGachaMaster::GetGachaWeapon(
                                  dungeonParam.mDungeonWeaponGacha, seed)));
            break;
        case TrapId::ID::ARMOR:
            target.ChangeTrap(kind, level,
                              static_cast<int>(ArmorGachaMaster::GetGachaArmor(
                                  dungeonParam.mDungeonArmorGacha, seed)));
            break;
        case TrapId::ID::ITEM:
            target.ChangeTrap(kind, 1, static_cast<int>(ItemId::GetRandomItemBySeed(seed)));
            break;
        case TrapId::ID::MEAT:
        case TrapId::ID::CAKE:
            target.ChangeTrap(kind, level, 1);
            break;
        default:
            target.ChangeTrap(TrapId::ID::COIN, 1, 1);
            break;
    }
}

// Returns false only when something other than a coin lies on the cell; a coin there is
// overwritten in place. True does not promise a placement, as a full pool with no disabled trap
// also ends in true.
bool TrapManager::PutTrap(TrapId::ID id, int level, int option, int x, int z, DirectionId::ID dir) {
    Trap* trap = GetTrapByGridPos(x, z);
    if (trap != nullptr && trap->GetTrapId() != TrapId::ID::COIN) {
        return false;
    }
    if (trap == nullptr) {
        trap = GetFreeTrap();
    }
    if (trap == nullptr) {
        return true;
    }
    trap->ChangeTrap(id, level, option);
    trap->SetGridPos(x, 0, z);
    trap->SetTrapEnableFlg(true);
    if (dir == DirectionId::ID::ZERO) {
        trap->SetRandomDirection();
    } else {
        trap->SetDirection(dir);
    }
    return true;
}

void TrapManager::UpdateTraps(float deltaTime, const RoomData& roomData) {
    (void)roomData;
    // UpdateTrap may disable a trap but leaves the list unchanged, so the loop stays valid.
    for (Trap* trap : mEnableTrapList) {
        if (trap->IsEnableTrap()) {
            trap->UpdateTrap(deltaTime);
        }
    }
}

Trap* TrapManager::GetTrapByGridPos(int x, int z) const {
    for (Trap* trap : mEnableTrapList) {
        const GridPositionData& pos = trap->GetGridPosition();
        if (trap->IsEnableTrap() && pos.mPosX == x && pos.mPosZ == z) {
            return trap;
        }
    }
    return nullptr;
}
