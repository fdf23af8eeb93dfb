/*
 * Gives the scene manager one build function for each scene name, takes the town's scenes from
 * their own registrar, and sets one shared builder that creates the pause overlay before the save
 * notice.
 */
#include "game/GameScenes.h"

#include "engine/SceneManager.h"
#include "game/actors/TestSceneManager.h"
#include "game/maze/MazeSceneBuilder.h"
#include "game/maze/MazeSceneManager.h"
#include "game/town/TownScenes.h"
#include "game/ui/PauseOverlay.h"
#include "game/ui/SaveNotice.h"

void GameScenes::RegisterAll(engine::SceneManager& scenes) {
    scenes.Register(TestSceneManager::SCENE_NAME, [] { TestSceneManager::BuildScene(); });
    scenes.Register(MazeSceneManager::SCENE_NAME, [] { MazeSceneBuilder::Build(); });
    TownScenes::RegisterAll(scenes);
    scenes.SetSharedBuilder([] {
        PauseOverlay::CreatePauseOverlay();
        SaveNotice::CreateSaveNotice();
    });
}
