/*
 * Records which part of the floor the hero has seen and draws it. FollowHero compares the hero's
 * cell with mLookedX and mLookedZ, calls LookAround when it differs, and redraws only while the
 * window is open. LookAround passes the room and the treasure lookup to mMapData; Redraw then asks
 * CellColor, GetCellMark and MarkColor about each cell. The record is kept up while the window is
 * closed, so opening the map needs only one more look and a redraw.
 */
#include "game/maze/ui/CmdMap.h"

#include "game/actors/Player.h"
#include "game/actors/Trap.h"
#include "game/actors/TrapManager.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/HudPanel.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/ui/UiLang.h"

using engine::Color;

namespace {

// Differs from HOLE_COLOR in alpha alone: an unseen cell is fully transparent, a seen hole is
// opaque black.
constexpr Color UNSEEN_COLOR{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color HOLE_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color FLOOR_COLOR{0.42f, 0.47f, 0.58f, 1.0f};
constexpr Color POISON_COLOR{0.50f, 0.28f, 0.62f, 1.0f};
constexpr Color WILDERNESS_COLOR{0.52f, 0.46f, 0.26f, 1.0f};
constexpr Color WALL_COLOR{0.90f, 0.87f, 0.78f, 1.0f};
constexpr Color LOW_WALL_COLOR{0.68f, 0.64f, 0.55f, 1.0f};
constexpr Color STAIRS_COLOR{0.20f, 0.70f, 0.95f, 1.0f};
// The hero's cell stands out whatever lies under it.
constexpr Color HERO_CELL_COLOR{0.92f, 0.36f, 0.18f, 1.0f};
constexpr Color HERO_MARK_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color STAIRS_MARK_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color TREASURE_MARK_COLOR{1.0f, 0.86f, 0.30f, 1.0f};

constexpr const char* HERO_MARK_UP = "▲";
constexpr const char* HERO_MARK_DOWN = "▼";
constexpr const char* HERO_MARK_LEFT = "◀";
constexpr const char* HERO_MARK_RIGHT = "▶";
constexpr const char* STAIRS_MARK = "≡";
constexpr const char* TREASURE_MARK = "◆";
constexpr const char* COIN_MARK = "●";

// Coins and food are taken at once; the rest asks the take question.
bool IsTakenAtOnce(TrapId::ID id) {
    return id == TrapId::ID::COIN || id == TrapId::ID::COINS || id == TrapId::ID::MEAT ||
           id == TrapId::ID::CAKE;
}

const char* HeroMark(DirectionId::ID facing) {
    switch (facing) {
        case DirectionId::ID::UP:
            return HERO_MARK_UP;
        case DirectionId::ID::DOWN:
            return HERO_MARK_DOWN;
        case DirectionId::ID::RIGHT:
            return HERO_MARK_RIGHT;
        // LEFT is handled here, together with any value not listed above.
        default:
            return HERO_MARK_LEFT;
    }
}

}  // namespace

void CmdMap::ResetFloor() {
    mMapData.Reset();
    // No cell has the coordinate -1, so the next FollowHero looks around even if the hero starts
    // the new floor on the same cell.
    mLookedX = -1;
    mLookedZ = -1;
}

void CmdMap::FollowHero() {
    if (PLAYER == nullptr) {
        return;
    }
    const GridPositionData& at = PLAYER->GetGridPosition();
    if (at.mPosX != mLookedX || at.mPosZ != mLookedZ) {
        LookAround();
    }
    // Redraws even without a step, because turning on the spot changes the hero's arrow.
    if (IsOpenSelf()) {
        Redraw();
    }
}

void CmdMap::LookAround() {
    // Returning before mLookedX and mLookedZ are stored means that a look made without room data
    // is tried again on the next FollowHero.
    if (PLAYER == nullptr || ROOM_DATA == nullptr) {
        return;
    }
    const GridPositionData& at = PLAYER->GetGridPosition();
    mLookedX = at.mPosX;
    mLookedZ = at.mPosZ;
    // A local copy lets the lambda capture just this pointer instead of the whole object.
    const TrapManager* traps = TRAP_MANAGER;
    mMapData.LookAround(*ROOM_DATA, at.mPosX, at.mPosZ, [traps](int x, int z) {
        const Trap* trap = traps != nullptr ? traps->GetTrapByGridPos(x, z) : nullptr;
        // ZERO stands for no treasure, so a trap already taken is reported like an empty cell.
        return trap != nullptr && !trap->IsTaked() ? trap->GetTrapId() : TrapId::ID::ZERO;
    });
}

void CmdMap::SubOpenProcess() {
    const PlayerSaveData& save = Global::Instance().GetPlayerSD();
    UiLang::SetText(TEXT_TITLE,
                    HudPanel::MakeFloorText(save.GetDungeonId(), save.mDungeonFloorNum));
    UiLang::SetText(TXT_LEGEND_HERO,
                    std::string(HERO_MARK_UP) + " " + UiLang::Pick("ＹＯＵ", "じぶん"));
    UiLang::SetText(TXT_LEGEND_STAIRS,
                    std::string(STAIRS_MARK) + " " + UiLang::Pick("ＳＴＡＩＲＳ", "かいだん"));
    UiLang::SetText(TXT_LEGEND_TREASURE, std::string(TREASURE_MARK) + " " +
                                             UiLang::Pick("ＴＲＥＡＳＵＲＥ", "たからもの"));
    UiLang::SetText(TXT_LEGEND_COIN, std::string(COIN_MARK) + " " +
                                         UiLang::Pick("ＣＯＩＮ・ＦＯＯＤ", "おかね・たべもの"));
    UiLang::SetText(TXT_LEGEND_POISON, UiLang::Pick("ＰＯＩＳＯＮ", "どく"));
    UiLang::SetText(TXT_LEGEND_WILDERNESS, UiLang::Pick("ＲＯＵＧＨ", "あれち"));
    // The swatches take their colour from BlockColor, the same source as the cells, so the legend
    // and the map cannot drift apart.
    if (IMG_LEGEND_POISON != nullptr) {
        IMG_LEGEND_POISON->mColor = BlockColor(BlockId::ID::POISON);
    }
    if (IMG_LEGEND_WILDERNESS != nullptr) {
        IMG_LEGEND_WILDERNESS->mColor = BlockColor(BlockId::ID::WILDERNESS);
    }
    // What was picked up since the last step is gone at once.
    LookAround();
    Redraw();
}

void CmdMap::TapCloseButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    CloseCmdWindow(CmdWindowKind::CMD_WINDOW::CMD_WND_MAP);
}

bool CmdMap::IsHeroCell(int x, int z) const {
    if (PLAYER == nullptr) {
        return false;
    }
    const GridPositionData& at = PLAYER->GetGridPosition();
    return at.mPosX == x && at.mPosZ == z;
}

const char* CmdMap::GetCellMark(int x, int z) const {
    // The hero comes first, so the arrow covers treasure or stairs on the same cell and is drawn
    // even where the cell is not recorded as seen.
    if (IsHeroCell(x, z)) {
        return HeroMark(PLAYER->GetGridPosition().mDirection);
    }
    // Without this test the stairs check below would give away stairs the hero has not seen yet.
    if (!mMapData.IsSeen(x, z)) {
        return "";
    }
    const TrapId::ID treasure = mMapData.GetTreasure(x, z);
    // Treasure wins over stairs when both are on one cell. MarkColor tests in the same order, so
    // mark and colour agree.
    if (treasure != TrapId::ID::ZERO) {
        return IsTakenAtOnce(treasure) ? COIN_MARK : TREASURE_MARK;
    }
    if (ROOM_DATA != nullptr && ROOM_DATA->IsStairsBlock(x, z)) {
        return STAIRS_MARK;
    }
    return "";
}

Color CmdMap::CellColor(int x, int z) const {
    if (IsHeroCell(x, z)) {
        return HERO_CELL_COLOR;
    }
    // Without room data every cell except the hero's stays transparent.
    if (!mMapData.IsSeen(x, z) || ROOM_DATA == nullptr) {
        return UNSEEN_COLOR;
    }
    return BlockColor(ROOM_DATA->GetBlock(x, z));
}

Color CmdMap::BlockColor(BlockId::ID block) {
    switch (block) {
        case BlockId::ID::BLOCK:
            return FLOOR_COLOR;
        case BlockId::ID::STAIRS:
            return STAIRS_COLOR;
        case BlockId::ID::POISON:
            return POISON_COLOR;
        case BlockId::ID::WILDERNESS:
            return WILDERNESS_COLOR;
        case BlockId::ID::WALLFULL:
        case BlockId::ID::WALLTHROUGH:
        case BlockId::ID::WALLEDGE:
            return WALL_COLOR;
        case BlockId::ID::WALLHALF:
            return LOW_WALL_COLOR;
        // Every block kind not listed above is drawn as a hole, so a new kind needs its own case
        // to look different.
        default:
            return HOLE_COLOR;
    }
}

Color CmdMap::MarkColor(int x, int z) const {
    if (IsHeroCell(x, z)) {
        return HERO_MARK_COLOR;
    }
    // Cells without a mark get the stairs colour too, which does not show because their text is
    // empty.
    return mMapData.GetTreasure(x, z) != TrapId::ID::ZERO ? TREASURE_MARK_COLOR : STAIRS_MARK_COLOR;
}

void CmdMap::Redraw() {
    for (int z = 0; z < SIDE; ++z) {
        for (int x = 0; x < SIDE; ++x) {
            // Cells are stored row by row: x = 3, z = 2 gives index 2 * SIDE + 3.
            const size_t index = static_cast<size_t>(z * SIDE + x);
            // Null entries are skipped, here and for the marks, so a cell may lack its image or
            // its text.
            if (engine::UiImage* cell = IMG_CELL_LIST[index]) {
                cell->mColor = CellColor(x, z);
            }
            if (engine::UiText* mark = TXT_MARK_LIST[index]) {
                mark->SetText(GetCellMark(x, z));
                mark->mColor = MarkColor(x, z);
            }
        }
    }
}
