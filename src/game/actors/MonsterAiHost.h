#pragma once

struct AttackParamData;
class Monster;
class MonsterManager;
class Player;
class RoomData;

// What a monster behaviour reaches through the floor controller: the hero,
// the block table, the other monsters and the attack on the hero.
// RoomManager implements it; tests give small hand-made floors.
class MonsterAiHost {
public:
    virtual ~MonsterAiHost() = default;

    virtual Player* GetPlayer() = 0;
    virtual const RoomData& GetRoomData() const = 0;
    virtual MonsterManager* GetMonsterManager() = 0;
    // attackParam null means the attacker's normal attack; the attacker hops
    // and the hit on the hero resolves at once, whatever the distance.
    virtual void AttackEnemy2Player(Monster* attacker, const AttackParamData* attackParam) = 0;
};
