#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "game/ids/DirectionId.h"
#include "game/ids/DungeonId.h"
#include "game/ids/FloorTypeId.h"
#include "game/ids/MonsterId.h"

namespace engine {
class SceneObject;
}
class Monster;
class MonsterAi;
class MonsterAiHost;
class RoomData;

// The scene's pool of monster objects: fills a floor by its seed or places
// its boss, runs every live monster each frame and lets it act on its turn.
class MonsterManager : public engine::Behaviour {
public:
    // Copied to make new pool members; carries a Monster component.
    engine::SceneObject* MONSTER_TEMPLATE = nullptr;
    MonsterAi* MONSTER_AI = nullptr;

    // The pool's object with its behaviours and an inactive monster template.
    static MonsterManager* CreateMonsterManager(engine::SceneObject* parent,
                                                MonsterAiHost* roomManager);

    void InitMonsters(const RoomData& roomData, DungeonId::ID dungeon, FloorTypeId::ID floorType,
                      int floorNum, int level, int monsterNum, int seed);
    void InitBossMonster(const RoomData& roomData, MonsterId::ID boss, int level, int posX,
                         int posZ, DirectionId::ID dir);
    // One more monster on the current floor, from the first free pool member;
    // the caller picks the cell (developer tools and tests).
    Monster* PutMonster(MonsterId::ID id, int level, bool bossFlg, int posX, int posZ,
                        DirectionId::ID dir);
    void UpdateMonsters(float deltaTime, const RoomData& roomData, bool pause);
    void DoMonstersReaction(Monster* monster);
    Monster* GetMonsterByGridPos(int x, int z) const;

    const std::vector<Monster*>& GetAllMonsterList() const { return mAllMonsterList; }
    const std::vector<Monster*>& GetEnableMonsterList() const { return mEnableMonsterList; }

private:
    void DisableAllMonsters();
    Monster* GetFreeMonster();
    Monster* CreateMonster();
    bool PlaceBySeed(const RoomData& roomData, Monster& monster, int number, int seed) const;
    static MonsterId::ID LotteryMonster(DungeonId::ID dungeon, FloorTypeId::ID floorType,
                                        int floorNum, int seed);

    std::vector<Monster*> mAllMonsterList;
    std::vector<Monster*> mEnableMonsterList;
};
