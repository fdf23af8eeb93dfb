/*
 * Wraps a popup's own hooks in the switching of its scene object, and passes its requests on to
 * the switchboard.
 */
#include "game/maze/ui/PopupBase.h"

#include "engine/SceneObject.h"
#include "game/maze/ui/PopupWindow.h"

// The object is active before SubOpenProcess runs, and still active during SubCloseProcess.
void PopupBase::OpenProcess() {
    GetSceneObject()->SetActive(true);
    SubOpenProcess();
}

void PopupBase::CloseProcess() {
    SubCloseProcess();
    GetSceneObject()->SetActive(false);
}

void PopupBase::ChangePopupWindow(PopupWindowKind::POPUP_WINDOW window) {
    if (POPUP_WINDOW != nullptr) {
        POPUP_WINDOW->OpenPopupWindow(window);
    }
}

void PopupBase::ClosePopupWindow() {
    if (POPUP_WINDOW != nullptr) {
        POPUP_WINDOW->ClosePopupWindow();
    }
}
