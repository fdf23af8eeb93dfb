/*
 * Holds the pointers to the popups and the one that is open; the builder fills them in, and every
 * change of popup passes through here.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "game/maze/ui/PopupDeathMenu.h"
#include "game/maze/ui/PopupWindowKind.h"

class PopupBase;
class PopupMenu;
class PopupDebug;

// The popup switchboard: at most one popup open, over an optional backdrop.
class PopupWindow : public engine::Behaviour {
public:
    using POPUP_WINDOW = PopupWindowKind::POPUP_WINDOW;

    engine::SceneObject* BACK_SCREEN = nullptr;
    PopupMenu* POPUP_MENU = nullptr;
    PopupDebug* POPUP_DEBUG = nullptr;
    // The full type is included for this one because OpenDeathMenu takes its nested TYPE.
    PopupDeathMenu* POPUP_DEATH_MENU = nullptr;

    void OpenPopupWindow(POPUP_WINDOW window);
    void OpenDeathMenu(PopupDeathMenu::TYPE windowType);
    void OpenPopupMenu();
    void ClosePopupWindow();
    bool IsOpen() const { return mCurrentWindow != nullptr; }
    bool IsAbleClose() const;
    void UpdatePopupWindow(float deltaTime) { (void)deltaTime; }
    PopupBase* GetCurrentWindow() const { return mCurrentWindow; }

private:
    PopupBase* GetPopup(POPUP_WINDOW window) const;

    // Null means that no popup is open.
    PopupBase* mCurrentWindow = nullptr;
};
