#pragma once

#include "engine/Behaviour.h"
#include "game/frame/SceneNames.h"

// The start-up scene: sets the frame rate, asks for the banner and moves on to the title.
class PreTitleSceneManager : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = SceneNames::PRE_TITLE;
    static constexpr int TARGET_FRAME_RATE = 60;

    static void BuildScene();
    void Start() override;
};
