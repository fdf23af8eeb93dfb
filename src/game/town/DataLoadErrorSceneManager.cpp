/*
 * Builds and runs a plain screen with a load-failure message and one button that quits the app.
 * BuildScene lays out the widgets and hands them to the manager, SubStart then fills in the words
 * for the current language, and TapExit plays the button sound before asking the device to quit.
 */
#include "game/town/DataLoadErrorSceneManager.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiText.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/town/TownLayout.h"
#include "game/ui/UiLang.h"

void DataLoadErrorSceneManager::BuildScene() {
    TownLayout::CreateCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, TownLayout::ROOM_BACKGROUND);
    auto* manager = engine::SceneObject::Create("DataLoadErrorSceneManager")
                        ->AddComponent<DataLoadErrorSceneManager>();
    engine::SceneObject* canvas = TownLayout::CreateCanvas();
    TownLayout::CreatePanel("MessagePanel", canvas, {0.5f, 0.5f}, {0, 60}, {640, 360});
    manager->TXT_MESSAGE = TownLayout::CreateLabel("TxtMessage", canvas, {0.5f, 0.5f}, {0, 80},
                                                   {600, 300}, TownLayout::BIG_SIZE);
    manager->TXT_MESSAGE->mLineSpacing = 1.3f;
    // The label starts empty because its wording depends on the language, which SubStart reads.
    // The callback keeps a raw pointer to the manager, so the manager must live as long as the
    // button does.
    manager->TXT_BUTTON_LABEL = TownLayout::CreateButton(
                                    "BtnExit", canvas, {0.5f, 0.5f}, {0, -220}, {300, 90}, "",
                                    [manager] { manager->TapExit(); }, TownLayout::BIG_SIZE)
                                    .mLabel;
}

void DataLoadErrorSceneManager::SubStart() {
    const bool eng = Global::Instance().IsEnglish();
    UiLang::SetText(TXT_MESSAGE,
                    eng ? "Data load error.\r\nPlease restart game."
                        : "データのロードに失敗しました\r\nアプリの再起動をお試しくださいm(_ _)m");
    UiLang::SetText(TXT_BUTTON_LABEL, eng ? "Exit" : "終了する");
}

void DataLoadErrorSceneManager::TapExit() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    engine::Engine::Get().GetDevice().Quit();
}
