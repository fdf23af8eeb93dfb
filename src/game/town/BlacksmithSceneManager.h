/*
 * Declares the component that runs the workshop scene, with pointers to the room, the hero, the
 * owner, the menu and two labels, and overrides for the start, update and pause steps. The owner's
 * lines go through one private SerifTyper, and a tap on the speech panel is handed straight to it.
 */
#pragma once

#include <string>

#include "game/frame/SceneNames.h"
#include "game/scene/BaseSceneManager.h"
#include "game/town/SerifTyper.h"

namespace engine {
class UiText;
}
class BlacksmithMenu;
class BuildingInterior;
class Mob;
class Player;

// The workshop: the owner behind the counter, his typed lines, and the menu.
class BlacksmithSceneManager : public BaseSceneManager {
public:
    static constexpr const char* SCENE_NAME = SceneNames::BLACKSMITH;
    static constexpr float SERIF_INTERVAL = SerifTyper::SERIF_INTERVAL;

    // These start null and are filled in from outside, so they must be set before code relies on
    // them.
    BlacksmithMenu* BLACKSMITH_MENU = nullptr;
    BuildingInterior* BUILDING_INTERIOR = nullptr;
    Player* PLAYER = nullptr;
    Mob* OWNER = nullptr;
    engine::UiText* TXT_ONNERS_SERIF = nullptr;
    engine::UiText* TXT_GO_FIELD_LABEL = nullptr;

    static void BuildScene();

    void TapPanel() { mOwnersSerif.Tap(); }
    void TapGoField();
    void SetOwnerSerif(const std::string& str);
    void AddOwnerSerif(const std::string& str);

protected:
    void SubStart() override;
    void SubUpdate(float deltaTime) override;
    void SubOnPauseAction() override;

private:
    SerifTyper mOwnersSerif;
};
