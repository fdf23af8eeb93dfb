#pragma once

#include <array>

#include "engine/UiText.h"
#include "game/ids/InputTypeId.h"
#include "game/ids/TapPositionId.h"
#include "game/maze/ui/CmdBase.h"

class ControllPanel;
class CmdOption;

// Input settings: control type, hand position and the adjustment step; every
// change applies to the touch controls at once and goes to the settings.
class CmdOptInput : public CmdBase {
public:
    static constexpr int ADJUST_NUM = 5;

    ControllPanel* CONTROLL_PANEL = nullptr;
    CmdOption* CMD_OPTION = nullptr;
    engine::UiText* TEXT_TITLE = nullptr;
    engine::UiText* TEXT_LBL_TYPE = nullptr;
    engine::UiText* TEXT_LBL_POSITION = nullptr;
    engine::UiText* TEXT_LBL_ADJUST = nullptr;
    engine::UiText* TEXT_BTN_LABEL_SWIPE = nullptr;
    engine::UiText* TEXT_BTN_LABEL_SWIPE_R = nullptr;
    engine::UiText* TEXT_BTN_LABEL_TAP = nullptr;
    engine::UiText* TEXT_BTN_LABEL_LEFT = nullptr;
    engine::UiText* TEXT_BTN_LABEL_CENTER = nullptr;
    engine::UiText* TEXT_BTN_LABEL_RIGHT = nullptr;
    std::array<engine::UiText*, ADJUST_NUM> TEXT_ADJUST_LIST{};

    void TapSwipeButton() { ChangeType(InputTypeId::ID::SWIPE, false, true); }
    void TapSwipeReverseButton() { ChangeType(InputTypeId::ID::SWIPE, true, true); }
    void TapTapButton() { ChangeType(InputTypeId::ID::TAP, false, true); }
    void TapLeftButton() { ChangeTapPosition(TapPositionId::ID::LEFT, true); }
    void TapCenterButton() { ChangeTapPosition(TapPositionId::ID::CENTER, true); }
    void TapRightButton() { ChangeTapPosition(TapPositionId::ID::RIGHT, true); }
    void TapAdjustButton(int no) { ChangeAdjustNo(no, true); }
    void TapCloseButton();

    void ChangeType(InputTypeId::ID id, bool reverse, bool update);
    void ChangeTapPosition(TapPositionId::ID id, bool update);
    void ChangeAdjustNo(int no, bool update);

protected:
    void SubOpenProcess() override;
    void SubCloseProcess() override;
};
