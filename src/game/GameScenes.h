#pragma once

#include <string>

namespace engine {
class SceneManager;
}

// Every scene of the game, by name, and the one the game starts with.
class GameScenes {
public:
    static constexpr const char* START_SCENE = "PreTitleScene";
    static void RegisterAll(engine::SceneManager& scenes);
};
