#pragma once

#include "engine/Behaviour.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

// A short line at the top of every scene when a save could not be written;
// it fades by itself and never takes a tap, so play goes on underneath.
class SaveNotice : public engine::Behaviour {
public:
    static constexpr int SORT_ORDER = 900;  // over the scene, under the pause shade
    static constexpr float SHOW_SECONDS = 4.0f;

    static SaveNotice* CreateSaveNotice();

    void Update(float deltaTime) override;

    bool IsShown() const;

    engine::SceneObject* PANEL = nullptr;
    engine::UiText* TXT_NOTICE = nullptr;

private:
    void Show();

    int mSeenFailures = 0;
    float mShowCount = 0.0f;
};
