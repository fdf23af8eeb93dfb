/*
 * Connects scene names with the functions that build those scenes.
 */
#include "game/town/TownScenes.h"

#include "engine/SceneManager.h"
#include "game/town/BlacksmithSceneManager.h"
#include "game/town/CastleSceneManager.h"
#include "game/town/DataLoadErrorSceneManager.h"
#include "game/town/FieldSceneManager.h"
#include "game/town/PreTitleSceneManager.h"
#include "game/town/TitleSceneManager.h"

// Has to run before a scene is loaded by one of these names. The title, for instance, asks for
// FieldSceneManager's scene by name alone, so a new town scene needs a line here as well as its
// own BuildScene.
void TownScenes::RegisterAll(engine::SceneManager& scenes) {
    scenes.Register(PreTitleSceneManager::SCENE_NAME, [] { PreTitleSceneManager::BuildScene(); });
    scenes.Register(TitleSceneManager::SCENE_NAME, [] { TitleSceneManager::BuildScene(); });
    scenes.Register(FieldSceneManager::SCENE_NAME, [] { FieldSceneManager::BuildScene(); });
    scenes.Register(BlacksmithSceneManager::SCENE_NAME,
                    [] { BlacksmithSceneManager::BuildScene(); });
    scenes.Register(CastleSceneManager::SCENE_NAME, [] { CastleSceneManager::BuildScene(); });
    scenes.Register(DataLoadErrorSceneManager::SCENE_NAME,
                    [] { DataLoadErrorSceneManager::BuildScene(); });
}
