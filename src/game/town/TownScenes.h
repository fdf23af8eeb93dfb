#pragma once

namespace engine {
class SceneManager;
}

// The start-up, title, field, castle, blacksmith and data-load-error scenes.
class TownScenes {
public:
    static void RegisterAll(engine::SceneManager& scenes);
};
