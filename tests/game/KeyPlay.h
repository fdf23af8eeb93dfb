/*
 * Turns goals such as "press this button" or "finish this dive" into key presses, reading the
 * engine's state again before each decision. Every key goes through Press, which also runs frames
 * and counts the press, and that count is what limits a dive. PlayDive calls DiveStep over and
 * over; each call handles one situation, usually with a single key, and leaves the rest to the
 * next call. Menus are worked by FocusOn, which steers by screen positions, and walking by
 * NextStep, which searches the room's grid.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiLayout.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/maze/ui/CmdSimpleConfirm.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/save/Global.h"

// Plays the game with keys only, as a player without a pointer would. It
// looks at what the screen shows (where the focus is, what stands on the
// floor) and acts only by pressing keys through `send`: keyboard events on
// the headless backend, a virtual gamepad's buttons on SDL.
class KeyPlay {
public:
    using Key = engine::KeyCode;
    using Send = std::function<void(Key key, bool down)>;
    using Frames = std::function<void(int frames)>;

    // The engine is kept by reference and must outlive this object. The frames callback has to
    // advance that same engine, or the loops here would never see their keys take effect.
    KeyPlay(engine::Engine& engine, Send send, Frames frames)
        : mEngine(engine), mSend(std::move(send)), mFrames(std::move(frames)) {}

    // The frame after the release lets the game see the key up, so pressing the same key again
    // counts as a new press. A default press thus takes two frames.
    void Press(Key key, int holdFrames = 1) {
        mSend(key, true);
        mFrames(holdFrames);
        mSend(key, false);
        mFrames(1);
        ++mPresses;
    }

    const std::string& Scene() const { return mEngine.GetScenes().GetActiveSceneName(); }
    int GetPresses() const { return mPresses; }

    // The front-most shown button of that name, or null.
    engine::SceneObject* FindButton(const std::string& name) const {
        engine::SceneObject* found = nullptr;
        for (const auto& root : mEngine.GetWorld().GetRoots()) {
            Collect(*root, name, found);
        }
        return found;
    }

    std::string FocusedName() const {
        const engine::UiButton* focused = mEngine.GetUi().GetFocusedButton();
        return focused == nullptr ? std::string() : focused->GetSceneObject()->GetName();
    }

    // An advertisement card is closed with Escape once its countdown allows.
    void DismissAds() {
        // Each try takes 32 frames, two for the press and 30 of waiting. After 20 tries it gives
        // up, so an advertisement may still be showing on return.
        for (int i = 0; i < 20 && IsAdShown(); ++i) {
            Press(Key::ESCAPE);
            mFrames(30);
        }
    }
    bool IsAdShown() const {
        for (const auto& root : mEngine.GetWorld().GetRoots()) {
            if (engine::SceneObject* card = root->FindInDescendants("HouseAdCard");
                card != nullptr && card->IsActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    }

    // Moves the focus with the arrows until it is on the named button.
    bool FocusOn(const std::string& name) {
        DismissAds();
        for (int tries = 0; tries < 40; ++tries) {
            // Looked up anew on every try, because a press runs frames in which the button may
            // vanish or be replaced.
            engine::SceneObject* target = FindButton(name);
            if (target == nullptr) {
                return false;
            }
            const engine::UiButton* focused = mEngine.GetUi().GetFocusedButton();
            if (focused == nullptr) {
                Press(Key::DOWN);  // the first arrow shows the focus
                continue;
            }
            if (focused->GetSceneObject() == target) {
                return true;
            }
            const engine::Vec2 from = ScreenCenter(*focused->GetSceneObject());
            const engine::Vec2 to = ScreenCenter(*target);
            const float dx = to.x - from.x;
            const float dy = to.y - from.y;
            // Along the longer way first; the other way when that one is stuck.
            const bool across = (std::fabs(dx) >= std::fabs(dy)) != (tries % 3 == 2);
            const float d = across ? dx : dy;
            // Already level on the chosen axis, so that arrow would lead away; the other axis is
            // used instead. With dx = 0 and dy = 50, try 2 picks across but still presses DOWN, as
            // screen y grows downwards.
            if (std::fabs(d) < 1.0f) {
                Press(across ? (dy < 0.0f ? Key::UP : Key::DOWN)
                             : (dx < 0.0f ? Key::LEFT : Key::RIGHT));
            } else if (across) {
                Press(d < 0.0f ? Key::LEFT : Key::RIGHT);
            } else {
                Press(d < 0.0f ? Key::UP : Key::DOWN);
            }
        }
        return false;
    }

    // Focuses the named button and presses it with Enter (a gamepad's A).
    bool PressButton(const std::string& name) {
        if (!FocusOn(name)) {
            return false;
        }
        Press(Key::SPACE);
        // Gives the button time to act. True means only that the key was pressed on the focused
        // button, not that anything came of it.
        mFrames(2);
        return true;
    }

    // Plays a dive from the dungeon's first frame until the scene changes.
    bool PlayDive(int maxPresses) {
        // The limit is relative to presses already made: after 30 presses, a maxPresses of 500
        // stops at 530. Frames spent waiting do not count.
        const int limit = mPresses + maxPresses;
        while (mPresses < limit) {
            // True says only that the maze scene is no longer active, not how the dive ended.
            if (Scene() != "MazeScene") {
                return true;
            }
            MazeSceneManager* maze = FindMaze();
            if (maze == nullptr || maze->GetState() != MazeSceneManager::STATE::PLAY) {
                mFrames(10);
                continue;
            }
            DiveStep(*maze);
        }
        return false;
    }

    // Goes up by one for each stairs prompt that DiveStep handles. Nothing here resets it, so
    // several dives add up.
    int mFloorsSeen = 0;

private:
    static void Collect(engine::SceneObject& object, const std::string& name,
                        engine::SceneObject*& found) {
        // Skips the whole subtree. As the walk starts at the roots and stops at each inactive
        // parent, checking the object's own flag is enough to know it is shown.
        if (!object.IsActiveSelf() || object.IsDestroyed()) {
            return;
        }
        if (object.GetName() == name && object.GetComponent<engine::UiButton>() != nullptr) {
            // Later matches overwrite earlier ones, so the last in depth-first order wins. The
            // search must therefore go on after a hit.
            found = &object;
        }
        for (size_t i = 0; i < object.GetChildCount(); ++i) {
            Collect(*object.GetChild(i), name, found);
        }
    }

    // Takes the middle of the rectangle in the object's own space, maps it to the canvas and then
    // to the screen, so buttons on different canvases can be compared. The object must be under a
    // canvas, since the result of FindCanvas is used unchecked.
    static engine::Vec2 ScreenCenter(const engine::SceneObject& object) {
        const engine::UiPlacement p = engine::UiLayout::Place(object);
        const engine::Vec2 mid{(p.mRect.mMin.x + p.mRect.mMax.x) * 0.5f,
                               (p.mRect.mMin.y + p.mRect.mMax.y) * 0.5f};
        return engine::UiLayout::FindCanvas(object)->CanvasToScreen(p.mToCanvas.Apply(mid));
    }

    MazeSceneManager* FindMaze() const {
        for (const auto& root : mEngine.GetWorld().GetRoots()) {
            if (auto* maze = root->GetComponentInChildren<MazeSceneManager>(false)) {
                return maze;
            }
        }
        return nullptr;
    }

    // The order matters: open windows are dealt with before the hero, and a busy hero is waited
    // for before any move is chosen. The maze's windows, room and player are used without null
    // checks, so call this only in the PLAY state, as PlayDive does.
    void DiveStep(MazeSceneManager& maze) {
        if (maze.POPUP_WINDOW != nullptr && maze.POPUP_WINDOW->IsOpen()) {
            // The end of the dive: back to the castle.
            if (!PressButton("BtnCastle")) {
                Press(Key::SPACE);
            }
            return;
        }
        CmdWindow& cmd = *maze.CMD_WINDOW;
        if (cmd.IsOpen(CmdWindow::CMD_WINDOW::CMD_WND_SIMPLE_CONFIRM)) {
            // Down the stairs; anything else is declined.
            const bool stairs =
                maze.CMD_SIMPLE_CONFIRM->CONFIRM_TYPE == CmdSimpleConfirm::TYPE::STAIRS;
            // PressButton runs only for a stairs prompt. Escape covers both other prompts and a
            // BtnOk that could not be focused, so the window does not hold up the dive.
            if (!stairs || !PressButton("BtnOk")) {
                Press(Key::ESCAPE);
            }
            mFloorsSeen += stairs ? 1 : 0;
            mFrames(6);
            return;
        }
        if (cmd.IsCmdWindowOpen()) {
            Press(Key::ESCAPE);
            return;
        }
        RoomManager& room = *maze.ROOM_MANAGER;
        Player& hero = *room.GetPlayer();
        if (hero.IsActioning() || room.GetPlayersAtkReserveDelayCount() > 0.0f) {
            mFrames(2);
            return;
        }
        const GridPositionData& pos = hero.GetGridPosition();
        const int aheadX = pos.GetNextPosX(DirectionId::ID::UP, 1);
        const int aheadZ = pos.GetNextPosZ(DirectionId::ID::UP, 1);
        const Monster* ahead = room.GetMonsterManager()->GetMonsterByGridPos(aheadX, aheadZ);
        if (ahead != nullptr && ahead->IsLiveMonstger()) {
            // Without stamina it waits 20 frames instead of attacking, which uses up none of the
            // press limit.
            if (Global::Instance().GetPlayerSD().mStatusStaminaNow <= 0) {
                mFrames(20);
                return;
            }
            Press(Key::UP);
            mFrames(4);
            return;
        }
        const DirectionId::ID way = NextStep(room, pos);
        // ZERO means there is no goal, no way to it, or the hero is already on it. Turning LEFT
        // then still costs a press, so PlayDive reaches its limit instead of looping on.
        if (way == DirectionId::ID::ZERO || way == pos.mDirection) {
            Press(way == DirectionId::ID::ZERO ? Key::LEFT : Key::UP);
            mFrames(4);
            return;
        }
        // Turns a copy to learn which way is right, leaving the hero's own position alone. If the
        // way is behind, neither side matches and LEFT is pressed; the next call sees the new
        // facing and turns again.
        GridPositionData right = pos;
        right.TurnRight();
        // A turn key turns the hero to that hand (unless reversed in the options).
        Press(right.mDirection == way ? Key::RIGHT : Key::LEFT);
        mFrames(4);
    }

    // The first step of a shortest walk to the stairs, or to the boss.
    static DirectionId::ID NextStep(RoomManager& room, const GridPositionData& from) {
        const RoomData& data = room.GetRoomData();
        // A living boss comes before the stairs, which are looked for only when there is none.
        // With several bosses the last in the list is taken.
        std::optional<std::pair<int, int>> goal;
        for (const Monster* m : room.GetMonsterManager()->GetEnableMonsterList()) {
            if (m->IsBoss() && m->IsLiveMonstger()) {
                goal = {m->GetGridPosition().mPosX, m->GetGridPosition().mPosZ};
            }
        }
        constexpr int N = GameConst::ROOM_SIDE_BLOCK_NUM;
        for (int z = 0; z < N && !goal; ++z) {
            for (int x = 0; x < N && !goal; ++x) {
                if (data.IsStairsBlock(x, z)) {
                    goal = {x, z};
                }
            }
        }
        if (!goal) {
            return DirectionId::ID::ZERO;
        }
        constexpr std::array<std::pair<DirectionId::ID, std::pair<int, int>>, 4> ways{{
            {DirectionId::ID::LEFT, {-1, 0}},
            {DirectionId::ID::RIGHT, {1, 0}},
            {DirectionId::ID::UP, {0, 1}},
            {DirectionId::ID::DOWN, {0, -1}},
        }};
        // Walk back from the goal so every cell knows its way towards it.
        std::array<DirectionId::ID, N * N> towards{};
        std::array<bool, N * N> seen{};
        // First in, first out: cells are visited by growing distance from the goal, which makes
        // the first way found to each a shortest one. The goal is put in without asking whether it
        // can be walked on.
        std::deque<std::pair<int, int>> open{*goal};
        seen[goal->second * N + goal->first] = true;
        while (!open.empty()) {
            const auto [x, z] = open.front();
            open.pop_front();
            for (const auto& [dir, step] : ways) {
                // Steps are subtracted because the search runs backwards. From (5, 5), RIGHT (1,
                // 0) leads to (4, 5), and that cell is marked RIGHT since going right from it
                // reaches (5, 5).
                const int nx = x - step.first;
                const int nz = z - step.second;
                // The bounds must be tested first, as seen and the room data are then read with
                // these coordinates.
                if (nx < 0 || nz < 0 || nx >= N || nz >= N || seen[nz * N + nx] ||
                    !data.IsAbleRideOnBlock(nx, nz)) {
                    continue;
                }
                // Marked when queued, not when visited, so no cell enters the queue twice and a
                // later, longer way cannot overwrite its direction.
                seen[nz * N + nx] = true;
                towards[nz * N + nx] = dir;
                open.push_back({nx, nz});
            }
        }
        return towards[from.mPosZ * N + from.mPosX];
    }

    engine::Engine& mEngine;
    Send mSend;
    Frames mFrames;
    int mPresses = 0;
};
