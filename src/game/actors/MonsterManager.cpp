/*
 * Keeps a pool of monsters for a floor, places them and gives them their turns. Monsters are
 * copied from an inactive template and stay in mAllMonsterList for reuse, while mEnableMonsterList
 * holds those put on the current floor. Setting up a floor first disables the old monsters, then
 * takes free ones, places them and enables them. From then on UpdateMonsters advances them and
 * passes due turns to MonsterAi, which looks up occupied cells through GetMonsterByGridPos.
 */
#include "game/actors/MonsterManager.h"

#include "engine/SceneObject.h"
#include "game/actors/ActorModelUtil.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterAi.h"
#include "game/frame/GameConst.h"
#include "game/frame/RandomManager.h"
#include "game/grid/RoomData.h"
#include "game/rules/EncountMaster.h"

namespace {

constexpr int CELL_TRIES = 3;

}  // namespace

MonsterManager* MonsterManager::CreateMonsterManager(engine::SceneObject* parent,
                                                     MonsterAiHost* roomManager) {
    engine::SceneObject* object = engine::SceneObject::Create("MonsterManager", parent);
    MonsterManager* manager = object->AddComponent<MonsterManager>();
    manager->MONSTER_AI = object->AddComponent<MonsterAi>();
    // Needed before the first turn: DoTurnAction returns at once while this is null.
    manager->MONSTER_AI->ROOM_MANAGER = roomManager;
    manager->MONSTER_TEMPLATE = engine::SceneObject::Create("MonsterTemplate", object);
    // The template is not added to mAllMonsterList, so GetFreeMonster cannot hand it out.
    manager->MONSTER_TEMPLATE->AddComponent<Monster>();
    manager->MONSTER_TEMPLATE->SetActive(false);
    return manager;
}

void MonsterManager::DisableAllMonsters() {
    mEnableMonsterList.clear();
    for (Monster* monster : mAllMonsterList) {
        monster->SetMonsterEnableFlg(false);
    }
}

Monster* MonsterManager::CreateMonster() {
    Monster* monster = ActorModelUtil::CopyTemplate<Monster>(MONSTER_TEMPLATE, GetSceneObject());
    if (monster != nullptr) {
        // A new monster counts as free until the caller enables it.
        monster->SetMonsterEnableFlg(false);
        mAllMonsterList.push_back(monster);
    }
    return monster;
}

// Does not reserve the monster: until it is enabled, a second call returns the same one. Null
// means the template could not be copied.
Monster* MonsterManager::GetFreeMonster() {
    for (Monster* monster : mAllMonsterList) {
        if (!monster->IsEnableMonster()) {
            return monster;
        }
    }
    return CreateMonster();
}

bool MonsterManager::PlaceBySeed(const RoomData& roomData, Monster& monster, int number,
                                 int seed) const {
    RandomManager& random = RandomManager::Instance();
    // The number and the try shift the seed: with seed 500 and number 2, x draws from 700, 710 and
    // 720 and z from 2500, 2510 and 2520. After three unfit cells the monster is given up.
    for (int k = 0; k < CELL_TRIES; ++k) {
        const int x = random.GetIntRandBySeed(0, GameConst::ROOM_SIDE_BLOCK_NUM,
                                              seed + 100 * number + 10 * k);
        const int z = random.GetIntRandBySeed(0, GameConst::ROOM_SIDE_BLOCK_NUM,
                                              seed + 1000 * number + 10 * k);
        if (!roomData.IsStairsBlock(x, z) && roomData.IsAbleRideOnBlock(x, z) &&
            GetMonsterByGridPos(x, z) == nullptr) {
            monster.SetGridPos(x, 0, z);
            return true;
        }
    }
    return false;
}

// The special draw comes first and overrides the dungeon. ENDLESS then goes by floor type and
// ignores floorNum; other dungeons use their own table and the floor number.
MonsterId::ID MonsterManager::LotteryMonster(DungeonId::ID dungeon, FloorTypeId::ID floorType,
                                             int floorNum, int seed) {
    const MonsterId::ID special = EncountMaster::GetMonsterBySpecial(seed);
    if (special != MonsterId::ID::ZERO) {
        return special;
    }
    if (dungeon == DungeonId::ID::ENDLESS) {
        return EncountMaster::GetMonsterByFloorType(floorType, seed);
    }
    return EncountMaster::GetMonsterByDungeon(dungeon, floorNum, seed);
}

void MonsterManager::InitMonsters(const RoomData& roomData, DungeonId::ID dungeon,
                                  FloorTypeId::ID floorType, int floorNum, int level,
                                  int monsterNum, int seed) {
    DisableAllMonsters();
    for (int number = 0; number < monsterNum; ++number) {
        Monster* monster = GetFreeMonster();
        // A failed placement leaves the monster disabled, so the next round takes it again and the
        // floor ends up with fewer than monsterNum.
        if (monster == nullptr || !PlaceBySeed(roomData, *monster, number, seed)) {
            continue;
        }
        // Needs the position set by PlaceBySeed, because the cell is part of the seed for the
        // kind.
        const MonsterId::ID kind =
            LotteryMonster(dungeon, floorType, floorNum, seed + monster->CalcPositionSeedValue());
        monster->ChangeMonster(kind, level, false);
        monster->SetMonsterEnableFlg(true);
        monster->SetRandomDirection();
        // Must happen before the next round, since PlaceBySeed finds taken cells through this
        // list.
        mEnableMonsterList.push_back(monster);
    }
}

void MonsterManager::InitBossMonster(const RoomData& roomData, MonsterId::ID boss, int level,
                                     int posX, int posZ, DirectionId::ID dir) {
    (void)roomData;
    DisableAllMonsters();
    PutMonster(boss, level, true, posX, posZ, dir);
}

// Takes the cell as given, without testing it, and leaves the other monsters in place.
Monster* MonsterManager::PutMonster(MonsterId::ID id, int level, bool bossFlg, int posX, int posZ,
                                    DirectionId::ID dir) {
    Monster* monster = GetFreeMonster();
    if (monster == nullptr) {
        return nullptr;
    }
    monster->ChangeMonster(id, level, bossFlg);
    monster->SetGridPos(posX, 0, posZ);
    monster->SetMonsterEnableFlg(true);
    monster->SetDirection(dir);
    mEnableMonsterList.push_back(monster);
    return monster;
}

void MonsterManager::UpdateMonsters(float deltaTime, const RoomData& roomData, bool pause) {
    (void)roomData;
    // A turn can hit the hero and, through the floor controller, never adds
    // to this list; iterate by index all the same so nothing dangles.
    for (size_t i = 0; i < mEnableMonsterList.size(); ++i) {
        Monster* monster = mEnableMonsterList[i];
        if (!monster->IsEnableMonster()) {
            continue;
        }
        monster->UpdateMonster(deltaTime);
        // A pause holds back turns but not UpdateMonster. The timer is not reset here meanwhile,
        // so a due turn is kept for later.
        if (monster->IsTurn() && !pause && monster->IsLiveMonstger()) {
            if (MONSTER_AI != nullptr) {
                MONSTER_AI->DoTurnAction(*monster);
            }
            monster->ResetTurnWaitCount();
        }
    }
}

void MonsterManager::DoMonstersReaction(Monster* monster) {
    // A killing blow leaves the corpse where its drop was just put.
    if (monster == nullptr || MONSTER_AI == nullptr || !monster->IsLiveMonstger()) {
        return;
    }
    // An escaping monster gets a full extra turn at once, and its turn timer is left alone. Others
    // just turn to the hero if he is in line.
    if (monster->GetData().mParam->mMonsterAi == MonsterAiId::ID::ESCAPE) {
        MONSTER_AI->DoTurnAction(*monster);
    } else {
        MONSTER_AI->DoLookPlayer(*monster);
    }
}

Monster* MonsterManager::GetMonsterByGridPos(int x, int z) const {
    for (Monster* monster : mEnableMonsterList) {
        const GridPositionData& pos = monster->GetGridPosition();
        // Disabled monsters can remain in the list, so the flag decides whether the cell is taken.
        if (monster->IsEnableMonster() && pos.mPosX == x && pos.mPosZ == z) {
            return monster;
        }
    }
    return nullptr;
}
