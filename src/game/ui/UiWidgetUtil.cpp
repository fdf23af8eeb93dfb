/*
 * Shows, hides and relabels interface objects and places list markers, checking for null first so
 * callers may pass a widget that is absent. Widgets are switched through the scene object they sit
 * on.
 */
#include "game/ui/UiWidgetUtil.h"

#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiText.h"

void UiWidgetUtil::SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void UiWidgetUtil::SetShown(engine::Component* widget, bool shown) {
    if (widget != nullptr) {
        widget->GetSceneObject()->SetActive(shown);
    }
}

engine::UiText* UiWidgetUtil::GetButtonLabel(const engine::UiButton* button) {
    return button == nullptr
               ? nullptr
               : button->GetSceneObject()->GetComponentInChildren<engine::UiText>(true);
}

void UiWidgetUtil::SetButtonLabel(engine::UiButton* button, const std::string& label) {
    // A null label, as a null button gives, leaves nothing to set.
    if (engine::UiText* text = GetButtonLabel(button)) {
        text->SetText(label);
    }
}

void UiWidgetUtil::PlaceAtRow(engine::SceneObject* marker, const engine::UiButton* row,
                              float offsetY) {
    if (marker == nullptr) {
        return;
    }
    if (row == nullptr) {
        marker->SetActive(false);
        return;
    }
    const engine::Vec3 rowPos = row->GetSceneObject()->GetLocalPosition();
    const engine::Vec3 own = marker->GetLocalPosition();
    // Only y follows the row: row y 120 with offsetY -5 gives 115. Both positions are local, so
    // they agree only within the same parent space.
    marker->SetLocalPosition({own.x, rowPos.y + offsetY, own.z});
    marker->SetActive(true);
}
