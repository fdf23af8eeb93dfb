#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "../GameFixture.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterAiHost.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/data/AttackParamData.h"
#include "game/data/MonsterParamMaster.h"
#include "game/frame/RandomManager.h"
#include "game/grid/RoomData.h"
#include "game/save/Global.h"

// A floor cell as tests name them.
struct Cell {
    int mX;
    int mZ;
    bool operator==(const Cell&) const = default;
};

// A small hand-made floor: every cell plain floor unless a test says otherwise,
// the hero, the monster pool, and a record of every attack on the hero.
class ActorFixture : public GameFixture, public MonsterAiHost {
protected:
    struct AttackRecord {
        Monster* mAttacker;
        AttackId::ID mAttack;  // ZERO: the attacker's normal attack
    };

    void SetUp() override {
        GameFixture::SetUp();
        Global::DestroyInstance();
        FillFloor(BlockId::ID::BLOCK);
        mPlayer = Player::CreatePlayerObject(nullptr);
        mManager = MonsterManager::CreateMonsterManager(nullptr, this);
    }
    void TearDown() override {
        Global::DestroyInstance();
        GameFixture::TearDown();
    }

    Player* GetPlayer() override { return mPlayer; }
    const RoomData& GetRoomData() const override { return mRoom; }
    MonsterManager* GetMonsterManager() override { return mManager; }
    void AttackEnemy2Player(Monster* attacker, const AttackParamData* attackParam) override {
        mAttacks.push_back(
            {attacker, attackParam == nullptr ? AttackId::ID::ZERO : attackParam->mAttackId});
        attacker->DoHop(true);
    }

    void FillFloor(BlockId::ID block) {
        for (int x = 0; x < RoomData::SIDE; ++x) {
            for (int z = 0; z < RoomData::SIDE; ++z) {
                mRoom.SetBlock(x, z, block);
            }
        }
    }
    void PlaceHero(int x, int z, DirectionId::ID dir) {
        mPlayer->SetGridPos(x, 0, z);
        mPlayer->SetDirection(dir);
    }
    // The first monster kind of the table with this behaviour (ZERO when none).
    static MonsterId::ID KindWith(MonsterAiId::ID ai, bool evenId = false, bool oddId = false) {
        for (const MonsterParamData& row : MonsterParamMaster::PARAM_MAP) {
            const int number = static_cast<int>(row.mMonsterId);
            if (row.mMonsterAi == ai && number > 0 && (!evenId || number % 2 == 0) &&
                (!oddId || number % 2 == 1)) {
                return row.mMonsterId;
            }
        }
        return MonsterId::ID::ZERO;
    }
    Monster* PutKind(MonsterId::ID kind, int x, int z, DirectionId::ID dir, int level = 10,
                     bool boss = false) {
        return mManager->PutMonster(kind, level, boss, x, z, dir);
    }
    // Unseeded draws made repeatable for one test.
    static void SeedFreeDraws(int seed) { engine::Random::InitState(seed); }

    RoomData mRoom;
    Player* mPlayer = nullptr;
    MonsterManager* mManager = nullptr;
    std::vector<AttackRecord> mAttacks;
};
