/*
 * Turns the menu buttons into window switches: a tap opens the matching window, or closes it when
 * it is already open. The flag mKeyFocusFlg, together with whether a large window is open, decides
 * if the buttons in BTN_LIST can be reached by key navigation.
 */
#include "game/maze/ui/CmdMenu.h"

#include "engine/Engine.h"
#include "engine/UiButton.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/ui/UiLang.h"

using W = CmdWindow::CMD_WINDOW;

void CmdMenu::SubOpenProcess() {
    UiLang::SetText(TEXT_LABEL, UiLang::Pick("ＭＥＮＵ", "コマンド"));
    UiLang::SetText(BTN_EQUIP_LABEL, UiLang::Pick("EQUIP", "そうび"));
    UiLang::SetText(BTN_ITEM_LABEL, UiLang::Pick("ITEM", "どうぐ"));
    UiLang::SetText(BTN_OPTION_LABEL, UiLang::Pick("OPTION", "せってい"));
    UiLang::SetText(BTN_MAP_LABEL, UiLang::Pick("MAP", "ちず"));
}

void CmdMenu::TapEquipButton() {
    SwitchCmdWindow(W::CMD_WND_EQUIP);
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
}

void CmdMenu::TapItemButton() {
    // CmdItemList reads this index as it opens, so it is cleared before the switch.
    Global::Instance().GetShareData().mTakeNewEquipIndex = -1;
    SwitchCmdWindow(W::CMD_WND_ITEM_LIST);
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
}

void CmdMenu::TapOptionButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    SwitchCmdWindow(W::CMD_WND_OPTION);
}

void CmdMenu::TapInfoButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    SwitchCmdWindow(W::CMD_WND_INFO);
}

void CmdMenu::TapMapButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    SwitchCmdWindow(W::CMD_WND_MAP);
}

void CmdMenu::TapCloseButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    // Only the flag changes here; the buttons take it over at the next UpdateKeyNavigation.
    mKeyFocusFlg = false;
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->CloseAllCmdWindow(true);
    }
}

void CmdMenu::ToggleKeyFocus() {
    mKeyFocusFlg = !mKeyFocusFlg;
    // Runs before FocusDefault so that the buttons are already navigable when the default focus is
    // requested.
    UpdateKeyNavigation(CMD_WINDOW != nullptr && CMD_WINDOW->IsCmdWindowOpen());
    if (mKeyFocusFlg) {
        engine::Engine::Get().GetUi().FocusDefault();
    }
}

void CmdMenu::UpdateKeyNavigation(bool largeWindowOpen) {
    for (engine::UiButton* button : BTN_LIST) {
        // With key focus off the buttons still stay reachable as long as a large window is open.
        button->mNavigable = mKeyFocusFlg || largeWindowOpen;
    }
}
