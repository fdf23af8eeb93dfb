#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/UiImage.h"
#include "engine/UiPointerEvent.h"
#include "game/ids/InputTypeId.h"
#include "game/ids/TapPositionId.h"
#include "game/ui/SwipeTracker.h"

class MazeCommands;
class HudPanel;

// Turns touches (and the desktop keys) into the hero's four inputs, and owns
// the touch layout and the down button's label and flash.
class ControllPanel : public engine::Behaviour {
public:
    enum class DOWN_BTN_STATE : int32_t { NO_CHANGE = 0, SKILL = 1, STAIRS = 2, TAKE = 3 };

    static constexpr float DOWN_TAP_FLASH = 0.5f;
    static constexpr float FLASH_FADE_SPEED = 3.0f;
    static constexpr const char* LEFT_TOUCH_PANEL = "LeftTouchPanel";
    static constexpr const char* RIGHT_TOUCH_PANEL = "RightTouchPanel";
    static constexpr const char* DOWN_TOUCH_PANEL = "DownTouchPanel";

    MazeCommands* MAZE_SCENE_MANAGER = nullptr;
    HudPanel* HUD_PANEL = nullptr;
    engine::SceneObject* BUTTON_PANEL = nullptr;
    engine::SceneObject* CENTER_POSITION_ITEMS = nullptr;
    engine::SceneObject* LEFT_POSITION_ITEMS = nullptr;
    engine::SceneObject* RIGHT_POSITION_ITEMS = nullptr;
    engine::UiImage* IMG_DOWN_BTN_FLASH = nullptr;

    void Start() override;
    void Update(float deltaTime) override;
    void OnApplicationPause(bool paused) override;

    void PointerDown(const engine::UiPointerEvent& data);
    void PointerDrag(const engine::UiPointerEvent& data);
    void PointerUp(const engine::UiPointerEvent& data);
    // A touch that begins on one of the touch areas: it may still swipe, which
    // turns and takes the touch from the area; else the area's tap stands alone.
    void ButtonTouchDown();
    void TapLeft();
    void TapRight();
    void TapDown();
    void TapCenter();

    void ChangeTapPosition(InputTypeId::ID typeId, TapPositionId::ID positionId, int adjustValue,
                           bool save);
    void ChangeDownButtonLabel(DOWN_BTN_STATE state, bool flash);
    void SetButtonPanelEnableFlg(bool flg);
    // Whether the Down key presses the down button; off while the controls show
    // under the input settings, whose rows the keys' focus walks down instead.
    void SetDownKeyShortcut(bool on);

    static void SetPositionX(engine::SceneObject* target, float x);
    static void SetSize(engine::SceneObject* target, float width, float height);
    static void SetAngleZ(engine::SceneObject* target, float z);
    void SetCenterTapPositionAdjustValue(bool tap, int value);
    void SetLeftTapPositionAdjustValue(bool tap, int value);
    void SetRightTapPositionAdjustValue(bool tap, int value);

    DOWN_BTN_STATE GetDownBtnState() const { return mDownBtnStateCache; }
    float GetDownBtnFlashCount() const { return mDownBtnFlashCount; }
    static const char* GetDownButtonLabel(DOWN_BTN_STATE state, bool eng);

private:
    engine::SceneObject* GetPositionItems(TapPositionId::ID positionId) const;
    void HandleKeys();
    void FitFlashToDownPanel(engine::SceneObject* downPanel);

    DOWN_BTN_STATE mDownBtnStateCache = DOWN_BTN_STATE::SKILL;
    float mDownBtnFlashCount = 0.0f;
    SwipeTracker mSwipe;
    bool mTouchOnButtonFlg = false;
    bool mKeyHoldFlg = false;
};
