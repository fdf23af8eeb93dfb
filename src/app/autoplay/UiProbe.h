#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace autoplay {

// Finds where on the screen a widget is, the way a person would: by what the
// last frame drew, and only where a touch would really reach it (nothing in front).
class UiProbe {
public:
    explicit UiProbe(engine::Engine& engine) : mEngine(engine) {}

    // The centre of the widget named `name` (inside one named `within`, when
    // given) if a tap there lands on it.
    std::optional<engine::Vec2> FindTappable(std::string_view name,
                                             std::string_view within = {}) const;
    bool IsTappable(std::string_view name, std::string_view within = {}) const {
        return FindTappable(name, within).has_value();
    }

private:
    static bool HasAncestor(const engine::SceneObject* object, std::string_view name);
    static bool IsWithin(const engine::SceneObject* object, const engine::SceneObject* target);

    engine::Engine& mEngine;
};

}  // namespace autoplay
