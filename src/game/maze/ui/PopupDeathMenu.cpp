/*
 * Fills the result popup when it opens and turns its buttons into actions. PopupWindow stores
 * WINDOW_TYPE before opening, and SubOpenProcess chooses the texts by it. The figures come
 * straight from the live player save, so UpdateResult can be run again whenever they change.
 * Leaving by the castle button records the result in that save and loads the castle scene, while
 * SaveResultForNextStart runs the same recording on a copy.
 */
#include "game/maze/ui/PopupDeathMenu.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/data/DungeonParamMaster.h"
#include "game/frame/GameConst.h"
#include "game/frame/SceneNames.h"
#include "game/maze/ui/MazeCommands.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/services/RewardedVideoService.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"

namespace {

// Holds back the turning arrows just after the popup appears; Update counts it down by deltaTime.
constexpr float TURN_WAIT_TIME = 1.0f;
constexpr int MIN_AD_COIN = 2;

std::string Num(int value) {
    return StringConverter::Num2FullwidthStr(value, true, 0, "");
}

PlayerSaveData& PlayerSD() {
    return Global::Instance().GetPlayerSD();
}

}  // namespace

// Runs at each opening, so the wait restarts and the texts follow the current language and
// WINDOW_TYPE.
void PopupDeathMenu::SubOpenProcess() {
    mWaitCount = TURN_WAIT_TIME;
    UiWidgetUtil::SetButtonLabel(
        BTN_AD, UiLang::Pick("ＶＩＥＷ ＡＤ\r\nＣＯＩＮ ｘ２", " 広告を見て\r\n コイン２倍"));
    if (BTN_AD != nullptr) {
        // Decided once per opening: with 1 coin or no video ready the button is hidden, and a
        // video that becomes ready later does not bring it back until the next opening.
        const bool offer =
            PlayerSD().mDungeonGetCoin >= MIN_AD_COIN && RewardedVideoService::Instance().IsReady();
        BTN_AD->GetSceneObject()->SetActive(offer);
    }
    UiWidgetUtil::SetButtonLabel(BTN_CASTLE, UiLang::Pick("ＣＡＳＴＬＥ", "お城にもどる"));
    if (WINDOW_TYPE == TYPE::CLEAR) {
        UiLang::SetText(TXT_MESSAGE, UiLang::Pick("ＣＯＮＧＲＡＴＵＬＡＴＩＯＮＳ！",
                                                  "ダンジョンをクリアしました"));
    } else {
        UiLang::SetText(TXT_MESSAGE, UiLang::Pick("ＧＡＭＥ　ＯＶＥＲ", "やられてしまった"));
    }
    UpdateResult();
}

// The level shown is the dungeon's base plus the levels added for this dive: a base of 10 with 5
// added prints 15.
void PopupDeathMenu::UpdateResult() {
    const PlayerSaveData& psd = PlayerSD();
    const DungeonParamData& dungeon = DungeonParamMaster::GetParam(psd.GetDungeonId());
    const bool eng = UiLang::IsEnglish();
    const char* format =
        eng ? "{0} Ｌｖ{1}\r\n　ＦＬＯＯＲ　Ｂ{2}\r\n　ＣＯＩＮ　　{3}Ｇ\r\n　ＫＩＬＬ　　{4}\r\n"
            : "{0} "
              "Ｌｖ{1}\r\n　到達フロア　地下{2}階\r\n　獲得コイン　{3}Ｇ\r\n　倒した魔物　{4}"
              "体\r\n";
    std::string result = UiLang::Format(
        format,
        {eng ? dungeon.mNameEng : dungeon.mNameJpn, Num(dungeon.mBaseLevel + psd.mDungeonAddLevel),
         Num(psd.mDungeonFloorNum), Num(psd.mDungeonGetCoin), Num(psd.mDungeonKill)});
    // The killer's line is added for a death only, and only if the source has a name in the
    // current language; a clear ignores any blow stored earlier.
    if (WINDOW_TYPE == TYPE::DEATH && !mLastBlow.GetName(eng).empty()) {
        const std::string name = StringConverter::Ascii2FullwidthStr(mLastBlow.GetName(eng));
        result += eng ? "　ＢＹ　" + name : "　" + name + "　にやられた";
    }
    UiLang::SetText(TXT_RESULT, result);
}

// Stops once the count is at or below zero, which is the state the arrow handlers test for.
void PopupDeathMenu::Update(float deltaTime) {
    if (mWaitCount > 0.0f) {
        mWaitCount -= deltaTime;
    }
}

void PopupDeathMenu::TapRotateLeftScreen() {
    if (mWaitCount <= 0.0f && MAZE_SCENE_MANAGER != nullptr) {
        MAZE_SCENE_MANAGER->DoInput(DirectionId::ID::LEFT);
    }
}

void PopupDeathMenu::TapRotateRightScreen() {
    if (mWaitCount <= 0.0f && MAZE_SCENE_MANAGER != nullptr) {
        MAZE_SCENE_MANAGER->DoInput(DirectionId::ID::RIGHT);
    }
}

void PopupDeathMenu::TapAdButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_COIN);
    PlayerSaveData& psd = PlayerSD();
    psd.AddMoney(psd.mDungeonGetCoin);
    psd.mDungeonGetCoin *= 2;
    if (RewardedVideoService::Instance().IsReady()) {
        RewardedVideoService::Instance().Show();
    }
    UpdateResult();
    UiWidgetUtil::SetShown(BTN_AD, false);
}

// Floor 1 counts as the dungeon's own level, hence the minus one: base 10, 5 added and floor 3
// give 10 + 5 + 3 - 1 = 17. The stored value only ever rises.
void PopupDeathMenu::UpdateMaxClearFloorLevel(PlayerSaveData& psd) {
    const DungeonParamData& dungeon = DungeonParamMaster::GetParam(psd.GetDungeonId());
    const int level = dungeon.mBaseLevel + psd.mDungeonAddLevel + psd.mDungeonFloorNum - 1;
    if (psd.mMaxClearFloorLevel < level) {
        psd.mMaxClearFloorLevel = level;
    }
}

// Writes to nothing but its two arguments, which lets the castle button pass the live data and
// SaveResultForNextStart pass copies.
ShareData::GO_CASTLE_REASON PopupDeathMenu::RecordResult(PlayerSaveData& psd,
                                                         ShareData& share) const {
    const DungeonId::ID dungeon = psd.GetDungeonId();
    if (WINDOW_TYPE == TYPE::CLEAR) {
        UpdateMaxClearFloorLevel(psd);
        const bool first = psd.SetClearDungeonFlg(dungeon, true);
        // After a clear the record takes the added level; a death in a dungeon not yet cleared
        // passes the floor number instead.
        psd.UpdateClearRecord(dungeon, psd.mDungeonAddLevel, first);
        if (first) {
            share.mFirstClearDungeon = dungeon;
        }
        return ShareData::GO_CASTLE_REASON::CLEAR;
    }
    // A death in a dungeon already cleared leaves its clear record alone and can only raise the
    // best level.
    if (psd.CheckClearDungeonFlg(dungeon)) {
        UpdateMaxClearFloorLevel(psd);
    } else {
        psd.UpdateClearRecord(dungeon, psd.mDungeonFloorNum, false);
    }
    return ShareData::GO_CASTLE_REASON::DEATH;
}

void PopupDeathMenu::TapBackCastleButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    ShareData& share = Global::Instance().GetShareData();
    // Recording comes before the scene change, so the reason and any first clear are already in
    // the shared data when the load is requested.
    share.mGoCastleReason = RecordResult(PlayerSD(), share);
    engine::Engine::Get().GetScenes().LoadScene(SceneNames::CASTLE);
}

// A copy, so that a game that only lost its focus goes on to the castle as
// before, with its first-clear speech.
void PopupDeathMenu::SaveResultForNextStart() const {
    PlayerSaveData ended = PlayerSD();
    // RecordResult needs somewhere to put a first clear; here that note is dropped with the local
    // object.
    ShareData unused;
    RecordResult(ended, unused);
    // No dive to resume: the title sends the next start to the field.
    ended.mDungeonId = static_cast<int32_t>(DungeonId::ID::ZERO);
    Global::Instance().SavePlayerSDAs(ended);
}

void PopupDeathMenu::TapCloseButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    ClosePopupWindow();
}
