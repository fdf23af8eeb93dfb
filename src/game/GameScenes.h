#pragma once

#include <string>

#include "game/frame/SceneNames.h"

namespace engine {
class SceneManager;
}

// Every scene of the game, by name, and the one the game starts with.
class GameScenes {
public:
    static constexpr const char* START_SCENE = SceneNames::PRE_TITLE;
    static void RegisterAll(engine::SceneManager& scenes);
};
