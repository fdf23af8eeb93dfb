#pragma once

#include <cstdint>

#include "engine/UiButton.h"
#include "engine/UiText.h"
#include "game/maze/ui/HitSource.h"
#include "game/maze/ui/PopupBase.h"
#include "game/save/PlayerSaveData.h"
#include "game/save/ShareData.h"

class MazeCommands;
class RoomCommands;
class CmdMenu;

// The result of a dive (death or clearance): the summary, view turning, the
// coin-doubling video and the way back to the castle.
class PopupDeathMenu : public PopupBase {
public:
    enum class TYPE : int32_t { DEATH = 0, CLEAR = 1 };

    MazeCommands* MAZE_SCENE_MANAGER = nullptr;
    RoomCommands* ROOM_MANAGER = nullptr;
    CmdMenu* CMD_MENU = nullptr;
    TYPE WINDOW_TYPE = TYPE::DEATH;
    engine::UiText* TXT_RESULT = nullptr;
    engine::UiText* TXT_MESSAGE = nullptr;
    engine::UiButton* BTN_CASTLE = nullptr;
    engine::UiButton* BTN_TWEET = nullptr;
    engine::UiButton* BTN_AD = nullptr;

    void Update(float deltaTime) override;

    void UpdateResult();
    void TapRotateLeftScreen();
    void TapRotateRightScreen();
    void TapAdButton();
    void TapBackCastleButton();
    void TapCloseButton();
    // The game stops with the result up: the next start finds the dive over
    // and its result recorded, as the castle button would leave them.
    void SaveResultForNextStart() const;
    // Named on the result of a death: what dealt the last blow.
    void SetLastBlow(const HitSource& source) { mLastBlow = source; }
    float GetWaitCount() const { return mWaitCount; }

protected:
    void SubOpenProcess() override;
    bool SubIsBackScreenEnable() override { return false; }
    bool SubIsAbleClose() override { return false; }

private:
    static void UpdateMaxClearFloorLevel(PlayerSaveData& psd);
    // What the castle button records of the dive; returns why the castle is entered.
    ShareData::GO_CASTLE_REASON RecordResult(PlayerSaveData& psd, ShareData& share) const;

    HitSource mLastBlow;
    float mWaitCount = 0.0f;
};
