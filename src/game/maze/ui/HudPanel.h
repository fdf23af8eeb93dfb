#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/UiText.h"
#include "game/ids/DungeonId.h"
#include "game/ids/MonsterId.h"
#include "game/maze/ui/HitSource.h"
#include "game/maze/ui/TutorialItemKind.h"

class CmdWindow;
class PopupWindow;

// The floor banner and the first dives' tutorial box.
class HudPanel : public engine::Behaviour {
public:
    using TUTORIAL_ITEM = TutorialItemKind::TUTORIAL_ITEM;

    static constexpr float FLOOR_INFO_PRINT_TIME = 2.0f;
    static constexpr float FLOOR_INFO_APPEAR_TIME = 0.5f;
    static constexpr float HIT_NOTICE_TIME = 1.5f;
    // Hits this close together share the notice, one line each.
    static constexpr float HIT_GATHER_TIME = 0.3f;
    static constexpr int HIT_NOTICE_LINES = 3;
    // The tutorial box, and its height once it also names the keys.
    static constexpr engine::Vec2 TUTORIAL_INFO_SIZE{384.0f, 176.0f};
    static constexpr float TUTORIAL_INFO_KEYS_HEIGHT = 224.0f;

    engine::UiText* TXT_FLOOR_INRO = nullptr;
    engine::SceneObject* TUTORIAL_INFO_PANEL = nullptr;
    engine::UiText* TXT_TUTORIAL_INFO = nullptr;
    // Under the hero: who hit him and for how much; a flash on the screen's
    // edge on the side a hit came from (left, right, bottom for behind).
    engine::UiText* TXT_HIT_NOTICE = nullptr;
    std::array<engine::SceneObject*, 4> IMG_HIT_EDGE_LIST{};
    // The banner and the tutorial box step aside while these put a window over the view.
    const CmdWindow* CMD_WINDOW = nullptr;
    const PopupWindow* POPUP_WINDOW = nullptr;

    void Update(float deltaTime) override;

    void PrintFloorInfo(DungeonId::ID dungeon, int addLevel, int floorNum);
    // "{dungeon} Ｂ{n}" style name of a floor; the entrance is the dungeon's name.
    static std::string MakeFloorText(DungeonId::ID dungeon, int floorNum);
    void PrintBossAppear(MonsterId::ID boss);
    void EraseFloorInfo();
    void SetTutorialInfoState(bool enableFlg);
    void UpdateTutorialInfo(TUTORIAL_ITEM item);
    void ShowHit(const HitSource& source);
    // The banner's font size for a count of seconds since it was set.
    static int CalcFloorInfoFontSize(float count);

private:
    bool IsViewCovered() const;
    void StepAsideForWindows();

    void UpdateHitNotice(float deltaTime);
    void ShowTutorialText();

    bool mTutorialInfoFlg = false;
    bool mKeyHintsFlg = false;
    float mHitNoticeCount = 0.0f;
    int mHitNoticeLines = 0;
    std::array<bool, 4> mHitSideFlgs{};
    float mFloorInfoPrintCount = FLOOR_INFO_PRINT_TIME;
    std::array<bool, static_cast<size_t>(TUTORIAL_ITEM::NUM)> mTutorialItemFlgs{};
};
