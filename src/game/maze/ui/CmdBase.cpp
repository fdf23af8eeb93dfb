/*
 * Shared opening and closing of command panels, with requests for other windows passed on to
 * CMD_WINDOW if it is set.
 */
#include "game/maze/ui/CmdBase.h"

#include "engine/SceneObject.h"
#include "game/maze/ui/CmdWindow.h"

bool CmdBase::IsOpenSelf() const {
    return GetSceneObject() != nullptr && GetSceneObject()->IsActiveInHierarchy();
}

// The object is activated first, so SubOpenProcess runs on an active panel; CloseProcess mirrors
// this order.
void CmdBase::OpenProcess() {
    GetSceneObject()->SetActive(true);
    SubOpenProcess();
}

void CmdBase::CloseProcess() {
    SubCloseProcess();
    GetSceneObject()->SetActive(false);
}

void CmdBase::OpenCmdWindow(CmdWindowKind::CMD_WINDOW window) {
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->OpenCmdWindow(window);
    }
}

void CmdBase::CloseCmdWindow(CmdWindowKind::CMD_WINDOW window) {
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->CloseCmdWindow(window);
    }
}

// Returns true only if the window was opened; closing it or having no CMD_WINDOW gives false.
bool CmdBase::SwitchCmdWindow(CmdWindowKind::CMD_WINDOW window) {
    if (CMD_WINDOW == nullptr) {
        return false;
    }
    if (CMD_WINDOW->IsOpen(window)) {
        CMD_WINDOW->CloseCmdWindow(window);
        return false;
    }
    CMD_WINDOW->OpenCmdWindow(window);
    return true;
}
