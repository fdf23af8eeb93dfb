/*
 * Gives tests a dungeon floor they can step by hand, without the scene or its windows. SetUp fills
 * a new save record and then builds the room from it; a test calls Enter to lay out a floor,
 * places the hero and monsters, and advances time with Play. Save, Share and the room all hang on
 * the Global singleton or mRoom, so nothing here works before SetUp has run.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/maze/MazeFloorBuilder.h"
#include "game/maze/RoomManager.h"
#include "game/save/Global.h"

// A dungeon floor without its interface: the real floor controller, hero,
// pools, blocks and camera rig, on a fresh progress record.
class MazeFloorFixture : public GameFixture {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        GameFixture::SetUp();
        // Drops any record left by an earlier test, so the writes below start from a new one.
        Global::DestroyInstance();
        PlayerSaveData& save = Save();
        save.mDungeonId = static_cast<int32_t>(DungeonId::ID::PLAIN);
        save.mDungeonSeed = 1234567;
        save.mDungeonAddLevel = 0;
        save.mChallengeNum = 5;
        save.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 1, 0);
        save.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 1, 0);
        mRoom = MazeFloorBuilder::Build(nullptr);
    }
    void TearDown() override {
        Global::DestroyInstance();
        GameFixture::TearDown();
    }

    // The dungeon id is written before the room is initialised, so both init calls run with the
    // new id in the save.
    void Enter(DungeonId::ID dungeon, int floorNum) {
        Save().mDungeonId = static_cast<int32_t>(dungeon);
        mRoom->InitRoomManager();
        mRoom->InitRoom(floorNum);
    }
    // Frames of the floor step, as the dungeon scene runs them.
    void Play(float seconds) {
        // Any positive time runs at least one frame, and zero runs none. The sum is a float, so
        // the frame count can be off by one from seconds * 60.
        for (float t = 0.0f; t < seconds; t += FRAME) {
            mRoom->UpdateRoom(FRAME);
        }
    }

    static PlayerSaveData& Save() { return Global::Instance().GetPlayerSD(); }
    static ShareData& Share() { return Global::Instance().GetShareData(); }
    Player& Hero() const { return *mRoom->GetPlayer(); }
    GridPositionData HeroCell() const { return Hero().GetGridPosition(); }
    MonsterManager& Monsters() const { return *mRoom->GetMonsterManager(); }
    TrapManager& Traps() const { return *mRoom->TRAP_MANAGER; }

    // One ordinary monster alone on the floor, at a cell and facing.
    Monster& PutMonster(MonsterId::ID id, int level, int x, int z, DirectionId::ID dir) {
        // The boss set-up puts a single monster at a chosen cell; front() below relies on it
        // having enabled one.
        Monsters().InitBossMonster(mRoom->GetRoomData(), id, level, x, z, dir);
        Monster& monster = *Monsters().GetEnableMonsterList().front();
        monster.ChangeMonster(id, level, false);
        // Set again after ChangeMonster, so the requested facing holds whatever that call does to
        // it.
        monster.SetDirection(dir);
        return monster;
    }
    void PlaceHero(int x, int z, DirectionId::ID dir) {
        Hero().SetGridPos(x, 0, z);
        Hero().SetDirection(dir);
    }
    int EnabledMonsterCount() const {
        int n = 0;
        for (const Monster* m : Monsters().GetEnableMonsterList()) {
            // The monster's own flag is asked too, so one switched off while still in the list is
            // not counted.
            n += m->IsEnableMonster() ? 1 : 0;
        }
        return n;
    }

    RoomManager* mRoom = nullptr;
};
