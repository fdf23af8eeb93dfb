#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

// The dungeon screen's look in one place: panels, buttons and labels are made
// here so every window shares the same frames, colours and type sizes.
// Panels are nine-slice sprites when the art exists, solid colour otherwise.
struct UiStyle {
    static constexpr const char* PANEL_SPRITE = "Sprites/UI/panel";
    static constexpr const char* BUTTON_SPRITE = "Sprites/UI/button";
    static constexpr float PANEL_BORDER = 12.0f;  // sprite pixels of the nine-slice edges
    static constexpr float BUTTON_BORDER = 16.0f;

    static constexpr engine::Color PANEL_COLOR{0.07f, 0.08f, 0.16f, 0.92f};
    static constexpr engine::Color PANEL_EDGE_COLOR{0.78f, 0.64f, 0.34f, 1.0f};
    static constexpr engine::Color BUTTON_COLOR{0.20f, 0.23f, 0.40f, 1.0f};
    static constexpr engine::Color BUTTON_EDGE_COLOR{0.55f, 0.60f, 0.85f, 1.0f};
    static constexpr engine::Color TITLE_COLOR{1.0f, 0.86f, 0.45f, 1.0f};
    static constexpr engine::Color TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color WARNING_COLOR{1.0f, 0.5f, 0.0f, 1.0f};
    static constexpr engine::Color SHADE_COLOR{0.0f, 0.0f, 0.0f, 0.55f};

    static constexpr float TITLE_SIZE = 30.0f;
    static constexpr float LABEL_SIZE = 26.0f;
    static constexpr float SMALL_SIZE = 22.0f;
    static constexpr float EDGE_WIDTH = 3.0f;

    struct Button {
        engine::SceneObject* mObject = nullptr;
        engine::UiButton* mButton = nullptr;
        engine::UiText* mLabel = nullptr;
    };

    // A rectangle anchored at a point of its parent (centre by default).
    static engine::SceneObject* CreateRect(const std::string& name, engine::SceneObject* parent,
                                           engine::Vec2 pos, engine::Vec2 size,
                                           engine::Vec2 anchor = {0.5f, 0.5f},
                                           engine::Vec2 pivot = {0.5f, 0.5f});
    // A rectangle spanning its parent.
    static engine::SceneObject* CreateStretch(const std::string& name, engine::SceneObject* parent);
    static engine::UiImage* CreateImage(const std::string& name, engine::SceneObject* parent,
                                        engine::Vec2 pos, engine::Vec2 size, engine::Color color);
    // A framed window panel; children go on the returned object.
    static engine::UiImage* CreatePanel(const std::string& name, engine::SceneObject* parent,
                                        engine::Vec2 pos, engine::Vec2 size);
    // Fills a framed panel's inside, which the art leaves see-through, so a
    // question standing over other panels hides their texts.
    static void FillInside(engine::UiImage* panel);
    static engine::UiText* CreateLabel(const std::string& name, engine::SceneObject* parent,
                                       engine::Vec2 pos, engine::Vec2 size,
                                       float fontSize = LABEL_SIZE,
                                       engine::TextAlign align = engine::TextAlign::MIDDLE_CENTER,
                                       engine::Color color = TEXT_COLOR);
    // Buttons that leave a window or a scene carry one of a few names; Escape
    // and a gamepad's B press them.
    static bool IsBackName(std::string_view name);
    static Button CreateButton(const std::string& name, engine::SceneObject* parent,
                               engine::Vec2 pos, engine::Vec2 size, const std::string& label,
                               std::function<void()> onClick, float fontSize = LABEL_SIZE);

    // The sprite at a path with nine-slice borders of the given width; empty
    // when the art is missing.
    static std::shared_ptr<const engine::Sprite> LoadSlicedSprite(const std::string& path,
                                                                  float border);

private:
    static void AddFrame(engine::SceneObject* object, const char* spritePath, float border,
                         engine::Color fill, engine::Color edge);
};
