/*
 * Sends the developer popup's buttons to the switchboard after a click sound, going back to the
 * menu or closing altogether.
 */
#include "game/maze/ui/PopupDebug.h"

#include "game/services/AudioManager.h"

void PopupDebug::TapBackButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    ChangePopupWindow(PopupWindowKind::POPUP_WINDOW::PP_WND_MENU);
}

void PopupDebug::TapCloseButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    ClosePopupWindow();
}
