/*
 * Connects the dungeon's command windows, the camera and the touch controls through pointers that
 * are filled in from outside. Callers name a window by its CMD_WINDOW value, and the private
 * lookup turns that value into the common CmdBase pointer. A separate flag caches whether a window
 * is open, so asking for it costs no walk over the windows.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "game/ids/EquipPartId.h"
#include "game/maze/ui/CmdBase.h"
#include "game/maze/ui/CmdMessage.h"
#include "game/maze/ui/CmdSimpleConfirm.h"

// Forward declarations are enough for types used here only through pointers. CmdMessage and
// CmdSimpleConfirm need their full headers, because the signatures below name their nested TYPE
// enums.
class CommandCamera;
class ControllPanel;
class CmdMenu;
class CmdEquip;
class CmdEquipList;
class CmdOption;
class CmdOptInput;
class CmdOptVolume;
class CmdItemList;
class CmdInfo;
class CmdMap;
class Monster;

// The switchboard of the dungeon's command windows: opens and closes them by
// identifier, keeps the exclusion rule, and derives from the open windows
// whether the floor pauses, the touch controls show and where the camera is.
class CmdWindow : public engine::Behaviour {
public:
    using CMD_WINDOW = CmdWindowKind::CMD_WINDOW;

    CommandCamera* CAMERA_STAND = nullptr;
    ControllPanel* CONTROL_PANEL = nullptr;
    CmdMenu* CMD_MENU = nullptr;
    CmdEquip* CMD_EQUIP = nullptr;
    CmdEquipList* CMD_EQUIP_LIST = nullptr;
    CmdOption* CMD_OPTION = nullptr;
    CmdOptInput* CMD_OPT_INPUT = nullptr;
    CmdOptVolume* CMD_OPT_VOLUME = nullptr;
    CmdItemList* CMD_ITEM_LIST = nullptr;
    CmdInfo* CMD_INFO = nullptr;
    CmdSimpleConfirm* CMD_SIMPLE_CONFIRM = nullptr;
    CmdMessage* CMD_MESSAGE = nullptr;
    CmdMap* CMD_MAP = nullptr;

    void OpenCmdWindow(CMD_WINDOW window);
    void CloseCmdWindow(CMD_WINDOW window);
    bool IsOpen(CMD_WINDOW window) const;
    // Returns the cached flag without looking at the windows, so the answer is only as fresh as
    // the flag's last update.
    bool IsCmdWindowOpen() const { return mCmdWindowOpenFlg; }
    void OpenCmdMenu();
    void CloseAllCmdWindow(bool perfect);
    void CloseExcludeCmdWindows(CMD_WINDOW openWindow);
    void UpdateCmdWindowOpenFlg();
    void OpenSimpleConfirm(CmdSimpleConfirm::TYPE type);
    CmdSimpleConfirm::TYPE GetSimpleConfirmType() const;
    void OpenMessageByType(CmdMessage::TYPE type);
    void OpenMessageByFree(bool warning, const std::string& msg1, const std::string& msg2);
    void OpenCmdEquipList(EquipPartId::ID partId);
    void OpenCmdInfo(const Monster* monster);
    void CmdInfoPrintCountDown();
    void UpdateCmdWindow(float deltaTime) { (void)deltaTime; }

private:
    CmdBase* GetCmdWindow(CMD_WINDOW window) const;

    bool mCmdWindowOpenFlg = false;
};
