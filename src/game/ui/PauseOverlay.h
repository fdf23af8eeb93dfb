#pragma once

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

// The player's pause in every scene: P (a gamepad's Start) stops game time
// and lays a shade with the word over everything; P again or a tap goes on.
// It runs while time stands, so it can hear the key that ends it.
class PauseOverlay : public engine::Behaviour {
public:
    static constexpr int SORT_ORDER = 1000;  // in front of every scene canvas

    static PauseOverlay* CreatePauseOverlay();
    // The current scene's overlay, or null.
    static PauseOverlay* FindInScene();

    bool RunsWhileTimeStopped() const override { return true; }
    void Update(float deltaTime) override;

    void SetPaused(bool paused);
    bool IsPaused() const;

    engine::SceneObject* SHADE = nullptr;
    engine::UiText* TXT_PAUSE = nullptr;
    engine::UiText* TXT_HINT = nullptr;
};
