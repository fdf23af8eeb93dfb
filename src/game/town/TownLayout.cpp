/*
 * Gives the town's scenes their common building blocks: a camera, a canvas area clear of the
 * banner, the hero on a grid cell, a full-screen tap area and anchored widgets. The widget
 * functions let UiStyle create the object and then re-anchor its UiRect, so a scene can place
 * things relative to any edge or corner. CreateCanvas comes first in a layout, as its result is
 * the parent for the rest.
 */
#include "game/town/TownLayout.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "game/actors/Player.h"
#include "game/services/HouseBanner.h"

using engine::SceneObject;
using engine::Vec2;

namespace {
// With the pivot in the middle, an offset gives the position of a widget's centre, not of its
// corner.
constexpr Vec2 CENTER_PIVOT{0.5f, 0.5f};
}

engine::Camera* TownLayout::CreateCamera(engine::Vec3 position, engine::Vec3 euler,
                                         engine::Color background, float fieldOfView) {
    SceneObject* object = SceneObject::Create("Camera");
    object->SetLocalPosition(position);
    object->SetLocalEulerAngles(euler);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->mBackgroundColor = background;
    camera->mFieldOfView = fieldOfView;
    return camera;
}

// Returns the inner safe area, not the canvas object. Widgets parented to it, stretched ones
// included, therefore end above the banner, and a BOTTOM anchor means the banner's upper edge.
SceneObject* TownLayout::CreateCanvas() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::UiCanvas>();
    canvas->AddComponent<engine::UiRect>()->SetStretch();
    // Everything stays clear of the banner along the bottom edge.
    SceneObject* safeArea = SceneObject::Create("SafeArea", canvas);
    // The second argument is the bottom inset, the one side that is not flush with the canvas.
    safeArea->AddComponent<engine::UiRect>()->SetStretch(0.0f, HouseBanner::HEIGHT, 0.0f, 0.0f);
    return safeArea;
}

Player* TownLayout::CreateHero(int x, int z, DirectionId::ID dir) {
    Player* player = Player::CreatePlayerObject(nullptr);
    // Takes cell coordinates on the ground level, y = 0, not world units.
    player->SetGridPos(x, 0, z);
    player->SetDirection(dir);
    return player;
}

SceneObject* TownLayout::CreateTapArea(SceneObject* canvas, const std::string& name,
                                       std::function<void()> onClick) {
    SceneObject* area = UiStyle::CreateStretch(name, canvas);
    auto* image = area->AddComponent<engine::UiImage>();
    // Alpha 0 keeps the image invisible; it is there to give the button an area to be hit.
    image->mColor = {0.0f, 0.0f, 0.0f, 0.0f};
    auto* button = area->AddComponent<engine::UiButton>();
    button->mOnClick = std::move(onClick);
    button->mNavigable = false;  // a whole-screen tap has a button of its own for the keys
    return area;
}

UiStyle::Button TownLayout::CreateButton(const std::string& name, SceneObject* parent, Vec2 anchor,
                                         Vec2 pos, Vec2 size, const std::string& label,
                                         std::function<void()> onClick, float fontSize) {
    UiStyle::Button button =
        UiStyle::CreateButton(name, parent, pos, size, label, std::move(onClick), fontSize);
    // UiStyle's function takes no anchor, so it is applied afterwards. The offset was already
    // handed over above and is not an argument here.
    button.mObject->GetComponent<engine::UiRect>()->SetFixed(anchor, CENTER_PIVOT, size);
    return button;
}

engine::UiText* TownLayout::CreateLabel(const std::string& name, SceneObject* parent, Vec2 anchor,
                                        Vec2 pos, Vec2 size, float fontSize,
                                        engine::TextAlign align) {
    engine::UiText* text = UiStyle::CreateLabel(name, parent, pos, size, fontSize, align);
    text->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(anchor, CENTER_PIVOT, size);
    return text;
}

engine::UiImage* TownLayout::CreatePanel(const std::string& name, SceneObject* parent, Vec2 anchor,
                                         Vec2 pos, Vec2 size) {
    engine::UiImage* panel = UiStyle::CreatePanel(name, parent, pos, size);
    // The same two steps as for buttons and labels: create with the offset, then anchor.
    panel->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(anchor, CENTER_PIVOT, size);
    return panel;
}
