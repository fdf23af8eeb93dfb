#pragma once

#include "game/frame/SceneNames.h"
#include "game/scene/BaseSceneManager.h"

namespace engine {
class UiText;
}

// Asks the player to restart after a failed load. Nothing switches here
// today (loads fall back to the backup or to fresh records); it is kept for
// platforms whose storage can fail outright.
class DataLoadErrorSceneManager : public BaseSceneManager {
public:
    static constexpr const char* SCENE_NAME = SceneNames::DATA_LOAD_ERROR;

    engine::UiText* TXT_MESSAGE = nullptr;
    engine::UiText* TXT_BUTTON_LABEL = nullptr;

    static void BuildScene();
    void TapExit();

protected:
    void SubStart() override;
};
