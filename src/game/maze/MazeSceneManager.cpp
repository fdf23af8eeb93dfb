/*
 * Runs the dungeon scene as a small state machine: enter a floor under a black screen, play, fade
 * out, and enter the next. ChangeState does the work of entering a state, and UpdateState counts
 * down the fade and moves on. Each frame updates the room first, then the map and camera that
 * follow the hero, then the fade. Hero input passes through here to the room manager and is held
 * back outside play. A second sequence, apart from the floor states, takes a screenshot and shares
 * it over several frames.
 */
#include "game/maze/MazeSceneManager.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Input.h"
#include "game/frame/GameConst.h"
#include "game/maze/CameraStand.h"
#include "game/maze/RoomManager.h"
#include "game/maze/ui/CmdMap.h"
#include "game/maze/ui/CmdMenu.h"
#include "game/maze/ui/CmdSimpleConfirm.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/ui/ImageUtil.h"
#include "game/ui/PauseOverlay.h"
#include "game/ui/StringConverter.h"

namespace {

// Counted in frames; the file is not looked for until more than this many have passed in the
// waiting step.
constexpr int SHARE_MIN_WAIT = 4;
constexpr float SHARE_NOTICE_TIME = 4.0f;
constexpr int DEBUG_MONEY = 100;
// One less than the five floors of the warp, because the normal change of floor adds the last one.
constexpr int DEBUG_WARP_FLOORS = 4;

}  // namespace

void MazeSceneManager::SubStart() {
    if (DEBUG_PANEL != nullptr) {
        DEBUG_PANEL->SetActive(false);
    }
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->OpenCmdMenu();
    }
    // This must come before ENTER_FLOOR, which builds the floor at once from the dungeon
    // parameters chosen here.
    if (ROOM_MANAGER != nullptr) {
        ROOM_MANAGER->InitRoomManager();
    }
    ChangeState(STATE::ENTER_FLOOR);
}

void MazeSceneManager::SubUpdate(float deltaTime) {
    const engine::Input& input = engine::Engine::Get().GetInput();
    if (input.GetKeyDown(engine::KeyCode::TAB) && CMD_WINDOW != nullptr &&
        CMD_WINDOW->CMD_MENU != nullptr) {
        CMD_WINDOW->CMD_MENU->ToggleKeyFocus();
    }
    if (input.GetKeyDown(engine::KeyCode::M)) {
        ToggleMap();
    }
    // The room goes first because it may move the hero; the map and the camera then follow his new
    // place within the same frame.
    if (ROOM_MANAGER != nullptr) {
        ROOM_MANAGER->UpdateRoom(deltaTime);
    }
    if (CMD_WINDOW != nullptr && CMD_WINDOW->CMD_MAP != nullptr) {
        CMD_WINDOW->CMD_MAP->FollowHero();
    }
    if (CAMERA_STAND != nullptr) {
        CAMERA_STAND->UpdateCameraStand(deltaTime);
    }
    UpdateState(deltaTime);
    // Runs after the camera and the fade step, since the latter may just have built a new floor
    // and moved the hero.
    if (ROOM_MANAGER != nullptr) {
        ROOM_MANAGER->KeepHeroInView();
    }
    UpdateShare();
    if (mShareNoticeCount > 0.0f) {
        mShareNoticeCount -= deltaTime;
        if (mShareNoticeCount <= 0.0f && TXT_SHARE_NOTICE != nullptr) {
            TXT_SHARE_NOTICE->SetText("");
        }
    }
}

// While a popup or a command window is open the key does nothing here, so the question about going
// to the title cannot open on top of it.
void MazeSceneManager::SubBackKeyAction() {
    if ((POPUP_WINDOW != nullptr && POPUP_WINDOW->IsOpen()) ||
        (CMD_WINDOW != nullptr && CMD_WINDOW->IsCmdWindowOpen())) {
        return;
    }
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->OpenSimpleConfirm(CmdSimpleConfirm::TYPE::GO_TITLE);
    }
}

// The dive's end is recorded only on the way to the castle; a game closed on
// the result must not start again on the floor it ended on.
void MazeSceneManager::SubOnPauseAction() {
    // A fight must not go on the moment the window comes back, before the
    // player's hands are back: the player's own pause waits for P or a tap.
    const bool popupOpen = POPUP_WINDOW != nullptr && POPUP_WINDOW->IsOpen();
    if (mState == STATE::PLAY && !popupOpen) {
        if (PauseOverlay* overlay = PauseOverlay::FindInScene()) {
            overlay->SetPaused(true);
        }
    }
    if (POPUP_WINDOW != nullptr && POPUP_WINDOW->POPUP_DEATH_MENU != nullptr &&
        POPUP_WINDOW->GetCurrentWindow() == POPUP_WINDOW->POPUP_DEATH_MENU) {
        POPUP_WINDOW->POPUP_DEATH_MENU->SaveResultForNextStart();
    }
}

void MazeSceneManager::DoInput(DirectionId::ID dir) {
    if (mState != STATE::PLAY) {
        return;
    }
    // The confirm window gets the down key first. If it accepts the key, the hero must not act on
    // it as well.
    if (dir == DirectionId::ID::DOWN && CMD_WINDOW != nullptr &&
        CMD_WINDOW->IsOpen(CmdWindow::CMD_WINDOW::CMD_WND_SIMPLE_CONFIRM) &&
        CMD_SIMPLE_CONFIRM != nullptr && CMD_SIMPLE_CONFIRM->TapDownKey()) {
        return;
    }
    if (ROOM_MANAGER != nullptr) {
        ROOM_MANAGER->InputKey(dir);
    }
}

void MazeSceneManager::DoPreTap() {
    if (mState == STATE::PLAY && ROOM_MANAGER != nullptr) {
        ROOM_MANAGER->InputPreTap();
    }
}

// Unlike the other inputs this one is not limited to play, so a charge can still be dropped while
// the screen fades.
void MazeSceneManager::CancelCharge() {
    if (ROOM_MANAGER != nullptr) {
        ROOM_MANAGER->CancelCharge();
    }
}

// Only starts the fade. The floor number goes up in UpdateState, once the screen is black.
void MazeSceneManager::GoNextFloor() {
    ChangeState(STATE::GO_NEXT_FLOOR);
}

// The map key works wherever the menu bar's map button could be pressed.
void MazeSceneManager::ToggleMap() {
    const bool popupOpen = POPUP_WINDOW != nullptr && POPUP_WINDOW->IsOpen();
    if (popupOpen || CMD_WINDOW == nullptr || CMD_WINDOW->CMD_MENU == nullptr ||
        !CMD_WINDOW->IsOpen(CmdWindow::CMD_WINDOW::CMD_WND_MENU)) {
        return;
    }
    CMD_WINDOW->CMD_MENU->TapMapButton();
}

// The room places the hero, so the camera is adjusted last; it then starts behind him instead of
// swinging over from the previous floor's angle.
void MazeSceneManager::EnterFloor(int floorNum) {
    if (CMD_WINDOW != nullptr && CMD_WINDOW->CMD_MAP != nullptr) {
        CMD_WINDOW->CMD_MAP->ResetFloor();
    }
    if (ROOM_MANAGER != nullptr) {
        ROOM_MANAGER->InitRoom(floorNum);
    }
    if (CAMERA_STAND != nullptr) {
        CAMERA_STAND->AdjustPlayer();
    }
}

void MazeSceneManager::SetBlackScreenAlpha(float alpha) {
    if (IMG_BLACK_SCREEN != nullptr) {
        ImageUtil::SetColorA(IMG_BLACK_SCREEN, alpha);
        // Fully clear, it must not catch the touches meant for the floor.
        IMG_BLACK_SCREEN->GetSceneObject()->SetActive(alpha > 0.0f);
    }
}

// The count is cleared first and set again only by the two fading states. Entering a floor builds
// all of it inside this call, while the screen is fully black.
void MazeSceneManager::ChangeState(STATE state) {
    mState = state;
    mStateCount = 0.0f;
    switch (state) {
        case STATE::GO_NEXT_FLOOR:
            mStateCount = FADE_TIME;
            SetBlackScreenAlpha(0.0f);
            AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_STAIRS);
            break;
        case STATE::ENTER_FLOOR:
            mStateCount = FADE_TIME;
            SetBlackScreenAlpha(1.0f);
            // The number is read from the save data, so whoever changes the floor must update it
            // there before this state is entered.
            EnterFloor(Global::Instance().GetPlayerSD().mDungeonFloorNum);
            break;
        case STATE::PLAY:
        case STATE::ZERO:
            break;
    }
}

void MazeSceneManager::UpdateState(float deltaTime) {
    if (mStateCount > 0.0f) {
        mStateCount = std::max(mStateCount - deltaTime, 0.0f);
    }
    if (mState == STATE::GO_NEXT_FLOOR) {
        // The factor 2 is one divided by FADE_TIME and must change with it. A count of 0.5 gives
        // alpha 0, 0.25 gives 0.5 and 0 gives 1; the fade in below runs the other way.
        SetBlackScreenAlpha(1.0f - 2.0f * mStateCount);
        if (mStateCount <= 0.0f) {
            // The order matters: the number is raised, the room does its work for the move, and
            // the result is saved before ENTER_FLOOR reads the new number. The fresh count of that
            // state is first reduced on the next frame.
            Global::Instance().GetPlayerSD().mDungeonFloorNum += 1;
            if (ROOM_MANAGER != nullptr) {
                ROOM_MANAGER->FloorMoveProcess();
            }
            Global::Instance().SavePlayerSD();
            ChangeState(STATE::ENTER_FLOOR);
        }
    } else if (mState == STATE::ENTER_FLOOR) {
        SetBlackScreenAlpha(2.0f * mStateCount);
        if (mStateCount <= 0.0f) {
            ChangeState(STATE::PLAY);
        }
    }
}

// Seconds are dropped and hours are not folded into days: 3725 seconds give 1 hour and 62 - 60 = 2
// minutes.
std::string MazeSceneManager::MakePlayTimeText(int playTime, bool eng) {
    const int hours = playTime / 3600;
    const int minutes = playTime / 60 - hours * 60;
    const std::string h = StringConverter::Num2FullwidthStr(hours, true, 0, "");
    const std::string m = StringConverter::Num2FullwidthStr(minutes, true, 0, "");
    return eng ? "ＰＬＡＹ ＴＩＭＥ　" + h + "：" + m : "プレー時間　" + h + "時間" + m + "分";
}

void MazeSceneManager::TapTweetButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    // A second tap during a running share makes the sound but does not start the sequence again.
    if (mShareStep != SHARE_STEP::NONE) {
        return;
    }
    if (TXT_PLAY_TIME != nullptr) {
        TXT_PLAY_TIME->SetText(MakePlayTimeText(Global::Instance().GetSystemSD().mPlayTime,
                                                Global::Instance().IsEnglish()));
    }
    // The label is drawn this frame; the capture is asked for on the next.
    mShareStep = SHARE_STEP::LABEL;
}

// Takes at most one step of the share per frame. The early returns keep the label, the capture and
// the waiting on separate frames.
void MazeSceneManager::UpdateShare() {
    if (mShareStep == SHARE_STEP::LABEL) {
        mShareStep = SHARE_STEP::CAPTURE;
        return;
    }
    if (mShareStep == SHARE_STEP::CAPTURE) {
        engine::Device& device = engine::Engine::Get().GetDevice();
        mSharePath = device.GetDataPath() + "/" + SCREENSHOT_FILE_NAME;
        device.CaptureScreen(mSharePath);
        mShareWaitCount = 0;
        mShareStep = SHARE_STEP::WAIT_FILE;
        return;
    }
    if (mShareStep != SHARE_STEP::WAIT_FILE) {
        return;
    }
    // The count before the increase is one less than the frames waited. On the fifth waiting frame
    // it is 4, and 4 + 1 > 4 allows the first look for the file. After SS_WAIT_COUNT frames the
    // share goes ahead even if no file has turned up, so the sequence cannot hang.
    const int count = mShareWaitCount++;
    if (count >= GameConst::SS_WAIT_COUNT - 1 ||
        (count + 1 > SHARE_MIN_WAIT && engine::Engine::Get().GetFiles().Exists(mSharePath))) {
        FinishShare();
    }
}

void MazeSceneManager::FinishShare() {
    const bool eng = Global::Instance().IsEnglish();
    const std::string text =
        std::string(" ") + (eng ? GameConst::TWEET_TAG_ENG : GameConst::TWEET_TAG_JPN) + " ";
    const std::string notice = engine::Engine::Get().GetDevice().Share(
        text, GameConst::APP_URL_REDIRECT_SHORT, mSharePath);
    // The play time is on screen only for the picture, so it is removed once the capture is over.
    if (TXT_PLAY_TIME != nullptr) {
        TXT_PLAY_TIME->SetText("");
    }
    // Only whether the returned notice is empty matters; its words are not shown.
    if (TXT_SHARE_NOTICE != nullptr && !notice.empty()) {
        // Desktop: the text and link went to the clipboard and the picture to
        // the data folder; a player is told so, never shown the folder's path.
        TXT_SHARE_NOTICE->SetText(
            eng ? "ＳＨＡＲＥ　ＴＥＸＴ　ＣＯＰＩＥＤ．\nＰＩＣＴＵＲＥ　ＳＡＶＥＤ．"
                : "シェア文をコピーしました。\n画像を保存しました。");
        mShareNoticeCount = SHARE_NOTICE_TIME;
    }
    // Back to NONE, which lets the next tap through.
    mShareStep = SHARE_STEP::NONE;
}

// From floor 3 the number becomes 7 here, and the fade's own step makes it 8. Going through the
// normal state keeps the saving and the building of the floor in one place.
void MazeSceneManager::DoWarpFloor5() {
    if (!Global::Instance().IsDebug()) {
        return;
    }
    Global::Instance().GetPlayerSD().mDungeonFloorNum += DEBUG_WARP_FLOORS;
    ChangeState(STATE::GO_NEXT_FLOOR);
}

void MazeSceneManager::GetDebugMoney() {
    if (!Global::Instance().IsDebug()) {
        return;
    }
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_COIN);
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    // The sum is capped at the most money a player may hold.
    psd.mMoney = std::min(psd.mMoney + DEBUG_MONEY, GameConst::MAX_MONEY_VALUE);
}
