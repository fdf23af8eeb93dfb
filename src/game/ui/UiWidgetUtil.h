#pragma once

#include <string>

namespace engine {
class Component;
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

// Null-safe showing and hiding of a widget's object, and the label of a
// button (its first text widget below it).
struct UiWidgetUtil {
    static void SetShown(engine::SceneObject* object, bool shown);
    static void SetShown(engine::Component* widget, bool shown);
    static void SetButtonLabel(engine::UiButton* button, const std::string& label);
    static engine::UiText* GetButtonLabel(const engine::UiButton* button);
    // Moves a list marker to a row's height (plus an offset), keeping its own
    // x, and shows it; hides it when there is no row.
    static void PlaceAtRow(engine::SceneObject* marker, const engine::UiButton* row, float offsetY);
};
