/*
 * Creates the objects of a dungeon floor and connects them to the room manager, which is returned
 * and gives access to the rest. No floor is laid out here; that waits for RoomManager::InitRoom.
 * The order follows the dependencies: the block template comes before its users, and the hero
 * before his marker and the camera stand.
 */
#include "game/maze/MazeFloorBuilder.h"

#include "engine/SceneObject.h"
#include "game/actors/Effect.h"
#include "game/actors/FloorBlock.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/TrapManager.h"
#include "game/maze/CameraStand.h"
#include "game/maze/Marker.h"
#include "game/maze/RoomManager.h"
#include "game/maze/WallManager.h"

RoomManager* MazeFloorBuilder::Build(engine::SceneObject* parent) {
    engine::SceneObject* root = engine::SceneObject::Create("Floor", parent);
    engine::SceneObject* templates = engine::SceneObject::Create("Templates", root);
    // The template lives under a switched-off parent, so it does not appear in the scene itself;
    // RoomManager copies it into the block group when it needs another block.
    templates->SetActive(false);
    engine::SceneObject* blockTemplate = FloorBlock::CreateTemplate(templates);

    RoomManager* room =
        engine::SceneObject::Create("RoomManager", root)->AddComponent<RoomManager>();
    room->BLOCK_TEMPLATE = blockTemplate;
    room->BLOCK_GROUP = engine::SceneObject::Create("BlockGroup", root);

    Player* player = Player::CreatePlayerObject(root);
    player->ATTACK_EFFECT = Effect::CreateEffectObject(root, "AttackEffect");
    player->DAMAGE_EFFECT = Effect::CreateEffectObject(root, "DamageEffect");
    room->PLAYER = player;
    room->MARKER = Marker::CreateMarker(player->GetSceneObject());
    room->MONSTER_MANAGER = MonsterManager::CreateMonsterManager(root, room);
    room->TRAP_MANAGER = TrapManager::CreateTrapManager(root);

    CameraStand* stand = CameraStand::CreateCameraStand(root);
    stand->WALL_MANAGER = WallManager::CreateWallManager(root, blockTemplate);
    stand->PLAYER = player;
    room->CAMERA_STAND = stand;
    return room;
}
