#pragma once

#include "engine/Behaviour.h"
#include "game/maze/ui/CmdWindowKind.h"

class CmdWindow;

// The base of every command window: open exactly while its object is active
// in the hierarchy; the switchboard runs the open and close processes.
class CmdBase : public engine::Behaviour {
public:
    CmdWindow* CMD_WINDOW = nullptr;

    bool IsOpenSelf() const;
    void OpenProcess();
    void CloseProcess();

    void OpenCmdWindow(CmdWindowKind::CMD_WINDOW window);
    void CloseCmdWindow(CmdWindowKind::CMD_WINDOW window);
    // Closes the window when open (false), otherwise opens it (true).
    bool SwitchCmdWindow(CmdWindowKind::CMD_WINDOW window);

protected:
    virtual void SubOpenProcess() {}
    virtual void SubCloseProcess() {}
};
