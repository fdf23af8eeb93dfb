#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens/LayoutInspector.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace screens {

// Brings a running engine to a screen state the way a player would get
// there: fresh records, a scene started, frames stepped, buttons tapped.
class ScreenDriver {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    explicit ScreenDriver(engine::Engine& engine) : mEngine(engine) {}

    engine::Engine& GetEngine() { return mEngine; }
    // Empties the data folder and starts new records in the language, for a
    // player who has pressed no key yet.
    void Reset(bool english);
    // A player past the tutorial, with a little gear, gold and a name.
    void MakeVeteran();
    void Start(const std::string& scene);
    void Frames(int count);
    void Seconds(float seconds);
    // The first object of that name in the running scenes, active or not.
    engine::SceneObject* Find(std::string_view name) const;
    template <typename T>
    T* FindComponent() const {
        for (const auto& root : mEngine.GetWorld().GetRoots()) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }
    // Pointer down and up over the middle of a widget, then a frame; false
    // when it is hidden.
    bool Tap(std::string_view name);
    // The share of the hero the models in front may hide in the state reached,
    // as the way there says; the layout check's own bound after a reset.
    void AllowHeroHidden(float share) { mHeroHiddenShare = share; }
    float GetHeroHiddenShare() const { return mHeroHiddenShare; }
    // Keeps something a state put on screen alive until the next reset.
    void Keep(std::shared_ptr<void> object) { mKept.push_back(std::move(object)); }

private:
    engine::Engine& mEngine;
    std::vector<std::shared_ptr<void>> mKept;
    float mHeroHiddenShare = LayoutInspector::HERO_HIDDEN_SHARE;
};

}  // namespace screens
