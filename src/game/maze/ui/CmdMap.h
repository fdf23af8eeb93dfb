#pragma once

#include <array>

#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "game/grid/FloorMapData.h"
#include "game/ids/BlockId.h"
#include "game/maze/ui/CmdBase.h"

class Player;
class RoomData;
class TrapManager;

// The map of the floor: every cell the hero has seen, its walls, the stairs
// and the treasure seen, and the hero's cell and facing, under the floor's
// name. It follows the hero all the time and starts blank on every floor;
// nothing of it is saved.
class CmdMap : public CmdBase {
public:
    static constexpr int SIDE = FloorMapData::SIDE;
    static constexpr int CELL_NUM = SIDE * SIDE;

    const RoomData* ROOM_DATA = nullptr;
    const Player* PLAYER = nullptr;
    const TrapManager* TRAP_MANAGER = nullptr;
    engine::UiText* TEXT_TITLE = nullptr;
    // Cell (x, z) at index z * SIDE + x, drawn with z growing upwards.
    std::array<engine::UiImage*, CELL_NUM> IMG_CELL_LIST{};
    std::array<engine::UiText*, CELL_NUM> TXT_MARK_LIST{};
    engine::UiText* TXT_LEGEND_HERO = nullptr;
    engine::UiText* TXT_LEGEND_STAIRS = nullptr;
    engine::UiText* TXT_LEGEND_TREASURE = nullptr;
    engine::UiText* TXT_LEGEND_COIN = nullptr;
    // The cells whose colour changes what a step costs, each with a swatch.
    engine::UiText* TXT_LEGEND_POISON = nullptr;
    engine::UiText* TXT_LEGEND_WILDERNESS = nullptr;
    engine::UiImage* IMG_LEGEND_POISON = nullptr;
    engine::UiImage* IMG_LEGEND_WILDERNESS = nullptr;

    // A new floor: nothing seen yet.
    void ResetFloor();
    // Looks around the hero when it stands on a new cell; redraws when open.
    void FollowHero();
    void TapCloseButton();

    const FloorMapData& GetMapData() const { return mMapData; }
    // The mark drawn on a cell: hero, stairs or treasure, or "" for none.
    const char* GetCellMark(int x, int z) const;
    // The colour a seen cell of this block is drawn in.
    static engine::Color BlockColor(BlockId::ID block);

protected:
    void SubOpenProcess() override;

private:
    void LookAround();
    void Redraw();
    engine::Color CellColor(int x, int z) const;
    engine::Color MarkColor(int x, int z) const;
    bool IsHeroCell(int x, int z) const;

    FloorMapData mMapData;
    int mLookedX = -1;
    int mLookedZ = -1;
};
