#include "game/town/PreTitleSceneManager.h"

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/services/AdMobManager.h"
#include "game/town/TitleSceneManager.h"
#include "game/town/TownLayout.h"

void PreTitleSceneManager::BuildScene() {
    TownLayout::CreateCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    engine::SceneObject::Create("PreTitleSceneManager")->AddComponent<PreTitleSceneManager>();
}

// The desktop window opens windowed and takes a single pointer, so only the
// frame rate is left to set here.
void PreTitleSceneManager::Start() {
    engine::Engine& engine = engine::Engine::Get();
    engine.GetDevice().SetTargetFrameRate(TARGET_FRAME_RATE);
    AdMobManager::Instance().LoadBanner(true);
    engine.GetScenes().LoadScene(TitleSceneManager::SCENE_NAME);
}
