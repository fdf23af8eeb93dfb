/*
 * Drives what is laid over the maze view: the floor or boss banner, the notice of recent hits with
 * its edge flashes, and the tutorial checklist. Other code sets the content through the Print,
 * Show and tutorial methods, while Update runs the timers. Visibility is decided in one place,
 * StepAsideForWindows, which combines each element's own state with whether a window covers the
 * view. A direct SetActive on these objects elsewhere would be overruled on the next update.
 */
#include "game/maze/ui/HudPanel.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/UiRect.h"
#include "game/data/DungeonParamMaster.h"
#include "game/data/MonsterParamMaster.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/services/AudioManager.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"

namespace {

constexpr float BANNER_BASE_SIZE = 12.0f;
constexpr float BANNER_GROW_SIZE = 10.0f;
constexpr const char* MARK_DONE = "●";
constexpr const char* MARK_OPEN = "○";

// The order matches the placeholders {0} to {3} in the tutorial text, so reordering it moves the
// ticks to the wrong lines.
constexpr std::array<HudPanel::TUTORIAL_ITEM, 4> COUNTED_ITEMS = {
    HudPanel::TUTORIAL_ITEM::TAP,
    HudPanel::TUTORIAL_ITEM::SWIPE_LEFT,
    HudPanel::TUTORIAL_ITEM::SWIPE_RIGHT,
    HudPanel::TUTORIAL_ITEM::CHARGE,
};

// The menu bar sits at the bottom and the monster information at the top
// right, both clear of the banner and the box; these are not.
using W = CmdWindow::CMD_WINDOW;
constexpr std::array<W, 9> WINDOWS_OVER_VIEW = {
    W::CMD_WND_EQUIP,          W::CMD_WND_EQUIP_LIST, W::CMD_WND_OPTION,
    W::CMD_WND_OPT_INPUT,      W::CMD_WND_OPT_VOLUME, W::CMD_WND_ITEM_LIST,
    W::CMD_WND_SIMPLE_CONFIRM, W::CMD_WND_MESSAGE,    W::CMD_WND_MAP,
};

}  // namespace

// The size swells for the first half second, holds, and shrinks over the last half second. Counts
// of 0, 0.25, 0.5, 1.75 and 2 seconds give 12, 17, 22, 17 and 12.
int HudPanel::CalcFloorInfoFontSize(float count) {
    float s = 1.0f;
    if (count < FLOOR_INFO_APPEAR_TIME) {
        s = 2.0f * count;
    } else if (count >= FLOOR_INFO_PRINT_TIME - FLOOR_INFO_APPEAR_TIME) {
        s = 2.0f * (FLOOR_INFO_PRINT_TIME - count);
    }
    return static_cast<int>(BANNER_BASE_SIZE + BANNER_GROW_SIZE * s);
}

void HudPanel::Update(float deltaTime) {
    UpdateHitNotice(deltaTime);
    // The player has started or stopped counting as a key user since the text was written, so the
    // box is written again with or without the key list.
    if (mTutorialInfoFlg && TUTORIAL_INFO_PANEL != nullptr &&
        engine::Engine::Get().GetInput().HasUsedKeys() != mKeyHintsFlg) {
        ShowTutorialText();
    }
    // Runs before the early return below, since windows open and close long after the banner has
    // finished its animation.
    StepAsideForWindows();
    if (mFloorInfoPrintCount >= FLOOR_INFO_PRINT_TIME) {
        return;
    }
    // Clamping to the full time makes the last step land on the base size, after which the check
    // above stops the animation. The text itself stays until it is replaced or erased.
    mFloorInfoPrintCount = std::min(mFloorInfoPrintCount + deltaTime, FLOOR_INFO_PRINT_TIME);
    if (TXT_FLOOR_INRO != nullptr) {
        TXT_FLOOR_INRO->mFontSize = static_cast<float>(CalcFloorInfoFontSize(mFloorInfoPrintCount));
    }
}

std::string HudPanel::MakeFloorText(DungeonId::ID dungeon, int floorNum) {
    const DungeonParamData& param = DungeonParamMaster::GetParam(dungeon);
    const bool eng = UiLang::IsEnglish();
    const std::string name = eng ? param.mNameEng : param.mNameJpn;
    const std::string floor = StringConverter::Num2FullwidthStr(floorNum, true, 0, "");
    // Zero and below stand for the entrance, which has no floor number. Floor 3 becomes the name
    // plus Ｂ３ in English, or 地下３階 in Japanese.
    if (floorNum <= 0) {
        return eng ? name : name + " 入口";
    }
    return eng ? name + " Ｂ" + floor : name + " 地下" + floor + "階";
}

void HudPanel::PrintFloorInfo(DungeonId::ID dungeon, int addLevel, int floorNum) {
    (void)addLevel;
    UiLang::SetText(TXT_FLOOR_INRO, MakeFloorText(dungeon, floorNum));
    // Restarts the size animation; Update leaves the banner alone while the count is at its end.
    mFloorInfoPrintCount = 0.0f;
}

void HudPanel::PrintBossAppear(MonsterId::ID boss) {
    const MonsterParamData& param = MonsterParamMaster::GetParam(boss);
    UiLang::SetText(TXT_FLOOR_INRO,
                    std::string("vs") + (UiLang::IsEnglish() ? param.mNameEng : param.mNameJpn));
    mFloorInfoPrintCount = 0.0f;
}

void HudPanel::EraseFloorInfo() {
    UiLang::SetText(TXT_FLOOR_INRO, "");
}

void HudPanel::ShowHit(const HitSource& source) {
    if (TXT_HIT_NOTICE == nullptr) {
        return;
    }
    const std::string line = source.Describe(UiLang::IsEnglish());
    // Each hit resets the count to 1.5, so above 1.2 means the previous hit was under 0.3 seconds
    // ago. A hit 0.2 seconds later finds 1.3 and adds a line; one 0.4 seconds later finds 1.1 and
    // starts a new notice. So does a fourth hit in quick succession, as three lines are the limit.
    const bool gather = mHitNoticeCount > HIT_NOTICE_TIME - HIT_GATHER_TIME &&
                        mHitNoticeLines > 0 && mHitNoticeLines < HIT_NOTICE_LINES;
    if (gather) {
        TXT_HIT_NOTICE->SetText(TXT_HIT_NOTICE->GetText() + "\n" + line);
        ++mHitNoticeLines;
    } else {
        TXT_HIT_NOTICE->SetText(line);
        mHitNoticeLines = 1;
        mHitSideFlgs.fill(false);
    }
    mHitSideFlgs[static_cast<size_t>(source.mSide)] = true;
    mHitNoticeCount = HIT_NOTICE_TIME;
    // Shows the notice at once instead of waiting for the next Update, unless a window covers the
    // view.
    StepAsideForWindows();
}

void HudPanel::UpdateHitNotice(float deltaTime) {
    if (mHitNoticeCount <= 0.0f) {
        return;
    }
    mHitNoticeCount -= deltaTime;
    // The old text stays in the widget; StepAsideForWindows hides it once the count is no longer
    // positive. Update calls that right after this, so the notice goes in the same frame.
    if (mHitNoticeCount <= 0.0f) {
        mHitNoticeLines = 0;
        mHitSideFlgs.fill(false);
    }
}

bool HudPanel::IsViewCovered() const {
    if (POPUP_WINDOW != nullptr && POPUP_WINDOW->IsOpen()) {
        return true;
    }
    if (CMD_WINDOW == nullptr) {
        return false;
    }
    return std::any_of(WINDOWS_OVER_VIEW.begin(), WINDOWS_OVER_VIEW.end(),
                       [this](CmdWindow::CMD_WINDOW w) { return CMD_WINDOW->IsOpen(w); });
}

void HudPanel::StepAsideForWindows() {
    const bool covered = IsViewCovered();
    if (TXT_FLOOR_INRO != nullptr) {
        TXT_FLOOR_INRO->GetSceneObject()->SetActive(!covered);
    }
    const bool hit = mHitNoticeCount > 0.0f && !covered;
    if (TXT_HIT_NOTICE != nullptr) {
        TXT_HIT_NOTICE->GetSceneObject()->SetActive(hit);
    }
    // The edge list and the flags share the numbering of HitSource::SIDE. Gathered hits can light
    // several edges together, and an edge without an object is skipped.
    for (size_t side = 0; side < IMG_HIT_EDGE_LIST.size(); ++side) {
        if (IMG_HIT_EDGE_LIST[side] != nullptr) {
            IMG_HIT_EDGE_LIST[side]->SetActive(hit && mHitSideFlgs[side]);
        }
    }
    if (TUTORIAL_INFO_PANEL == nullptr) {
        return;
    }
    const bool shown = mTutorialInfoFlg && !covered;
    if (TUTORIAL_INFO_PANEL->IsActiveSelf() != shown) {
        TUTORIAL_INFO_PANEL->SetActive(shown);
    }
}

// Switches the box without writing its text or clearing the ticks, so progress survives being
// turned off and on.
void HudPanel::SetTutorialInfoState(bool enableFlg) {
    mTutorialInfoFlg = enableFlg;
    StepAsideForWindows();
}

void HudPanel::UpdateTutorialInfo(TUTORIAL_ITEM item) {
    if (TUTORIAL_INFO_PANEL == nullptr || !mTutorialInfoFlg) {
        return;
    }
    // Checked before the new item is ticked, so the call that completes the list still shows all
    // four marks filled. The next call, with whatever item, closes the box.
    const bool allDone =
        std::all_of(COUNTED_ITEMS.begin(), COUNTED_ITEMS.end(),
                    [this](TUTORIAL_ITEM i) { return mTutorialItemFlgs[static_cast<size_t>(i)]; });
    if (allDone) {
        SetTutorialInfoState(false);
        return;
    }
    const auto index = static_cast<size_t>(item);
    // ZERO ticks nothing and just rewrites the text. An item already ticked is skipped too, so its
    // sound plays once.
    if (item != TUTORIAL_ITEM::ZERO && index < mTutorialItemFlgs.size() &&
        !mTutorialItemFlgs[index]) {
        mTutorialItemFlgs[index] = true;
        AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_GOOD);
    }
    ShowTutorialText();
}

void HudPanel::ShowTutorialText() {
    // Remembers which version is being written. Without this Update would see a difference and
    // rebuild the text every frame.
    mKeyHintsFlg = engine::Engine::Get().GetInput().HasUsedKeys();
    std::array<std::string, 4> marks;
    for (size_t i = 0; i < COUNTED_ITEMS.size(); ++i) {
        marks[i] = mTutorialItemFlgs[static_cast<size_t>(COUNTED_ITEMS[i])] ? MARK_DONE : MARK_OPEN;
    }
    const char* format = UiLang::Pick(
        "ＯＰＥＲＡＴＩＮＧ\r\n{0} ＴＡＰ：ＭＯＶＥ＆ＡＴＴＡＣＫ１\r\n{1} "
        "←ＳＰＷＩＰＥ：ＲＯＴＡＴＥ（Ｌ）\r\n{2} "
        "→ＳＰＷＩＰＥ：ＲＯＴＡＴＥ（Ｒ）\r\n{3} ＬＯＮＧ　ＴＡＰ：ＡＴＴＡＣＫ２",
        "操作方法\r\n{0} 画面タップで前進・攻撃\r\n{1} ←スワイプで左回転\r\n{2} "
        "→スワイプで右回転\r\n{3} 長押しでタメ攻撃");
    std::string text = UiLang::Format(format, {marks[0], marks[1], marks[2], marks[3]});
    // A player on keys or a gamepad is told the keys too, under the touches.
    if (mKeyHintsFlg) {
        text += UiLang::Pick(
            "\r\nＫＥＹＳ"
            "\r\n↑：ＭＯＶＥ＆ＡＴＴＡＣＫ１　←　→：ＲＯＴＡＴＥ"
            "\r\nＳＰＡＣＥ／Ａ　ＨＯＬＤ：ＡＴＴＡＣＫ２"
            "\r\nＰ／ＳＴＡＲＴ：ＰＡＵＳＥ　Ｍ／Ｘ：ＭＡＰ"
            "\r\n↓：ＢＡＣＫ　ＴＡＢ／Ｙ：ＭＥＮＵ",
            "\r\nキー操作"
            "\r\n↑で前進・攻撃　←　→で左右回転"
            "\r\nＳＰＡＣＥ／Ａ長押しでタメ攻撃"
            "\r\nＰ／ＳＴＡＲＴでポーズ　Ｍ／Ｘでマップ"
            "\r\n↓でさがる　ＴＡＢ／Ｙでコマンド");
    }
    UiLang::SetText(TXT_TUTORIAL_INFO, text);
    // The panel is used without a null check, so callers must make sure it exists, as both do. The
    // height goes from 176 to 224 to hold the key lines.
    if (auto* rect = TUTORIAL_INFO_PANEL->GetComponent<engine::UiRect>()) {
        rect->SetSize(TUTORIAL_INFO_SIZE.x,
                      mKeyHintsFlg ? TUTORIAL_INFO_KEYS_HEIGHT : TUTORIAL_INFO_SIZE.y);
    }
}
