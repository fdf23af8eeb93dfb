/*
 * Plays the click sound for the menu popup's buttons, then asks the switchboard to swap popups or
 * close.
 */
#include "game/maze/ui/PopupMenu.h"

#include "game/services/AudioManager.h"

void PopupMenu::TapDebugButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    ChangePopupWindow(PopupWindowKind::POPUP_WINDOW::PP_WND_DEBUG);
}

void PopupMenu::TapCloseButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    ClosePopupWindow();
}
