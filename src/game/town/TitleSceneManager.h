#pragma once

#include "game/frame/SceneNames.h"
#include "game/scene/BaseSceneManager.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine
class BuildingInterior;
class Player;

// The title: the hero in a small room, the version, the blinking start text,
// credits, and the hidden maintenance controls. A tap decides where the
// player goes: the tutorial, an unfinished dive, or the field.
class TitleSceneManager : public BaseSceneManager {
public:
    static constexpr const char* SCENE_NAME = SceneNames::TITLE;
    static constexpr int FIRST_GESTURE_NUM = 5;
    static constexpr float BLINK_SPEED = 0.5f;

    BuildingInterior* BUILDING_INTERIOR = nullptr;
    Player* PLAYER = nullptr;
    engine::SceneObject* CREDIT_PANEL = nullptr;
    engine::UiText* TEXT_VERSION = nullptr;
    engine::UiText* TEXT_TAPTOSTART = nullptr;
    engine::SceneObject* BTN_DEBUG = nullptr;
    engine::SceneObject* BTN_LANGUAGE = nullptr;
    engine::SceneObject* BTN_RESET = nullptr;
    engine::UiText* TXT_DEBUG_LABEL = nullptr;
    engine::UiText* TXT_LANGUAGE_LABEL = nullptr;
    engine::UiText* TXT_CREDIT = nullptr;
    engine::UiText* TXT_ZUBGAMES = nullptr;
    engine::SceneObject* QUIT_CONFIRM = nullptr;
    engine::UiText* TXT_QUIT = nullptr;
    engine::UiText* TXT_QUIT_YES = nullptr;
    engine::UiText* TXT_QUIT_NO = nullptr;

    static void BuildScene();

    void TapStart();
    void TapLanguage();
    void TapDebug();
    void TapResetData();
    void TapCredit();
    void CloseCredit();
    void TapZubgames();
    void TapPrivacyPolicy();
    void UpdateCredit();
    void OpenQuitConfirm();
    void CloseQuitConfirm();
    void TapQuitYes();

    int GetPlayerCnt() const { return mPlayerCnt; }
    float GetTapTextCnt() const { return mTapTextCnt; }
    // Opacity of the start text at a blink phase in [0, 1).
    static float CalcTapTextAlpha(float phase);

protected:
    void SubStart() override;
    void SubUpdate(float deltaTime) override;
    void SubBackKeyAction() override;

private:
    enum class START_GOES { TUTORIAL, DIVE, FIELD };
    static START_GOES StartGoes();
    // Names the models of where the start button leads, to have them ready.
    static void ExpectStartScene();
    void UpdatePlayerGesture();

    int mPlayerCnt = FIRST_GESTURE_NUM;
    float mTapTextCnt = 0.0f;
};
