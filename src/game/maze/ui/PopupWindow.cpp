/*
 * Moves between popups by closing the current one before opening the next, with mCurrentWindow as
 * the only record of what is open. Popups call back into it through PopupBase.
 */
#include "game/maze/ui/PopupWindow.h"

#include "game/maze/ui/PopupDebug.h"
#include "game/maze/ui/PopupMenu.h"

PopupBase* PopupWindow::GetPopup(POPUP_WINDOW window) const {
    switch (window) {
        case POPUP_WINDOW::PP_WND_MENU:
            return POPUP_MENU;
        case POPUP_WINDOW::PP_WND_DEBUG:
            return POPUP_DEBUG;
        case POPUP_WINDOW::PP_WND_DEATH_MENU:
            return POPUP_DEATH_MENU;
        default:
            return nullptr;
    }
}

void PopupWindow::OpenPopupWindow(POPUP_WINDOW window) {
    if (mCurrentWindow != nullptr) {
        mCurrentWindow->CloseProcess();
    }
    mCurrentWindow = GetPopup(window);
    if (mCurrentWindow == nullptr) {
        return;
    }
    if (BACK_SCREEN != nullptr) {
        // Set afresh at each opening, since the result popup wants no shade while the menus keep
        // the default.
        BACK_SCREEN->SetActive(mCurrentWindow->IsBackScreenEnable());
    }
    mCurrentWindow->OpenProcess();
}

void PopupWindow::OpenDeathMenu(PopupDeathMenu::TYPE windowType) {
    // The type must be in place before opening, because SubOpenProcess reads it to choose the
    // message.
    if (POPUP_DEATH_MENU != nullptr) {
        POPUP_DEATH_MENU->WINDOW_TYPE = windowType;
    }
    OpenPopupWindow(POPUP_WINDOW::PP_WND_DEATH_MENU);
}

void PopupWindow::OpenPopupMenu() {
    OpenPopupWindow(POPUP_WINDOW::PP_WND_MENU);
}

void PopupWindow::ClosePopupWindow() {
    if (mCurrentWindow != nullptr) {
        mCurrentWindow->CloseProcess();
    }
    mCurrentWindow = nullptr;
    if (BACK_SCREEN != nullptr) {
        BACK_SCREEN->SetActive(false);
    }
}

// False with nothing open, and also for the result popup, which has to be left by its own buttons.
bool PopupWindow::IsAbleClose() const {
    return mCurrentWindow != nullptr && mCurrentWindow->IsAbleClose();
}
