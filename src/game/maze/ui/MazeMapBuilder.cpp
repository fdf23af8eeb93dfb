#include "game/maze/ui/MazeMapBuilder.h"

#include <string>

#include "engine/UiRect.h"
#include "game/ids/StringId.h"
#include "game/maze/ui/CmdMap.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/FixedString.h"
#include "game/ui/OnEnableEffector.h"
#include "game/ui/UiStyle.h"

using engine::SceneObject;
using engine::TextAlign;
using engine::UiText;
using engine::Vec2;

namespace {

constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 TOP{0.5f, 1.0f};
// Just above the menu bar as the list windows, clear of the status panel on
// the shortest screen.
constexpr float WINDOW_BOTTOM = 222.0f;
constexpr Vec2 WINDOW_SIZE{704.0f, 800.0f};
constexpr float CELL_PITCH = 32.0f;
constexpr float CELL_SIZE = 30.0f;
constexpr float GRID_TOP = -58.0f;
constexpr float GRID_BORDER = 6.0f;
constexpr float MARK_FONT = 24.0f;
constexpr float LEGEND_FONT = 20.0f;
constexpr float LEGEND_TOP = -652.0f;
constexpr float LEGEND_STEP = 34.0f;
constexpr float LEGEND_WIDTH = 320.0f;
// Unseen cells: the grid shows through, a shade lighter than a seen hole.
constexpr engine::Color GRID_BACK_COLOR{0.13f, 0.14f, 0.20f, 1.0f};
// The ring of edge walls around every floor.
constexpr engine::Color GRID_EDGE_COLOR{0.62f, 0.58f, 0.50f, 1.0f};

UiText* LegendLabel(const char* name, SceneObject* panel, int column, int row) {
    const float x = (column == 0 ? -1.0f : 1.0f) * (LEGEND_WIDTH * 0.5f + 8.0f);
    const float y = LEGEND_TOP - LEGEND_STEP * static_cast<float>(row);
    UiText* text = UiStyle::CreateLabel(name, panel, {x, y}, {LEGEND_WIDTH, LEGEND_FONT + 10.0f},
                                        LEGEND_FONT, TextAlign::MIDDLE_LEFT);
    text->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(
        TOP, TOP, {LEGEND_WIDTH, LEGEND_FONT + 10.0f});
    return text;
}

void BuildGrid(CmdMap* map, SceneObject* panel) {
    const float side = CELL_PITCH * static_cast<float>(CmdMap::SIDE);
    engine::UiImage* edge = UiStyle::CreateImage(
        "ImgGridEdge", panel, {0.0f, GRID_TOP + GRID_BORDER},
        {side + 2.0f * GRID_BORDER, side + 2.0f * GRID_BORDER}, GRID_EDGE_COLOR);
    edge->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(
        TOP, TOP, {side + 2.0f * GRID_BORDER, side + 2.0f * GRID_BORDER});
    edge->mRaycastTarget = false;
    engine::UiImage* back =
        UiStyle::CreateImage("ImgGrid", panel, {0.0f, GRID_TOP}, {side, side}, GRID_BACK_COLOR);
    back->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(TOP, TOP, {side, side});
    back->mRaycastTarget = false;
    SceneObject* grid = back->GetSceneObject();
    for (int z = 0; z < CmdMap::SIDE; ++z) {
        for (int x = 0; x < CmdMap::SIDE; ++x) {
            const size_t index = static_cast<size_t>(z * CmdMap::SIDE + x);
            // Row z grows upwards, as the floor's UP does.
            const Vec2 at{CELL_PITCH * (static_cast<float>(x) + 0.5f),
                          CELL_PITCH * (static_cast<float>(z) + 0.5f)};
            const std::string name = "Cell" + std::to_string(x) + "_" + std::to_string(z);
            engine::UiImage* cell =
                UiStyle::CreateImage(name, grid, {0.0f, 0.0f}, {CELL_SIZE, CELL_SIZE}, {});
            auto* rect = cell->GetSceneObject()->GetComponent<engine::UiRect>();
            rect->SetFixed({0.0f, 0.0f}, {0.5f, 0.5f}, {CELL_SIZE, CELL_SIZE});
            cell->GetSceneObject()->SetLocalPosition({at.x, at.y, 0.0f});
            cell->mRaycastTarget = false;
            map->IMG_CELL_LIST[index] = cell;
            UiText* mark = UiStyle::CreateLabel("Mark", cell->GetSceneObject(), {0.0f, 0.0f},
                                                {CELL_SIZE, CELL_SIZE}, MARK_FONT);
            mark->GetSceneObject()->GetComponent<engine::UiRect>()->SetStretch();
            mark->mShadow = true;
            map->TXT_MARK_LIST[index] = mark;
        }
    }
}

}  // namespace

void MazeMapBuilder::Build(CmdWindow* window, SceneObject* layer) {
    engine::UiImage* frame =
        UiStyle::CreatePanel("CmdMap", layer, {0.0f, WINDOW_BOTTOM}, WINDOW_SIZE);
    SceneObject* panel = frame->GetSceneObject();
    panel->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, BOTTOM, WINDOW_SIZE);
    panel->AddComponent<OnEnableEffector>()->EFFECT_TYPE = OnEnableEffector::TYPE::SCALE_Y;
    auto* map = panel->AddComponent<CmdMap>();
    map->CMD_WINDOW = window;
    window->CMD_MAP = map;

    map->TEXT_TITLE = UiStyle::CreateLabel("TextTitle", panel, {0.0f, -8.0f},
                                           {WINDOW_SIZE.x - 24.0f, 40.0f}, UiStyle::TITLE_SIZE);
    map->TEXT_TITLE->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(
        TOP, TOP, {WINDOW_SIZE.x - 24.0f, 40.0f});
    map->TEXT_TITLE->mColor = UiStyle::TITLE_COLOR;
    BuildGrid(map, panel);
    map->TXT_LEGEND_HERO = LegendLabel("TxtLegendHero", panel, 0, 0);
    map->TXT_LEGEND_STAIRS = LegendLabel("TxtLegendStairs", panel, 1, 0);
    map->TXT_LEGEND_TREASURE = LegendLabel("TxtLegendTreasure", panel, 0, 1);
    map->TXT_LEGEND_COIN = LegendLabel("TxtLegendCoin", panel, 1, 1);

    const UiStyle::Button close = UiStyle::CreateButton(
        "BtnClose", panel, {0.0f, 14.0f}, {240.0f, 56.0f}, "", [map] { map->TapCloseButton(); },
        24.0f);
    close.mObject->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, BOTTOM, {240.0f, 56.0f});
    close.mLabel->GetSceneObject()->AddComponent<FixedString>()->STR_ID = StringId::ID::CLOSE;
    panel->SetActive(false);
}
