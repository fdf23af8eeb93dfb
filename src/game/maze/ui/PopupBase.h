/*
 * Splits each popup operation into a public call and a protected hook, so subclasses change
 * behaviour without touching the activation order.
 */
#pragma once

#include "engine/Behaviour.h"
#include "game/maze/ui/PopupWindowKind.h"

class PopupWindow;

// The base of every popup: the modal layer above the command windows.
class PopupBase : public engine::Behaviour {
public:
    // Set by the builder; while null, requests to change or close are ignored.
    PopupWindow* POPUP_WINDOW = nullptr;

    bool IsBackScreenEnable() { return SubIsBackScreenEnable(); }
    bool IsAbleClose() { return SubIsAbleClose(); }
    void OpenProcess();
    void CloseProcess();
    void ChangePopupWindow(PopupWindowKind::POPUP_WINDOW window);
    void ClosePopupWindow();

protected:
    virtual void SubOpenProcess() {}
    virtual void SubCloseProcess() {}
    virtual bool SubIsBackScreenEnable() { return true; }
    virtual bool SubIsAbleClose() { return false; }
};
