#pragma once

#include <cstdint>
#include <string>

#include "engine/SceneObject.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "game/frame/SceneNames.h"
#include "game/ids/DirectionId.h"
#include "game/maze/ui/MazeCommands.h"
#include "game/scene/BaseSceneManager.h"

class RoomManager;
class CameraStand;
class PopupWindow;
class CmdWindow;
class CmdSimpleConfirm;

// The dungeon scene's controller: drives the floor and the camera, fades
// between floors, routes the hero's inputs, answers the back key and shares
// a screenshot.
class MazeSceneManager : public BaseSceneManager, public MazeCommands {
public:
    static constexpr const char* SCENE_NAME = SceneNames::MAZE;

    enum class STATE : int32_t { ZERO = 0, ENTER_FLOOR = 1, PLAY = 2, GO_NEXT_FLOOR = 3 };

    static constexpr float FADE_TIME = 0.5f;
    static constexpr const char* SCREENSHOT_FILE_NAME = "gn_ss.png";

    RoomManager* ROOM_MANAGER = nullptr;
    CameraStand* CAMERA_STAND = nullptr;
    PopupWindow* POPUP_WINDOW = nullptr;
    CmdWindow* CMD_WINDOW = nullptr;
    CmdSimpleConfirm* CMD_SIMPLE_CONFIRM = nullptr;
    engine::SceneObject* DEBUG_PANEL = nullptr;
    engine::UiImage* IMG_BLACK_SCREEN = nullptr;
    engine::UiText* TXT_PLAY_TIME = nullptr;
    // Where the share routine tells the player what happened (desktop: the
    // clipboard and the saved picture).
    engine::UiText* TXT_SHARE_NOTICE = nullptr;

    void DoInput(DirectionId::ID dir) override;
    void DoPreTap() override;
    void CancelCharge() override;
    void GoNextFloor() override;
    void EnterFloor(int floorNum);
    // The M key, a gamepad's Back or X: the map window opens or closes.
    void ToggleMap();
    void TapTweetButton();
    void DoWarpFloor5() override;
    void GetDebugMoney() override;

    STATE GetState() const { return mState; }
    float GetStateCount() const { return mStateCount; }
    bool IsSharing() const { return mShareStep != SHARE_STEP::NONE; }
    // "ＰＬＡＹ ＴＩＭＥ　１：２" style label of a play time in seconds.
    static std::string MakePlayTimeText(int playTime, bool eng);

protected:
    void SubStart() override;
    void SubUpdate(float deltaTime) override;
    void SubBackKeyAction() override;
    void SubOnPauseAction() override;

private:
    enum class SHARE_STEP : int32_t { NONE = 0, LABEL = 1, CAPTURE = 2, WAIT_FILE = 3 };

    void ChangeState(STATE state);
    void UpdateState(float deltaTime);
    void UpdateShare();
    void FinishShare();
    void SetBlackScreenAlpha(float alpha);

    STATE mState = STATE::ZERO;
    float mStateCount = 0.0f;
    SHARE_STEP mShareStep = SHARE_STEP::NONE;
    int mShareWaitCount = 0;
    std::string mSharePath;
    float mShareNoticeCount = 0.0f;
};
