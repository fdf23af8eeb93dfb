#include "game/maze/ui/CmdWindow.h"

#include <array>

#include "game/maze/ui/CmdEquip.h"
#include "game/maze/ui/CmdEquipList.h"
#include "game/maze/ui/CmdInfo.h"
#include "game/maze/ui/CmdItemList.h"
#include "game/maze/ui/CmdMap.h"
#include "game/maze/ui/CmdMenu.h"
#include "game/maze/ui/CmdOptInput.h"
#include "game/maze/ui/CmdOptVolume.h"
#include "game/maze/ui/CmdOption.h"
#include "game/maze/ui/CommandCamera.h"
#include "game/maze/ui/ControllPanel.h"

namespace {

using W = CmdWindow::CMD_WINDOW;

// Opening one of these closes every other open one, in this order.
constexpr std::array<W, 8> EXCLUDE_GROUP = {
    W::CMD_WND_EQUIP, W::CMD_WND_EQUIP_LIST,     W::CMD_WND_OPTION,  W::CMD_WND_ITEM_LIST,
    W::CMD_WND_INFO,  W::CMD_WND_SIMPLE_CONFIRM, W::CMD_WND_MESSAGE, W::CMD_WND_MAP,
};

// The windows over the view: they pause the floor, hide the touch controls
// and go with the menu's close-all (the information only when asked to).
constexpr std::array<W, 5> LARGE_WINDOWS = {
    W::CMD_WND_EQUIP_LIST, W::CMD_WND_EQUIP, W::CMD_WND_ITEM_LIST,
    W::CMD_WND_OPTION,     W::CMD_WND_MAP,
};

bool IsExcludeFree(W window) {
    return window == W::CMD_WND_MENU || window == W::CMD_WND_OPT_INPUT ||
           window == W::CMD_WND_OPT_VOLUME;
}

}  // namespace

CmdBase* CmdWindow::GetCmdWindow(CMD_WINDOW window) const {
    switch (window) {
        case W::CMD_WND_MENU:
            return CMD_MENU;
        case W::CMD_WND_EQUIP:
            return CMD_EQUIP;
        case W::CMD_WND_EQUIP_LIST:
            return CMD_EQUIP_LIST;
        case W::CMD_WND_OPTION:
            return CMD_OPTION;
        case W::CMD_WND_OPT_INPUT:
            return CMD_OPT_INPUT;
        case W::CMD_WND_OPT_VOLUME:
            return CMD_OPT_VOLUME;
        case W::CMD_WND_ITEM_LIST:
            return CMD_ITEM_LIST;
        case W::CMD_WND_INFO:
            return CMD_INFO;
        case W::CMD_WND_SIMPLE_CONFIRM:
            return CMD_SIMPLE_CONFIRM;
        case W::CMD_WND_MESSAGE:
            return CMD_MESSAGE;
        case W::CMD_WND_MAP:
            return CMD_MAP;
        default:
            return nullptr;
    }
}

void CmdWindow::OpenCmdWindow(CMD_WINDOW window) {
    if (IsOpen(window)) {
        return;
    }
    if (CmdBase* cmd = GetCmdWindow(window)) {
        cmd->OpenProcess();
        if (!IsExcludeFree(window)) {
            CloseExcludeCmdWindows(window);
        }
    }
    UpdateCmdWindowOpenFlg();
}

void CmdWindow::CloseCmdWindow(CMD_WINDOW window) {
    if (!IsOpen(window)) {
        return;
    }
    GetCmdWindow(window)->CloseProcess();
    UpdateCmdWindowOpenFlg();
}

bool CmdWindow::IsOpen(CMD_WINDOW window) const {
    const CmdBase* cmd = GetCmdWindow(window);
    return cmd != nullptr && cmd->IsOpenSelf();
}

void CmdWindow::OpenCmdMenu() {
    OpenCmdWindow(W::CMD_WND_MENU);
}

void CmdWindow::CloseAllCmdWindow(bool perfect) {
    for (W window : LARGE_WINDOWS) {
        CloseCmdWindow(window);
    }
    if (perfect) {
        CloseCmdWindow(W::CMD_WND_INFO);
    }
}

void CmdWindow::CloseExcludeCmdWindows(CMD_WINDOW openWindow) {
    for (W window : EXCLUDE_GROUP) {
        if (window != openWindow) {
            CloseCmdWindow(window);
        }
    }
}

void CmdWindow::UpdateCmdWindowOpenFlg() {
    mCmdWindowOpenFlg = false;
    for (W window : LARGE_WINDOWS) {
        mCmdWindowOpenFlg = mCmdWindowOpenFlg || IsOpen(window);
    }
    if (CONTROL_PANEL != nullptr) {
        CONTROL_PANEL->SetButtonPanelEnableFlg(!mCmdWindowOpenFlg || IsOpen(W::CMD_WND_OPT_INPUT));
    }
    if (CMD_MENU != nullptr) {
        CMD_MENU->UpdateKeyNavigation(mCmdWindowOpenFlg);
    }
    if (CAMERA_STAND != nullptr) {
        CAMERA_STAND->FollowCmdWindow(mCmdWindowOpenFlg);
    }
}

void CmdWindow::OpenSimpleConfirm(CmdSimpleConfirm::TYPE type) {
    CloseCmdWindow(W::CMD_WND_SIMPLE_CONFIRM);
    CMD_SIMPLE_CONFIRM->CONFIRM_TYPE = type;
    OpenCmdWindow(W::CMD_WND_SIMPLE_CONFIRM);
}

CmdSimpleConfirm::TYPE CmdWindow::GetSimpleConfirmType() const {
    if (!IsOpen(W::CMD_WND_SIMPLE_CONFIRM)) {
        return CmdSimpleConfirm::TYPE::ZERO;
    }
    return CMD_SIMPLE_CONFIRM->CONFIRM_TYPE;
}

void CmdWindow::OpenMessageByType(CmdMessage::TYPE type) {
    CloseCmdWindow(W::CMD_WND_MESSAGE);
    CMD_MESSAGE->MSG_TYPE = type;
    OpenCmdWindow(W::CMD_WND_MESSAGE);
}

void CmdWindow::OpenMessageByFree(bool warning, const std::string& msg1, const std::string& msg2) {
    CloseCmdWindow(W::CMD_WND_MESSAGE);
    CMD_MESSAGE->MSG_TYPE = CmdMessage::TYPE::FREE;
    CMD_MESSAGE->WARNING_FLG = warning;
    CMD_MESSAGE->MESSAGE1 = msg1;
    CMD_MESSAGE->MESSAGE2 = msg2;
    OpenCmdWindow(W::CMD_WND_MESSAGE);
}

void CmdWindow::OpenCmdEquipList(EquipPartId::ID partId) {
    CMD_EQUIP_LIST->EQUIP_PARD_ID = partId;
    OpenCmdWindow(W::CMD_WND_EQUIP_LIST);
}

void CmdWindow::OpenCmdInfo(const Monster* monster) {
    if (mCmdWindowOpenFlg || IsOpen(W::CMD_WND_SIMPLE_CONFIRM) || IsOpen(W::CMD_WND_MESSAGE)) {
        return;
    }
    OpenCmdWindow(W::CMD_WND_INFO);
    CMD_INFO->UpdateMonsterInfo(monster);
}

void CmdWindow::CmdInfoPrintCountDown() {
    if (CMD_INFO != nullptr) {
        CMD_INFO->PrintCountDown();
    }
}
