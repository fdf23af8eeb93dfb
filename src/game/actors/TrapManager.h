#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "game/ids/DirectionId.h"
#include "game/ids/TrapId.h"

namespace engine {
class SceneObject;
}
struct DungeonParamData;
class RoomData;
class Trap;

// The scene's pool of treasure objects: scatters a floor's treasure by its
// seed, puts down monster drops and finds what lies on a cell.
class TrapManager : public engine::Behaviour {
public:
    static constexpr int MAX_TRAP_NUM = 12;

    // Copied to make new pool members; carries a Trap component.
    engine::SceneObject* TRAP_TEMPLATE = nullptr;

    // The pool's object with an inactive treasure template.
    static TrapManager* CreateTrapManager(engine::SceneObject* parent);

    void InitTraps(const RoomData& roomData, const DungeonParamData& dungeonParam, int level,
                   int num, int seed);
    void InitTrapByFloor(const RoomData& roomData, const DungeonParamData& dungeonParam, int level,
                         int num, int seed);
    bool PutTrap(TrapId::ID id, int level, int option, int x, int z, DirectionId::ID dir);
    void UpdateTraps(float deltaTime, const RoomData& roomData);
    Trap* GetTrapByGridPos(int x, int z) const;
    Trap* GetFreeTrap();
    Trap* CreateFreeTrap();
    void LotteryTrap(Trap& target, const DungeonParamData& dungeonParam, int level, int seed) const;

    const std::vector<Trap*>& GetAllTrapList() const { return mAllTrapList; }
    const std::vector<Trap*>& GetEnableTrapList() const { return mEnableTrapList; }

private:
    Trap* GetFirstDisabledTrap() const;
    bool PlaceBySeed(const RoomData& roomData, Trap& trap, int number, int seed) const;

    std::vector<Trap*> mAllTrapList;
    std::vector<Trap*> mEnableTrapList;
};
