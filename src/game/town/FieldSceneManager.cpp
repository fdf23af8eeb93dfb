/*
 * Runs the town's hub from the building the ring faces. Arrow taps and swipes both end in
 * TurnBuilding, which asks the ring to turn and then refreshes the board through
 * UpdateBuildingInfoPanel. For a dungeon that refresh also works out the added level and its upper
 * limit, which the level buttons step through and EntryDungeon writes to the player's save data
 * before the maze loads. SubStart must set up the ring first, because the board, the turn buttons
 * and the centre button all read the faced building from it.
 */
#include "game/town/FieldSceneManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiPointerEvent.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/UpcomingModels.h"
#include "game/actors/FloorModelNames.h"
#include "game/data/DungeonParamMaster.h"
#include "game/frame/SceneNames.h"
#include "game/rules/EncountMaster.h"
#include "game/save/Global.h"
#include "game/services/AdMobManager.h"
#include "game/services/AudioManager.h"
#include "game/town/BlacksmithSceneManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/CastleSceneManager.h"
#include "game/town/TitleSceneManager.h"
#include "game/town/TownLayout.h"
#include "game/ui/InterfacePictures.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"

namespace {

std::string Num(int value) {
    return StringConverter::Num2FullwidthStr(value, true, 0, "");
}

void PlaySe(SoundId::ID id) {
    AudioManager::Instance().PlayOneShotSe(id);
}

}  // namespace

void FieldSceneManager::SubStart() {
    const bool eng = Global::Instance().IsEnglish();
    UiLang::SetText(TXT_GO_TITLE_LABEL, eng ? "ＴＩＴＬＥ　" : "タイトルに戻る");
    UiLang::SetText(TXT_CENTER_LABEL, eng ? "ＥＮＴＥＲ" : "中に入る");
    ShareData& share = Global::Instance().GetShareData();
    if (BUILDING_MANAGER != nullptr) {
        // The buildings must be set up before one of them can be chosen as the current one.
        BUILDING_MANAGER->InitBuildings();
        // The ring may refuse the stored position; the castle is then the fallback.
        if (!BUILDING_MANAGER->SetCurrentBuildingId(share.mFieldStartPosition)) {
            BUILDING_MANAGER->SetCurrentBuildingId(BuildingId::ID::CASTLE);
        }
    }
    // The stored position serves one visit only. Unless another scene sets it again, the next
    // visit starts at the castle.
    share.mFieldStartPosition = BuildingId::ID::CASTLE;
    UpdateBuildingInfoPanel(FacedBuilding(), true);
    // Being in town means being in no dungeon, so the id and added level are cleared and saved at
    // once. Without this the save would still name the last dungeon.
    Global::Instance().GetPlayerSD().ChangeDungeonId(DungeonId::ID::ZERO, 0);
    Global::Instance().SavePlayerSD();
    AudioManager::Instance().PlayBgm(SoundId::ID::BGM_FIELD);
    AdMobManager& ads = AdMobManager::Instance();
    if (ads.IsLoadedInterstitial()) {
        ads.ShowInterstitial();
    } else {
        // Nothing is shown on this visit; the request is made so that an ad may be ready on a
        // later one.
        ads.LoadInterstitial(1);
    }
}

// Without a ring the castle stands in, so callers get a valid building and need no null check of
// their own.
BuildingId::ID FieldSceneManager::FacedBuilding() const {
    return BUILDING_MANAGER != nullptr ? BUILDING_MANAGER->GetCurrentBuildingId()
                                       : BuildingId::ID::CASTLE;
}

void FieldSceneManager::SubUpdate(float deltaTime) {
    if (BUILDING_MANAGER != nullptr) {
        BUILDING_MANAGER->UpdateBuildingManager(deltaTime);
    }
}

void FieldSceneManager::SetInfo(const std::string& name, const std::string& record,
                                const std::string& level) {
    UiLang::SetText(TXT_INFO_NAME, name);
    UiLang::SetText(TXT_INFO_RECORD, record);
    UiLang::SetText(TXT_INFO_LEVEL, level);
}

void FieldSceneManager::SetLevelButtons(bool down, bool up) {
    UiWidgetUtil::SetShown(BTN_LEVEL_DOWN, down);
    UiWidgetUtil::SetShown(BTN_LEVEL_UP, up);
}

// Pass true for changeBuilding when another building has come to the front, which resets the added
// level to its default, and false to redraw the same one with the level the player picked.
void FieldSceneManager::UpdateBuildingInfoPanel(BuildingId::ID id, bool changeBuilding) {
    const bool eng = Global::Instance().IsEnglish();
    if (id == BuildingId::ID::CASTLE) {
        SetInfo(eng ? "ＣＡＳＴＬＥ" : "お城",
                eng ? "ＴＩＰＳ ＆ ＳＴＡＴＵＳ ＵＰ" : "王様とお話、プレーヤー強化", "");
        SetLevelButtons(false, false);
    } else if (id == BuildingId::ID::BLACKSMITH) {
        SetInfo(eng ? "ＢＬＡＣＫＳＭＩＴＨ" : "鍛冶屋",
                eng ? "ＷＥＡＰＯＮ ＆ ＡＲＭＯＲ ＬＥＶＥＬＵＰ" : "装備強化、装備品預かり", "");
        // Only dungeons have a level to choose, so the other buildings hide both buttons and leave
        // the level line empty.
        SetLevelButtons(false, false);
    } else if (BuildingId::ConvertBuilding2DungeonId(id) != DungeonId::ID::ZERO) {
        UpdateDungeonInfo(id, changeBuilding);
    } else {
        SetInfo("???", "????", "?????");
        SetLevelButtons(false, false);
    }
    // Off and on again, so the board's appearance effect replays.
    UiWidgetUtil::SetShown(INFO_DETAIL_BOARD, false);
    UiWidgetUtil::SetShown(INFO_DETAIL_BOARD, true);
    UpdateTurnButtons();
}

// The ring ends at a building still locked: its button stays, tappable for
// the refusal sound, but looks as spent as it is.
void FieldSceneManager::UpdateTurnButtons() {
    if (BUILDING_MANAGER == nullptr) {
        return;
    }
    // Each button is paired with the direction that TurnBuilding would get from it: false for the
    // previous building, true for the next.
    for (const auto& [button, next] : {std::pair{BTN_LEFT, false}, std::pair{BTN_RIGHT, true}}) {
        if (auto* rect = button != nullptr ? button->GetComponent<engine::UiRect>() : nullptr) {
            rect->mAlpha = BUILDING_MANAGER->CanTurn(next) ? 1.0f : REFUSED_TURN_OPACITY;
        }
    }
}

// Fills the board for a dungeon and is the one place that sets mMaxAddLevel. The level buttons
// rely on it having run for the faced building.
void FieldSceneManager::UpdateDungeonInfo(BuildingId::ID id, bool changeBuilding) {
    const bool eng = Global::Instance().IsEnglish();
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    const DungeonId::ID dungeon = BuildingId::ConvertBuilding2DungeonId(id);
    const DungeonParamData& param = DungeonParamMaster::GetParam(dungeon);
    // A dive starts at the entrance, whose look does not hang on the dive's seed.
    engine::UpcomingModels& upcoming = engine::Engine::Get().GetUpcomingModels();
    upcoming.Expect(FloorModelNames::Of(param, 0, 0));
    upcoming.ExpectSprites(InterfacePictures::OfDungeon());
    const int base = param.mBaseLevel;
    const int record = psd.GetClearRecord(dungeon);
    const bool cleared = psd.CheckClearDungeonFlg(dungeon);
    // The tutorial never offers added levels, even once cleared.
    const bool levelled = cleared && id != BuildingId::ID::TUTORIAL;

    std::string recordLine;
    // The record means two things. After a clear it is an added level, so base 10 and record 3
    // read as Lv 13; before that it is the deepest floor reached, and 0 or less counts as new.
    if (cleared) {
        recordLine = "Ｌｖ" + Num(record + base) + (eng ? "ＣＬＥＡＲ" : "クリア");
    } else if (record <= 0) {
        recordLine = "ＮＥＷ！！";
    } else {
        recordLine = eng ? "ＲＥＣＯＲＤ：Ｂ" + Num(record) : "最高到達：地下" + Num(record) + "階";
    }
    // The limit follows the best floor level cleared anywhere, less this dungeon's base and last
    // floor, plus the allowance. With a best of 40, base 10 and last floor 5 it is 40 - 10 - 5 +
    // 10 = 35.
    mMaxAddLevel = levelled ? psd.mMaxClearFloorLevel - base -
                                  EncountMaster::GetLastFloorNum(dungeon) + ADD_LEVEL_ALLOWANCE
                            : 0;
    if (changeBuilding) {
        // Suggests one level above the record, so a record of 3 offers 4. The max keeps a negative
        // record from giving a negative level.
        mAddLevel = levelled ? std::max(0, record + 1) : 0;
    }
    SetInfo(eng ? param.mNameEng : param.mNameJpn, recordLine, "Ｌｖ" + Num(mAddLevel + base));
    SetLevelButtons(mAddLevel > 0, mAddLevel < mMaxAddLevel);
}

void FieldSceneManager::TurnBuilding(bool next) {
    if (BUILDING_MANAGER == nullptr) {
        return;
    }
    const BuildingId::ID before = BUILDING_MANAGER->GetCurrentBuildingId();
    const bool turned =
        next ? BUILDING_MANAGER->ChangeNextBuilding() : BUILDING_MANAGER->ChangePrevBuilding();
    if (!turned) {
        PlaySe(SoundId::ID::SE_NG);
        return;
    }
    PlaySe(SoundId::ID::SE_STEP);
    const BuildingId::ID after = BUILDING_MANAGER->GetCurrentBuildingId();
    // If the ring reports the same building as before, the picked level is kept.
    UpdateBuildingInfoPanel(after, after != before);
}

void FieldSceneManager::TapLeftButton() {
    TurnBuilding(false);
}
void FieldSceneManager::TapRightButton() {
    TurnBuilding(true);
}

void FieldSceneManager::PointerDown() {
    mSwipe.PointerDown();
}

// Leftwards is ◀ as in the dungeon, and the ring goes with the finger. The
// dungeon's reversed swipes stay there: here they would turn against it.
void FieldSceneManager::PointerDrag(const engine::UiPointerEvent& data) {
    const SwipeTracker::SWIPE swipe = mSwipe.PointerDrag(data.mDelta.x);
    if (swipe == SwipeTracker::SWIPE::NONE) {
        return;
    }
    // A swipe may begin on a button, so the touch is taken from it; otherwise one gesture could
    // both turn the ring and press the button.
    engine::Engine::Get().GetUi().TakeTouchFromButton();
    TurnBuilding(swipe == SwipeTracker::SWIPE::RIGHT);
}

void FieldSceneManager::TapLevelDownButton() {
    if (mAddLevel <= 0) {
        PlaySe(SoundId::ID::SE_NG);
        return;
    }
    --mAddLevel;
    // False matters here: true would put the level straight back to the suggested one.
    UpdateBuildingInfoPanel(FacedBuilding(), false);
    PlaySe(SoundId::ID::SE_BUTTON);
}

void FieldSceneManager::TapLevelUpButton() {
    if (mAddLevel >= mMaxAddLevel) {
        PlaySe(SoundId::ID::SE_NG);
        return;
    }
    ++mAddLevel;
    UpdateBuildingInfoPanel(FacedBuilding(), false);
    PlaySe(SoundId::ID::SE_BUTTON);
}

void FieldSceneManager::TapCenterButton() {
    const BuildingId::ID id = FacedBuilding();
    auto& scenes = engine::Engine::Get().GetScenes();
    if (id == BuildingId::ID::BLACKSMITH) {
        PlaySe(SoundId::ID::SE_BUTTON);
        scenes.LoadScene(BlacksmithSceneManager::SCENE_NAME);
    } else if (id == BuildingId::ID::CASTLE) {
        PlaySe(SoundId::ID::SE_BUTTON);
        // Set before the scene loads, because the castle picks the king's speech by this reason.
        Global::Instance().GetShareData().mGoCastleReason = ShareData::GO_CASTLE_REASON::ENTER;
        scenes.LoadScene(CastleSceneManager::SCENE_NAME);
    } else {
        EntryDungeon(BuildingId::ConvertBuilding2DungeonId(id));
    }
}

void FieldSceneManager::EntryDungeon(DungeonId::ID id) {
    // The dungeon and level travel to the maze through the player's save data, so they must be
    // written before the load.
    Global::Instance().GetPlayerSD().ChangeDungeonId(id, mAddLevel);
    engine::Engine::Get().GetScenes().LoadScene(SceneNames::MAZE);
}

void FieldSceneManager::TapTitleButton() {
    PlaySe(SoundId::ID::SE_BUTTON);
    engine::Engine::Get().GetScenes().LoadScene(TitleSceneManager::SCENE_NAME);
}
