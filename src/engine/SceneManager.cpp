/*
 * Keeps builder functions by name and swaps scenes in two steps: a request only stores a name, and
 * applying a taken name later replaces the world's content.
 */
#include "engine/SceneManager.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/SceneWorld.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    mBuilders[name] = std::move(builder);
}

std::vector<std::string> SceneManager::GetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : mBuilders) {
        (void)builder;
        names.push_back(name);
    }
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        if (Engine::HasInstance()) {
            Engine::Get().GetDevice().Log("unknown scene " + name);
        }
        return;
    }
    mPending = name;
}

std::string SceneManager::TakePending() {
    std::string pending;
    // The swap leaves mPending empty, so one request is handed out once.
    pending.swap(mPending);
    return pending;
}

bool SceneManager::ApplyLoad(const std::string& name, SceneWorld& world) {
    auto it = mBuilders.find(name);
    if (it == mBuilders.end()) {
        return false;
    }
    // Reached only for a known name, so an unknown one leaves the current scene as it is.
    world.ClearScene();
    mActive = name;
    // Awake is held back until both builders have run, so it finds their objects in place.
    world.BeginDeferAwake();
    it->second();
    if (mShared) {
        mShared();
    }
    world.EndDeferAwake();
    return true;
}

}  // namespace engine
