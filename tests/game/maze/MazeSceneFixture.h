#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/SceneWorld.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiLayout.h"
#include "engine/UiText.h"
#include "game/GameFixture.h"
#include "game/GameScenes.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/TrapManager.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/ControllPanel.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/save/Global.h"

// The whole dungeon scene, played through the pointer, the keys and the
// buttons on screen. The town scenes are stand-ins that only record that
// they were loaded.
class MazeSceneFixture : public GameFixture {
protected:
    using W = CmdWindow::CMD_WINDOW;
    static constexpr engine::Vec2 VIEW_POINT{360.0f, 660.0f};  // the 3D view, clear of every panel
    static constexpr int RANDOM_SEED = 20261223;

    void SetUp() override {
        GameFixture::SetUp();
        Global::DestroyInstance();
        // Monsters act on the shared stream: seeded, every run plays the same.
        engine::Random::InitState(RANDOM_SEED);
        GameScenes::RegisterAll(mEngine->GetScenes());
        for (const char* town : {"CastleScene", "FieldScene", "TitleScene"}) {
            mEngine->GetScenes().Register(town, [] {});
        }
        PlayerSaveData& save = Save();
        save.ChangeDungeonId(DungeonId::ID::PLAIN, 0);
        save.mDungeonSeed = 1234567;
        save.mDungeonFloorNum = 1;
        save.mChallengeNum = 5;
        save.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 1, 0);
        save.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 1, 0);
        save.mCurrentWeaponIndex = 0;
        save.mCurrentArmorIndex = 0;
    }
    void TearDown() override {
        Global::DestroyInstance();
        GameFixture::TearDown();
    }

    void SetEnglish(bool eng) { Global::Instance().SetEnglishFlg(eng); }

    // Starts the scene and plays through the fade-in.
    void EnterMaze() {
        ASSERT_TRUE(mEngine->StartScene("MazeScene"));
        mManager = FindRoot()->Find("MazeSceneManager")->GetComponent<MazeSceneManager>();
        ASSERT_NE(mManager, nullptr);
        Frames(40);
        ASSERT_EQ(mManager->GetState(), MazeSceneManager::STATE::PLAY);
    }

    engine::SceneObject* FindRoot() const {
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            if (root->GetName() == "MazeScene") {
                return root.get();
            }
        }
        return nullptr;
    }
    engine::SceneObject* Ui(const std::string& path) const {
        engine::SceneObject* object = FindRoot()->Find("MazeCanvas/" + path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    std::string Text(const std::string& path) const {
        auto* text = Ui(path)->GetComponentInChildren<engine::UiText>(true);
        return text == nullptr ? std::string() : text->GetText();
    }
    bool Shown(const std::string& path) const { return Ui(path)->IsActiveInHierarchy(); }

    // The screen point (pixels, y down) at the middle of a widget.
    engine::Vec2 ScreenCenter(const engine::SceneObject& object) const {
        const engine::UiPlacement p = engine::UiLayout::Place(object);
        const engine::Vec2 mid{(p.mRect.mMin.x + p.mRect.mMax.x) * 0.5f,
                               (p.mRect.mMin.y + p.mRect.mMax.y) * 0.5f};
        return engine::UiLayout::FindCanvas(object)->CanvasToScreen(p.mToCanvas.Apply(mid));
    }
    // Presses and releases the pointer over a button, as a finger would.
    void Click(const std::string& path) {
        engine::SceneObject* object = Ui(path);
        ASSERT_TRUE(object->IsActiveInHierarchy()) << path << " is hidden";
        const engine::Vec2 at = ScreenCenter(*object);
        mPlatform->PushPointerDown(at);
        mPlatform->PushPointerUp(at);
        Frames(1);
    }
    // A tap on the 3D view: charge start at the press, forward at the release.
    void TapView() {
        mPlatform->PushPointerDown(VIEW_POINT);
        mPlatform->PushPointerUp(VIEW_POINT);
        Frames(1);
    }
    void Swipe(float dx) {
        mPlatform->PushPointerDown(VIEW_POINT);
        mPlatform->PushPointerMove({VIEW_POINT.x + dx * 0.5f, VIEW_POINT.y});
        mPlatform->PushPointerMove({VIEW_POINT.x + dx, VIEW_POINT.y});
        mPlatform->PushPointerUp({VIEW_POINT.x + dx, VIEW_POINT.y});
        Frames(1);
    }
    void Key(engine::KeyCode key) {
        mPlatform->PushKey(key, true);
        Frames(1);
        mPlatform->PushKey(key, false);
        Frames(1);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Scene set-up only (no input): clears the floor around the hero.
    void ClearMonsters() {
        for (Monster* monster : Room().GetMonsterManager()->GetEnableMonsterList()) {
            monster->SetMonsterEnableFlg(false);
        }
    }
    // A free floor cell next to the hero's, turning the hero to face it.
    bool FaceFreeCell() {
        Player& hero = Hero();
        for (DirectionId::ID dir : {DirectionId::ID::UP, DirectionId::ID::RIGHT,
                                    DirectionId::ID::DOWN, DirectionId::ID::LEFT}) {
            hero.SetDirection(dir);
            const GridPositionData next = Ahead();
            if (Room().GetRoomData().IsAbleRideOnBlock(next.mPosX, next.mPosZ) &&
                !Room().GetRoomData().IsStairsBlock(next.mPosX, next.mPosZ) &&
                Room().TRAP_MANAGER->GetTrapByGridPos(next.mPosX, next.mPosZ) == nullptr) {
                return true;
            }
        }
        return false;
    }
    GridPositionData Ahead() const {
        const GridPositionData& pos = Hero().GetGridPosition();
        GridPositionData next = pos;
        next.mPosX = pos.GetNextPosX(DirectionId::ID::UP, 1);
        next.mPosZ = pos.GetNextPosZ(DirectionId::ID::UP, 1);
        return next;
    }

    static PlayerSaveData& Save() { return Global::Instance().GetPlayerSD(); }
    static ShareData& Share() { return Global::Instance().GetShareData(); }
    RoomManager& Room() const { return *mManager->ROOM_MANAGER; }
    Player& Hero() const { return *Room().GetPlayer(); }
    CmdWindow& Cmd() const { return *mManager->CMD_WINDOW; }
    ControllPanel& Controls() const { return *Room().CMD_WINDOW->CONTROL_PANEL; }
    const std::string& ActiveScene() const { return mEngine->GetScenes().GetActiveSceneName(); }

    MazeSceneManager* mManager = nullptr;
};
