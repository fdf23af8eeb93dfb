/*
 * Assembles the whole dungeon scene and returns its controller. It first creates the floor, the
 * controller and the canvas with its panels, and only then fills in the pointers between them,
 * because many of these objects refer to each other in both directions. The wiring must be
 * finished before the controller's SubStart runs, as that already uses the room and the command
 * window. Nothing is started here.
 */
#include "game/maze/MazeSceneBuilder.h"

#include "engine/SceneObject.h"
#include "engine/UiCanvas.h"
#include "game/actors/Player.h"
#include "game/maze/CameraStand.h"
#include "game/maze/MazeFloorBuilder.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/maze/ui/CmdEquipList.h"
#include "game/maze/ui/CmdItemList.h"
#include "game/maze/ui/CmdMap.h"
#include "game/maze/ui/CmdPlayerData.h"
#include "game/maze/ui/CmdSimpleConfirm.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/ControllPanel.h"
#include "game/maze/ui/DebugPanel.h"
#include "game/maze/ui/HudPanel.h"
#include "game/maze/ui/MazeCmdBuilder.h"
#include "game/maze/ui/MazeControlBuilder.h"
#include "game/maze/ui/MazeHudBuilder.h"
#include "game/maze/ui/MazePopupBuilder.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/ui/UiStyle.h"

using engine::SceneObject;

namespace {

// The buttons keep a plain pointer to the panel's component. They are children of the same panel,
// and SubStart hides the panel as a whole.
SceneObject* BuildDebugPanel(SceneObject* canvas, MazeSceneManager* manager) {
    SceneObject* panel = UiStyle::CreatePanel("DebugPanel", canvas, {0.0f, 0.0f}, {300.0f, 180.0f})
                             ->GetSceneObject();
    auto* debug = panel->AddComponent<DebugPanel>();
    debug->MAZE_SCENE_MANAGER = manager;
    UiStyle::CreateButton("BtnWarp", panel, {0.0f, 40.0f}, {260.0f, 60.0f}, "WARP +5",
                          [debug] { debug->TapWarpButton(); });
    UiStyle::CreateButton("BtnMoney", panel, {0.0f, -40.0f}, {260.0f, 60.0f}, "MONEY +100",
                          [debug] { debug->TapMoneyButton(); });
    return panel;
}

}  // namespace

MazeSceneManager* MazeSceneBuilder::Build() {
    SceneObject* root = SceneObject::Create(MazeSceneManager::SCENE_NAME);
    RoomManager* room = MazeFloorBuilder::Build(root);
    CameraStand* stand = room->CAMERA_STAND;
    auto* manager = SceneObject::Create("MazeSceneManager", root)->AddComponent<MazeSceneManager>();

    SceneObject* canvas = SceneObject::Create("MazeCanvas", root);
    canvas->AddComponent<engine::UiCanvas>();
    // The parts are filled by three calls with other panels built in between, so the wiring from
    // them waits until the last call is done. The controls must exist before the command window,
    // which takes them as an argument.
    MazeHudBuilder::Parts hud;
    MazeHudBuilder::BuildActorLayer(canvas, hud);
    ControllPanel* controls = MazeControlBuilder::Build(canvas);
    MazeHudBuilder::BuildStatusLayer(canvas, hud);
    CmdWindow* cmd = MazeCmdBuilder::Build(canvas, controls);
    PopupWindow* popup = MazePopupBuilder::Build(canvas);
    SceneObject* debugPanel = BuildDebugPanel(canvas, manager);
    MazeHudBuilder::BuildFrontLayer(canvas, hud);

    room->MAZE_SCENE_MANAGER = manager;
    room->DAMAGE_PRINTER = hud.mDamagePrinter;
    room->HUD_PANEL = hud.mHudPanel;
    room->CMD_PLAYER_DATA = hud.mPlayerData;
    room->POPUP_WINDOW = popup;
    room->CMD_WINDOW = cmd;
    room->CMD_MENU = cmd->CMD_MENU;
    stand->DAMAGE_PRINTER = hud.mDamagePrinter;
    cmd->CAMERA_STAND = stand;

    // The controller tests these pointers before use, so a forgotten assignment does not crash
    // there; the feature behind it just stays silent.
    manager->ROOM_MANAGER = room;
    manager->CAMERA_STAND = stand;
    manager->POPUP_WINDOW = popup;
    manager->CMD_WINDOW = cmd;
    manager->CMD_SIMPLE_CONFIRM = cmd->CMD_SIMPLE_CONFIRM;
    manager->DEBUG_PANEL = debugPanel;
    manager->IMG_BLACK_SCREEN = hud.mBlackScreen;
    manager->TXT_PLAY_TIME = hud.mPlayTime;
    manager->TXT_SHARE_NOTICE = hud.mShareNotice;

    controls->MAZE_SCENE_MANAGER = manager;
    controls->HUD_PANEL = hud.mHudPanel;
    hud.mHudPanel->CMD_WINDOW = cmd;
    hud.mHudPanel->POPUP_WINDOW = popup;
    // The command window's own children are used without a null check from here on, so
    // MazeCmdBuilder must have created them all. The same holds for the popup's death menu below.
    cmd->CMD_SIMPLE_CONFIRM->MAZE_SCENE_MANAGER = manager;
    cmd->CMD_SIMPLE_CONFIRM->ROOM_MANAGER = room;
    cmd->CMD_EQUIP_LIST->PLAYER = room->PLAYER;
    cmd->CMD_EQUIP_LIST->ROOM_MANAGER = room;
    cmd->CMD_EQUIP_LIST->CMD_PLAYER_DATA = hud.mPlayerData;
    cmd->CMD_ITEM_LIST->ROOM_MANAGER = room;
    // The map gets the address of the room manager's table and not a copy. InitRoom refills that
    // table in place, so the pointer stays good from floor to floor.
    cmd->CMD_MAP->ROOM_DATA = &room->GetRoomData();
    cmd->CMD_MAP->PLAYER = room->PLAYER;
    cmd->CMD_MAP->TRAP_MANAGER = room->TRAP_MANAGER;
    hud.mPlayerData->PLAYER = room->PLAYER;
    hud.mPlayerData->CMD_WINDOW = cmd;

    PopupDeathMenu* death = popup->POPUP_DEATH_MENU;
    death->MAZE_SCENE_MANAGER = manager;
    death->ROOM_MANAGER = room;
    death->CMD_MENU = cmd->CMD_MENU;
    // The tap only starts the share; the controller carries it out over the following frames.
    death->BTN_TWEET->mOnClick = [manager] { manager->TapTweetButton(); };
    return manager;
}
