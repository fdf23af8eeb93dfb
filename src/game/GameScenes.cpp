#include "game/GameScenes.h"

#include "engine/SceneManager.h"

void GameScenes::RegisterAll(engine::SceneManager& scenes) {
    (void)scenes;
}
