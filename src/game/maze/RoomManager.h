#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "game/actors/MonsterAiHost.h"
#include "game/data/DungeonParamData.h"
#include "game/grid/RoomData.h"
#include "game/ids/DirectionId.h"
#include "game/ids/EffectId.h"
#include "game/ids/ElementalId.h"
#include "game/ids/EquipPartId.h"
#include "game/ids/FloorTypeId.h"
#include "game/ids/ItemId.h"
#include "game/ids/MonsterId.h"
#include "game/ids/TrapId.h"
#include "game/maze/SightLine.h"
#include "game/maze/ui/HitSource.h"
#include "game/maze/ui/RoomCommands.h"
#include "game/maze/ui/SimpleConfirmKind.h"
#include "game/maze/ui/TutorialItemKind.h"

namespace engine {
class SceneObject;
}
struct AttackParamData;
class CameraStand;
class CmdMenu;
class CmdPlayerData;
class CmdWindow;
class DamagePrinter;
class Effect;
class FloorBlock;
class HudPanel;
class Marker;
class MazeSceneManager;
class Monster;
class MonsterManager;
class Player;
class PlayerSaveData;
class PopupWindow;
class Trap;
class TrapManager;

// The controller of one dungeon floor: builds it from the dive's seed and the
// floor number, runs its frame step, turns the hero's inputs into steps and
// attacks, and resolves hits, deaths, drops, treasure and items. The display
// references may stay null (benchmarks, headless tools): the floor then plays
// without showing anything.
class RoomManager : public engine::Behaviour, public MonsterAiHost, public RoomCommands {
public:
    static constexpr int WALL_THROUGH_NUM_FRONT = 1;
    static constexpr int WALL_THROUGH_NUM_BACK = 1;
    static constexpr int MONSTER_NUM = 10;
    static constexpr int TRAP_NUM = 10;

    // Scene references.
    engine::SceneObject* BLOCK_TEMPLATE = nullptr;  // carries a FloorBlock
    CameraStand* CAMERA_STAND = nullptr;
    MazeSceneManager* MAZE_SCENE_MANAGER = nullptr;
    engine::SceneObject* BLOCK_GROUP = nullptr;
    Player* PLAYER = nullptr;
    MonsterManager* MONSTER_MANAGER = nullptr;
    TrapManager* TRAP_MANAGER = nullptr;
    DamagePrinter* DAMAGE_PRINTER = nullptr;
    HudPanel* HUD_PANEL = nullptr;
    CmdPlayerData* CMD_PLAYER_DATA = nullptr;
    Marker* MARKER = nullptr;
    PopupWindow* POPUP_WINDOW = nullptr;
    CmdWindow* CMD_WINDOW = nullptr;
    CmdMenu* CMD_MENU = nullptr;

    RoomManager();

    // Floor construction and walls.
    void InitRoomManager();
    void InitRoom(int floorNum);
    void EraseAllWalls();
    void UpdateWallsVisible();
    // Every frame, once the camera has moved: the walls, monsters and treasure
    // between the camera and the hero turn see-through, so the hero always shows.
    void KeepHeroInView();
    const std::vector<SightLine::Cell>& GetSightCells() const { return mSightCells; }
    RoomData& GetRoomData() { return mRoomData; }
    const RoomData& GetRoomData() const override { return mRoomData; }

    // The playing loop.
    void UpdateRoom(float deltaTime);
    void InputKey(DirectionId::ID dir);
    void InputPreTap();
    // Ends a charge without the input that would let it go.
    void CancelCharge();
    bool DoPlayerTapAction(bool reverse);
    // Widened: a damaged level from the save can make the cost any size.
    bool UsePlayersStamina(int64_t value);
    void RecoveryPlayerHp(int value, bool print);
    void RecoveryPlayerStamina(int value, bool print) override;
    void FloorMoveProcess();

    // Combat, drops, treasure, money and items.
    bool AttackPlayer2Monster(Monster* target, int distanceDiff);
    // Without an attack record the attacker's normal attack is used.
    void AttackEnemy2Player(Monster* attacker,
                            const AttackParamData* attackParam = nullptr) override;
    void AddPlayerDamage(ElementalId::ID elemental, int value, HitSource source = {});
    void DropMonstersMement(Monster* mns);
    // Without a trap, the one on the hero's cell.
    // Takes the trap under the hero.
    void TakePlayersTrap() override;
    const Trap* GetPlayersTrap() const override;
    void TakePlayersTrap(Trap* trap);
    void PresentMoney(int value) override;
    bool IsAbleUsePlayersItem(ItemId::ID id) const override;
    void DoUsePlayersItem(ItemId::ID id) override;

    Player* GetPlayer() override { return PLAYER; }
    MonsterManager* GetMonsterManager() override { return MONSTER_MANAGER; }
    int GetFloorNum() const { return mFloorNum; }
    FloorTypeId::ID GetRoomFloorTypeId() const { return mRoomFloorTypeId; }
    bool IsRoomLastFloor() const { return mRoomLastFloorFlg; }
    bool IsAntidote() const { return mAntidoteFlg; }
    const DungeonParamData& GetDungeonParam() const { return *mDungeonParam; }
    // The boss of the current floor, ZERO on an ordinary floor.
    MonsterId::ID GetRoomBoss() const { return mRoomBoss; }
    const std::vector<FloorBlock*>& GetBlockList() const { return mBlockList; }
    const std::map<int, FloorBlock*>& GetWallMap() const { return mWallMap; }
    const std::map<int, FloorBlock*>& GetLowWallMap() const { return mLowWallMap; }
    float GetPlayersAtkReserveDelayCount() const { return mPlayersAtkReserveDelayCount; }
    bool IsPlayersAtkReserveCharge() const { return mPlayersAtkReserveChargeFlg; }

private:
    HitSource mLastHit;  // the latest loss of HP, named on the game-over panel
    // Floor construction steps.
    void DecideFloorType(int floorNum, int dungeonSeed);
    bool DecideBoss(int floorNum);
    void BuildBlockTable(int floorNum, bool bossFloor, int seed);
    void LayOutBlocks(int floorNum);
    FloorBlock* GetPoolBlock(size_t index);
    void FaceStairs(FloorBlock& block, int x, int z, int floorNum) const;
    void PlacePlayer(int seed);
    void PlaceMonsters(bool bossFloor, int floorNum, int level, int seed);
    void PlaceTraps(bool bossFloor, int floorNum, int level, int seed);
    void PutBossReward(int level, int seed);
    void PutEntranceTreasure();
    void AnnounceFloor(bool bossFloor, int floorNum);

    // Playing loop steps.
    void HandleInput(DirectionId::ID dir);
    void ShowTutorial(TutorialItemKind::TUTORIAL_ITEM item);
    void ResolveReservedHit();
    void ArriveAtStairs();
    void HideCmdWindow();
    static SimpleConfirmKind::TYPE TakeQuestionOf(TrapId::ID id);
    static void PlayEffectAt(Effect* effect, engine::Vec3 worldPosition, DirectionId::ID facing,
                             EffectId::ID id);
    void UpdateMarker();
    int CutRangeAtWall(int distance) const;
    void ApplyGroundEffects(int prevX, int prevZ);
    bool IsLargeCmdWindowOpen() const;
    bool IsTired() const;
    int PoisonDamage() const;

    // Combat steps.
    int CalcPlayerHitDamage(const Monster& target, const AttackParamData& attack,
                            int distanceDiff) const;
    void KillMonster(Monster& target);
    void Die();
    void TakeEquipment(Trap& trap);
    void OpenEquipList(EquipPartId::ID part);
    int FloorLevel() const;
    bool IsSightCell(int x, int z) const;
    bool IsMonsterInSight(const Monster& monster) const;
    void SetObjectsSeeThrough();

    static PlayerSaveData& PlayerSD();

    std::vector<FloorBlock*> mBlockList;
    std::map<int, FloorBlock*> mWallMap;
    std::map<int, FloorBlock*> mLowWallMap;  // the WALLHALF cells, keyed like the walls
    std::vector<SightLine::Cell> mSightCells;
    RoomData mRoomData;
    const DungeonParamData* mDungeonParam = nullptr;
    int mFloorNum = 1;
    FloorTypeId::ID mRoomFloorTypeId = FloorTypeId::ID::PLAIN;
    MonsterId::ID mRoomBoss = MonsterId::ID::ZERO;
    bool mRoomLastFloorFlg = false;
    bool mAntidoteFlg = false;
    float mPlayersAtkReserveDelayCount = 0.0f;
    bool mPlayersAtkReserveChargeFlg = false;
};
