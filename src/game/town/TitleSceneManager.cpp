/*
 * Runs the title screen: it dresses and animates the hero, blinks the start text, answers the
 * buttons and picks the scene that a start leads to. StartGoes makes that choice from the player's
 * save data; SubStart uses it to announce the models likely to be needed, and TapStart asks it
 * again before loading. SubUpdate drives the hero's gestures and the blink by two counters. The
 * language and debug flags live in Global, so texts are rewritten from there when a panel opens or
 * a flag changes.
 */
#include "game/town/TitleSceneManager.h"

#include <cmath>
#include <numbers>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiText.h"
#include "game/actors/FloorModelNames.h"
#include "game/actors/Player.h"
#include "game/data/DungeonParamMaster.h"
#include "game/frame/GameConst.h"
#include "game/frame/GameSettings.h"
#include "game/frame/SceneNames.h"
#include "game/ids/StringId.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/town/BuildingInterior.h"
#include "game/town/FieldSceneManager.h"
#include "game/town/TownLayout.h"
#include "game/ui/InterfacePictures.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Every button handler and the quit dialog's opening begin with this sound. UpdateCredit does not,
// because BuildScene calls it without a tap.
void PlayButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
}

}  // namespace

// Shifts and halves the sine so that it runs from 0 to 1 instead of -1 to 1: phase 0 gives 0.5,
// 0.25 gives 1, 0.5 gives 0.5 and 0.75 gives 0.
float TitleSceneManager::CalcTapTextAlpha(float phase) {
    return (std::sin(2.0f * PI * phase) + 1.0f) / 2.0f;
}

void TitleSceneManager::SubStart() {
    UiLang::SetText(TEXT_VERSION, GameConst::VERSION_CODE);
    UiWidgetUtil::SetShown(BTN_DEBUG, false);
    UiWidgetUtil::SetShown(BTN_LANGUAGE, false);
    UiWidgetUtil::SetShown(BTN_RESET, false);
    if (BUILDING_INTERIOR != nullptr) {
        BUILDING_INTERIOR->InitTitleInterior();
    }
    // The hero starts in the equipment that the save marks as current; UpdatePlayerGesture later
    // replaces it with random pieces.
    if (PLAYER != nullptr) {
        const PlayerSaveData& psd = Global::Instance().GetPlayerSD();
        PLAYER->ChangeWeaponByCarryIndex(psd.mCurrentWeaponIndex);
        PLAYER->ChangeArmorByCarryIndex(psd.mCurrentArmorIndex);
    }
    AudioManager::Instance().PlayBgm(SoundId::ID::BGM_TITLE);
    ExpectStartScene();
}

// The order of the tests matters: a save with no challenge yet goes to the tutorial whatever
// dungeon it holds. A dive is resumed only with both a dungeon and hit points left, so a saved
// dungeon with 0 hit points leads to the field.
TitleSceneManager::START_GOES TitleSceneManager::StartGoes() {
    const PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    if (psd.mChallengeNum <= 0) {
        return START_GOES::TUTORIAL;
    }
    return psd.GetDungeonId() != DungeonId::ID::ZERO && psd.mStatusHpNow > 0 ? START_GOES::DIVE
                                                                             : START_GOES::FIELD;
}

// Must name the same destinations as TapStart; a new START_GOES value needs a case in both
// switches.
void TitleSceneManager::ExpectStartScene() {
    const PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    engine::UpcomingModels& upcoming = engine::Engine::Get().GetUpcomingModels();
    switch (StartGoes()) {
        case START_GOES::TUTORIAL:
            upcoming.Expect(
                FloorModelNames::Of(DungeonParamMaster::GetParam(DungeonId::ID::TUTORIAL), 0, 0));
            upcoming.ExpectSprites(InterfacePictures::OfDungeon());
            break;
        case START_GOES::DIVE:
            // A resumed dive takes its floor and seed from the save, so the names match the floor
            // being returned to, while the tutorial uses floor 0 and seed 0.
            upcoming.Expect(FloorModelNames::Of(DungeonParamMaster::GetParam(psd.GetDungeonId()),
                                                psd.mDungeonFloorNum, psd.mDungeonSeed));
            upcoming.ExpectSprites(InterfacePictures::OfDungeon());
            break;
        case START_GOES::FIELD:
            upcoming.Expect(FieldSceneManager::GetModelNames());
            break;
    }
}

void TitleSceneManager::SubUpdate(float deltaTime) {
    if (PLAYER != nullptr) {
        PLAYER->UpdatePlayer(deltaTime);
    }
    UpdatePlayerGesture();
    // At a BLINK_SPEED of 0.5 per second the phase reaches 1 after two seconds, which is one full
    // blink.
    mTapTextCnt += deltaTime * BLINK_SPEED;
    if (mTapTextCnt >= 1.0f) {
        // Restarting at 0 drops the small excess over 1 and keeps the phase within range; the
        // opacity is 0.5 at both ends, so the text does not jump visibly.
        mTapTextCnt = 0.0f;
    }
    if (TEXT_TAPTOSTART != nullptr) {
        TEXT_TAPTOSTART->SetOpacity(CalcTapTextAlpha(mTapTextCnt));
    }
}

// Starts a new action only when the hero has finished the last one. The counter begins at
// FIRST_GESTURE_NUM, so five DoZub calls come before the first change of clothes and hop; after
// that it is set to 1, and one DoZub alternates with one hop.
void TitleSceneManager::UpdatePlayerGesture() {
    if (PLAYER == nullptr || PLAYER->IsActioning()) {
        return;
    }
    if (mPlayerCnt > 0) {
        PLAYER->DoZub(false);
        --mPlayerCnt;
        return;
    }
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_STEP);
    // The random pieces go to the hero on screen; the player's save data is not written here.
    PLAYER->ChangeWeapon(WeaponId::GetRandomWeapon(), 1, 0);
    PLAYER->ChangeArmor(ArmorId::GetRandomArmor(), 1, 0);
    PLAYER->DoHop(false);
    mPlayerCnt = 1;
}

void TitleSceneManager::SubBackKeyAction() {
    OpenQuitConfirm();
}

void TitleSceneManager::OpenQuitConfirm() {
    PlayButton();
    const bool eng = Global::Instance().IsEnglish();
    UiLang::SetText(TXT_QUIT, eng ? "ＱＵＩＴ　ＴＨＥ　ＧＡＭＥ？" : "ゲームをおわりますか？");
    UiLang::SetText(TXT_QUIT_YES, StringId::GetStr(StringId::ID::YES, eng));
    UiLang::SetText(TXT_QUIT_NO, StringId::GetStr(StringId::ID::NO, eng));
    // Shown before the focus is set, since the No button that carries mFirstFocus is inside this
    // panel.
    UiWidgetUtil::SetShown(QUIT_CONFIRM, true);
    // A key opened it, so the keys' focus waits on the safe answer at once.
    engine::Engine::Get().GetUi().FocusDefault();
}

void TitleSceneManager::CloseQuitConfirm() {
    PlayButton();
    UiWidgetUtil::SetShown(QUIT_CONFIRM, false);
}

void TitleSceneManager::TapQuitYes() {
    PlayButton();
    engine::Engine::Get().GetDevice().Quit();
}

void TitleSceneManager::TapStart() {
    PlayButton();
    Global& global = Global::Instance();
    PlayerSaveData& psd = global.GetPlayerSD();
    auto& scenes = engine::Engine::Get().GetScenes();
    // Decided afresh rather than remembered from SubStart, so save data reset in the meantime
    // counts.
    switch (StartGoes()) {
        case START_GOES::TUTORIAL:
            global.GetSystemSD().mPlayerName =
                global.IsEnglish() ? "ＰＬＡＹＥＲ" : "ガルドゆうしゃ";
            // Tutorial and dive load the same MAZE scene, so the dungeon id has to be stored
            // before the load. A dive needs no such step: its id is already in the save.
            psd.ChangeDungeonId(DungeonId::ID::TUTORIAL, 0);
            scenes.LoadScene(SceneNames::MAZE);
            break;
        case START_GOES::DIVE:
            scenes.LoadScene(SceneNames::MAZE);
            break;
        case START_GOES::FIELD:
            // Set before the load, so that the field scene finds the castle as its start position.
            global.GetShareData().mFieldStartPosition = BuildingId::ID::CASTLE;
            scenes.LoadScene(SceneNames::FIELD);
            break;
    }
}

void TitleSceneManager::TapLanguage() {
    PlayButton();
    Global& global = Global::Instance();
    global.SetEnglishFlg(!global.IsEnglish());
    // The button reads LANG until the first press and then names the language now in use. The
    // credits and the quit dialog pick up the change when they are next opened.
    UiLang::SetText(TXT_LANGUAGE_LABEL, global.IsEnglish() ? "ENG" : "日本");
}

void TitleSceneManager::TapDebug() {
    PlayButton();
    Global& global = Global::Instance();
    global.SetDebugFlg(!global.IsDebug());
    // An empty label is how the button shows that debug mode is off.
    UiLang::SetText(TXT_DEBUG_LABEL, global.IsDebug() ? "DEBUG" : "");
}

void TitleSceneManager::TapResetData() {
    PlayButton();
    Global& global = Global::Instance();
    global.GetSystemSD().InitSystemSaveData();
    global.GetPlayerSD().InitPlayerSaveData();
}

void TitleSceneManager::TapCredit() {
    PlayButton();
    UpdateCredit();
    UiWidgetUtil::SetShown(CREDIT_PANEL, true);
}

void TitleSceneManager::CloseCredit() {
    PlayButton();
    UiWidgetUtil::SetShown(CREDIT_PANEL, false);
}

void TitleSceneManager::TapZubgames() {
    PlayButton();
    engine::Engine::Get().GetDevice().OpenUrl(GameConst::DEVELOPER_URL);
}

void TitleSceneManager::TapPrivacyPolicy() {
    PlayButton();
    engine::Engine::Get().GetDevice().OpenUrl(GameConst::PRIVACY_POLICY_URL);
}

// Composes the credits as one string and also labels the games button. It runs once at build time,
// to fill that button, and again on each opening of the panel.
void TitleSceneManager::UpdateCredit() {
    const bool eng = Global::Instance().IsEnglish();
    const auto block = [](const char* role, const char* name, const char* url) {
        // The first operand must be a std::string, because two const char pointers cannot be
        // added. Each block ends in a blank line that separates it from the next.
        return std::string(role) + name + "\r\n" + url + "\r\n\r\n";
    };
    std::string credit = eng ? "CREDIT\r\n\r\n" : "クレジット\r\n\r\n";
    const char* seRole = eng ? "SE,BGM : " : "効果音、BGM：";
    credit += block(seRole, GameSettings::CREDIT_SE_NAME, GameSettings::CREDIT_SE_URL);
    credit += block(seRole, GameSettings::CREDIT_BGM_NAME, GameSettings::CREDIT_BGM_URL);
    credit += block(eng ? "Background : " : "背景画像：", GameSettings::CREDIT_BACKGROUND_NAME,
                    GameSettings::CREDIT_BACKGROUND_URL);
    credit += block(eng ? "Font：" : "フォント：", GameSettings::CREDIT_FONT_NAME,
                    GameSettings::CREDIT_FONT_URL);
    credit += block(eng ? "Development：" : "開発：", GameSettings::CREDIT_DEVELOPER_NAME,
                    GameSettings::CREDIT_DEVELOPER_URL);
    credit += eng ? "CLOSE" : "閉じる";
    UiLang::SetText(TXT_CREDIT, credit);
    UiLang::SetText(TXT_ZUBGAMES, eng ? "zubbazub's\r\nＧＡＭＥＳ" : "作者が作った\r\n他のゲーム");
}
