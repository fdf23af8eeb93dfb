#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "game/ids/DirectionId.h"
#include "game/ui/UiStyle.h"

namespace engine {
class Camera;
class SceneObject;
class UiText;
}  // namespace engine
class Player;

// What the town's scene layouts share: the camera over a room, the canvas,
// the hero standing on a cell, and the look of their buttons and labels.
class TownLayout {
public:
    static constexpr engine::Color ROOM_BACKGROUND{0.05f, 0.05f, 0.09f, 1.0f};
    static constexpr engine::Color GOLD_TEXT{1.0f, 0.86f, 0.45f, 1.0f};
    static constexpr float BIG_SIZE = 40.0f;

    static engine::Camera* CreateCamera(engine::Vec3 position, engine::Vec3 euler,
                                        engine::Color background, float fieldOfView = 40.0f);
    // The canvas's area above the banner, where a scene puts its widgets.
    static engine::SceneObject* CreateCanvas();
    // The hero on a floor cell, facing `dir`.
    static Player* CreateHero(int x, int z, DirectionId::ID dir);
    // A transparent full-screen hit area under everything else on the canvas.
    static engine::SceneObject* CreateTapArea(engine::SceneObject* canvas, const std::string& name,
                                              std::function<void()> onClick);
    // Widgets centred at an offset from an anchor point of their parent.
    static UiStyle::Button CreateButton(const std::string& name, engine::SceneObject* parent,
                                        engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                                        const std::string& label, std::function<void()> onClick,
                                        float fontSize = UiStyle::LABEL_SIZE);
    static engine::UiText* CreateLabel(const std::string& name, engine::SceneObject* parent,
                                       engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                                       float fontSize,
                                       engine::TextAlign align = engine::TextAlign::MIDDLE_CENTER);
    static engine::UiImage* CreatePanel(const std::string& name, engine::SceneObject* parent,
                                        engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size);
};
