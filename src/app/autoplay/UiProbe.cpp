/*
 * Searches the UI draw list for a widget by name and returns a screen point where a hit test
 * really lands on it. Widgets with the same name are tried in draw order, and the first point that
 * passes wins; nothing is returned if none does.
 */
#include "app/autoplay/UiProbe.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace autoplay {

namespace {
// Fractions of the widget's width and height, tried in this order.
constexpr engine::Vec2 SPOTS[] = {{0.5f, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.7f},
                                  {0.3f, 0.5f}, {0.7f, 0.5f}, {0.3f, 0.3f},
                                  {0.7f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}};
}  // namespace

bool UiProbe::HasAncestor(const engine::SceneObject* object, std::string_view name) {
    for (const engine::SceneObject* p = object; p != nullptr; p = p->GetParent()) {
        if (p->GetName() == name) {
            return true;
        }
    }
    return false;
}

bool UiProbe::IsWithin(const engine::SceneObject* object, const engine::SceneObject* target) {
    for (const engine::SceneObject* p = object; p != nullptr; p = p->GetParent()) {
        if (p == target) {
            return true;
        }
    }
    return false;
}

std::optional<engine::Vec2> UiProbe::FindTappable(std::string_view name,
                                                  std::string_view within) const {
    const engine::UiSystem& ui = mEngine.GetUi();
    for (const engine::UiDrawItem& item : ui.GetDrawList()) {
        if (!item.mRaycastTarget || item.mObject == nullptr || item.mObject->GetName() != name) {
            continue;
        }
        // The search starts at the parent because HasAncestor also tests the object it is given: a
        // widget must not count as its own container.
        if (!within.empty() && !HasAncestor(item.mObject->GetParent(), within)) {
            continue;
        }
        // The centre first; a widget partly covered is still touched where it shows.
        for (const engine::Vec2 f : SPOTS) {
            // A rectangle from x 100 to 300 with a fraction of 0.3 gives 100 + 200 * 0.3 = 160,
            // still in the widget's own space until mToScreen is applied.
            const engine::Vec2 local{item.mRect.mMin.x + item.mRect.Width() * f.x,
                                     item.mRect.mMin.y + item.mRect.Height() * f.y};
            const engine::Vec2 spot = item.mToScreen.Apply(local);
            const engine::UiDrawItem* hit = ui.HitTest(spot);
            // A hit on a child counts too, such as a label lying on its button.
            if (hit != nullptr && IsWithin(hit->mObject, item.mObject)) {
                return spot;
            }
        }
    }
    return std::nullopt;
}

}  // namespace autoplay
