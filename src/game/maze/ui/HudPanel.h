#pragma once

#include <array>
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/UiText.h"
#include "game/ids/DungeonId.h"
#include "game/ids/MonsterId.h"
#include "game/maze/ui/TutorialItemKind.h"

class CmdWindow;
class PopupWindow;

// The floor banner and the first dives' tutorial box.
class HudPanel : public engine::Behaviour {
public:
    using TUTORIAL_ITEM = TutorialItemKind::TUTORIAL_ITEM;

    static constexpr float FLOOR_INFO_PRINT_TIME = 2.0f;
    static constexpr float FLOOR_INFO_APPEAR_TIME = 0.5f;

    engine::UiText* TXT_FLOOR_INRO = nullptr;
    engine::SceneObject* TUTORIAL_INFO_PANEL = nullptr;
    engine::UiText* TXT_TUTORIAL_INFO = nullptr;
    // The banner and the tutorial box step aside while these put a window over the view.
    const CmdWindow* CMD_WINDOW = nullptr;
    const PopupWindow* POPUP_WINDOW = nullptr;

    void Update(float deltaTime) override;

    void PrintFloorInfo(DungeonId::ID dungeon, int addLevel, int floorNum);
    void PrintBossAppear(MonsterId::ID boss);
    void EraseFloorInfo();
    void SetTutorialInfoState(bool enableFlg);
    void UpdateTutorialInfo(TUTORIAL_ITEM item);
    // The banner's font size for a count of seconds since it was set.
    static int CalcFloorInfoFontSize(float count);

private:
    bool IsViewCovered() const;
    void StepAsideForWindows();

    bool mTutorialInfoFlg = false;
    float mFloorInfoPrintCount = FLOOR_INFO_PRINT_TIME;
    std::array<bool, static_cast<size_t>(TUTORIAL_ITEM::NUM)> mTutorialItemFlgs{};
};
