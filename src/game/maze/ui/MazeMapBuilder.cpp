/*
 * Builds the map window: a title, a square grid of cells, a legend in three columns and a close
 * button. Build makes the frame and its CmdMap first, because the grid and legend helpers then
 * store their images and labels in that component. Cells and swatches get no colour here and the
 * labels no text; CmdMap fills them through the stored pointers. Parts hang from the panel's top
 * edge, except the close button, which stands on the bottom edge. The window is left inactive.
 */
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
// Two units more than CELL_SIZE, so a thin line of the grid's back shows between neighbouring
// cells.
constexpr float CELL_PITCH = 32.0f;
constexpr float CELL_SIZE = 30.0f;
// Offsets from the panel's top edge, downwards being negative. The border starts at -58 + 6 = -52,
// just below the title, which ends at -48.
constexpr float GRID_TOP = -58.0f;
constexpr float GRID_BORDER = 6.0f;
constexpr float MARK_FONT = 24.0f;
constexpr float LEGEND_FONT = 20.0f;
// Must stay below the grid, whose border ends at -58 - 32 * SIDE - 6. A side of 18 would end at
// -640 and fit; 19 would end at -672 and run into the legend.
constexpr float LEGEND_TOP = -652.0f;
// Labels are 30 high, so rows are 4 apart. Row 1 ends at -716, above the close button, whose top
// is at -800 + 70 = -730.
constexpr float LEGEND_STEP = 34.0f;
constexpr float LEGEND_WIDTH = 220.0f;
constexpr float LEGEND_PITCH = 228.0f;  // between the three columns' centres
constexpr float SWATCH_SIZE = 20.0f;
constexpr float SWATCH_ROOM = 30.0f;  // the swatch and the gap after it
// Unseen cells: the grid shows through, a shade lighter than a seen hole.
constexpr engine::Color GRID_BACK_COLOR{0.13f, 0.14f, 0.20f, 1.0f};
// The ring of edge walls around every floor.
constexpr engine::Color GRID_EDGE_COLOR{0.62f, 0.58f, 0.50f, 1.0f};

float LegendRowY(int row) {
    return LEGEND_TOP - LEGEND_STEP * static_cast<float>(row);
}

// Columns 0-2, each LEGEND_WIDTH wide; the label starts `indent` in.
UiText* LegendLabel(const char* name, SceneObject* panel, int column, int row,
                    float indent = 0.0f) {
    // The indent narrows the box and moves its centre by half as much, so the right edge stays
    // put. In column 2 an indent of 30 gives a width of 190 around 243, from 148 to 338.
    const Vec2 size{LEGEND_WIDTH - indent, LEGEND_FONT + 10.0f};
    const float x = LEGEND_PITCH * static_cast<float>(column - 1) + indent * 0.5f;
    UiText* text = UiStyle::CreateLabel(name, panel, {x, LegendRowY(row)}, size, LEGEND_FONT,
                                        TextAlign::MIDDLE_LEFT);
    text->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(TOP, TOP, size);
    return text;
}

// A cell colour's square before its label; CmdMap paints it.
engine::UiImage* LegendSwatch(const char* name, SceneObject* panel, int column, int row) {
    // Flush with the column's left edge: column 2 gives 228 - 110 + 10 = 128, so the square covers
    // 118 to 138 and leaves 10 before the label at 148.
    const float x =
        LEGEND_PITCH * static_cast<float>(column - 1) - LEGEND_WIDTH * 0.5f + SWATCH_SIZE * 0.5f;
    // Both hang by their top edge, so the square is lowered by half the height difference, (30 -
    // 20) / 2 = 5, to be centred on its label.
    const float y = LegendRowY(row) - (LEGEND_FONT + 10.0f - SWATCH_SIZE) * 0.5f;
    engine::UiImage* swatch =
        UiStyle::CreateImage(name, panel, {x, y}, {SWATCH_SIZE, SWATCH_SIZE}, {});
    swatch->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(TOP, TOP,
                                                                       {SWATCH_SIZE, SWATCH_SIZE});
    swatch->mRaycastTarget = false;
    return swatch;
}

void BuildGrid(CmdMap* map, SceneObject* panel) {
    const float side = CELL_PITCH * static_cast<float>(CmdMap::SIDE);
    // Made before the back, which then covers its middle and leaves a ring of GRID_BORDER. It
    // starts that much higher because it hangs by its top edge.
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
            // Row by row from the bottom: x = 3, z = 2 lands at 2 * SIDE + 3. CmdMap must use the
            // same formula to find a cell, and both its lists need SIDE * SIDE places.
            const size_t index = static_cast<size_t>(z * CmdMap::SIDE + x);
            // Row z grows upwards, as the floor's UP does.
            const Vec2 at{CELL_PITCH * (static_cast<float>(x) + 0.5f),
                          CELL_PITCH * (static_cast<float>(z) + 0.5f)};
            const std::string name = "Cell" + std::to_string(x) + "_" + std::to_string(z);
            engine::UiImage* cell =
                UiStyle::CreateImage(name, grid, {0.0f, 0.0f}, {CELL_SIZE, CELL_SIZE}, {});
            auto* rect = cell->GetSceneObject()->GetComponent<engine::UiRect>();
            // Anchored to the grid's lower left corner but placed by its own centre, so the
            // position is set afterwards: cell 0, 0 sits at 16, 16 and covers 1 to 31 both ways.
            rect->SetFixed({0.0f, 0.0f}, {0.5f, 0.5f}, {CELL_SIZE, CELL_SIZE});
            cell->GetSceneObject()->SetLocalPosition({at.x, at.y, 0.0f});
            cell->mRaycastTarget = false;
            map->IMG_CELL_LIST[index] = cell;
            // A child of its cell, stretched to fill it, so the mark follows the cell when that is
            // moved or hidden.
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
    // Must come before BuildGrid and the legend, which write into this component.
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
    // Swatch and label take the same column and row; SWATCH_ROOM keeps the text clear of the
    // square.
    map->IMG_LEGEND_POISON = LegendSwatch("ImgLegendPoison", panel, 2, 0);
    map->TXT_LEGEND_POISON = LegendLabel("TxtLegendPoison", panel, 2, 0, SWATCH_ROOM);
    map->IMG_LEGEND_WILDERNESS = LegendSwatch("ImgLegendWilderness", panel, 2, 1);
    map->TXT_LEGEND_WILDERNESS = LegendLabel("TxtLegendWilderness", panel, 2, 1, SWATCH_ROOM);

    const UiStyle::Button close = UiStyle::CreateButton(
        "BtnClose", panel, {0.0f, 14.0f}, {240.0f, 56.0f}, "", [map] { map->TapCloseButton(); },
        24.0f);
    // Re-anchored to the bottom, so 14 is the gap under the button whatever the window's height.
    close.mObject->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, BOTTOM, {240.0f, 56.0f});
    close.mLabel->GetSceneObject()->AddComponent<FixedString>()->STR_ID = StringId::ID::CLOSE;
    panel->SetActive(false);
}
