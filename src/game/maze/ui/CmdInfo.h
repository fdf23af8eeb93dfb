#pragma once

#include "engine/UiButton.h"
#include "engine/UiText.h"
#include "game/ids/MonsterId.h"
#include "game/maze/ui/CmdBase.h"

class CmdMenu;
class Monster;

// The last hit monster's level, HP, strengths and drops; closes by itself
// a few steps after the last hit.
class CmdInfo : public CmdBase {
public:
    static constexpr int PRINT_COUNT = 5;

    CmdMenu* CMD_MENU = nullptr;
    engine::UiText* TEXT_NAME = nullptr;
    engine::UiText* TEXT_HP = nullptr;
    engine::UiText* TEXT_PHYSICAL = nullptr;
    engine::UiText* TEXT_MAGIC = nullptr;
    engine::UiText* TEXT_DROP_LABEL = nullptr;
    engine::UiText* TEXT_DROP_WEAPON = nullptr;
    engine::UiText* TEXT_DROP_ARMOR = nullptr;
    engine::UiButton* BTN_CLOSE = nullptr;

    void UpdateMonsterInfo(const Monster* monster);
    void PrintCountDown();
    void TapCloseButton();
    int GetPrintCount() const { return mPrintCount; }

protected:
    // Before any monster was hit the box says how to fill it.
    void SubOpenProcess() override;

private:
    MonsterId::ID mCacheMonsterId = MonsterId::ID::ZERO;
    int mCacheMonsterLevel = 0;
    int mPrintCount = 0;
};
