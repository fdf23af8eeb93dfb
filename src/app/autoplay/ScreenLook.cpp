/*
 * Takes a snapshot of what the screen shows and flattens it into one string, so that two moments
 * can be compared by comparing strings. Take gathers the scene, the reachable buttons, the focused
 * entry and the hero's saved figures, then the dungeon and the field add their part if their
 * managers are found. Key joins the fields in a fixed order. Nothing is kept between calls.
 */
#include "app/autoplay/ScreenLook.h"

#include <algorithm>
#include <sstream>

#include "app/autoplay/FindInScene.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiTextEntry.h"
#include "game/actors/Player.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/save/Global.h"
#include "game/town/BuildingManager.h"
#include "game/town/FieldSceneManager.h"

namespace autoplay {

namespace {

using W = CmdWindow::CMD_WINDOW;

// By identifier, from CMD_WND_MENU on.
constexpr const char* WINDOW_NAMES[] = {
    "CmdMenu",     "CmdEquip", "CmdEquipList",     "CmdOption",  "CmdOptInput", "CmdOptVolume",
    "CmdItemList", "CmdInfo",  "CmdSimpleConfirm", "CmdMessage", "CmdMap"};

// Tests the centre alone, and the hit must be the very same object: a button whose middle is
// covered is left out even if an edge still shows, and so is one whose own child takes the hit
// there.
bool IsReachable(const engine::UiSystem& ui, const engine::UiDrawItem& item) {
    const engine::Vec2 mid{(item.mRect.mMin.x + item.mRect.mMax.x) * 0.5f,
                           (item.mRect.mMin.y + item.mRect.mMax.y) * 0.5f};
    const engine::UiDrawItem* hit = ui.HitTest(item.mToScreen.Apply(mid));
    return hit != nullptr && hit->mObject == item.mObject;
}

std::vector<std::string> ReachableButtons(engine::Engine& engine) {
    const engine::UiSystem& ui = engine.GetUi();
    std::vector<std::string> names;
    for (const engine::UiDrawItem& item : ui.GetDrawList()) {
        if (item.mRaycastTarget && item.mObject != nullptr &&
            item.mObject->GetComponent<engine::UiButton>() != nullptr && IsReachable(ui, item)) {
            names.push_back(item.mObject->GetName());
        }
    }
    return names;
}

// Adds the open windows to `look` and the cell to the same `hero` line Take has begun. Outside the
// dungeon there is no manager to find and both stay as they were.
void DescribeDungeon(engine::Engine& engine, ScreenLook& look, std::ostringstream& hero) {
    auto* maze =
        FindInScene<MazeSceneManager>(engine, MazeSceneManager::SCENE_NAME, "MazeSceneManager");
    if (maze == nullptr) {
        return;
    }
    if (maze->CMD_WINDOW != nullptr) {
        for (size_t i = 0; i < std::size(WINDOW_NAMES); ++i) {
            // The table has no entry for identifier 0, hence the + 1: index 0, "CmdMenu", asks
            // about window 1, and index 10, "CmdMap", about window 11. A new name must keep that
            // order.
            if (maze->CMD_WINDOW->IsOpen(static_cast<W>(i + 1))) {
                look.mWindows.emplace_back(WINDOW_NAMES[i]);
            }
        }
    }
    if (maze->POPUP_WINDOW != nullptr && maze->POPUP_WINDOW->IsOpen()) {
        look.mWindows.push_back(
            maze->POPUP_WINDOW->GetCurrentWindow()->GetSceneObject()->GetName());
    }
    const RoomManager* room = maze->ROOM_MANAGER;
    if (room != nullptr && room->PLAYER != nullptr) {
        const GridPositionData& pos = room->PLAYER->GetGridPosition();
        hero << " cell " << pos.mPosX << ',' << pos.mPosZ << " facing "
             << static_cast<int>(pos.mDirection) << " state " << static_cast<int>(maze->GetState());
    }
}

}  // namespace

ScreenLook ScreenLook::Take(engine::Engine& engine) {
    ScreenLook look;
    look.mScene = engine.GetScenes().GetActiveSceneName();
    look.mButtons = ReachableButtons(engine);
    if (const engine::UiTextEntry* entry = engine.GetUi().GetFocusedEntry()) {
        look.mFocus = entry->GetSceneObject()->GetName();
    }
    const PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    std::ostringstream hero;
    // These figures come from the save data and not from a scene, so they are written in every
    // scene, and spending a coin is enough to change the key.
    hero << "dungeon " << static_cast<int>(psd.mDungeonId) << " floor " << psd.mDungeonFloorNum
         << " hp " << psd.mStatusHpNow << '/' << psd.mStatusHpMax << " stamina "
         << psd.mStatusStaminaNow << '/' << psd.mStatusStaminaMax << " money " << psd.mMoney;
    DescribeDungeon(engine, look, hero);
    if (auto* field = FindInScene<FieldSceneManager>(engine, "FieldSceneManager")) {
        if (field->BUILDING_MANAGER != nullptr) {
            hero << " building " << field->BUILDING_MANAGER->GetCurrentIndex();
        }
    }
    look.mHero = hero.str();
    return look;
}

std::string ScreenLook::Key() const {
    // The bars stay even when a field is empty, so a name cannot pass from one field to the next
    // unnoticed: scene A, hero h, no focus, no window and button B give "A|h|||B,".
    std::string key = mScene + '|' + mHero + '|' + mFocus + '|';
    for (const std::string& w : mWindows) {
        key += w + ',';
    }
    key += '|';
    for (const std::string& b : mButtons) {
        key += b + ',';
    }
    return key;
}

}  // namespace autoplay
