/*
 * Labels the three equipment part buttons in the current language each time the window opens, and
 * turns a tap on one of them into a request to CMD_WINDOW for the list of that part.
 */
#include "game/maze/ui/CmdEquip.h"

#include "game/maze/ui/CmdWindow.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/ui/UiLang.h"

namespace {

void OpenList(CmdWindow* window, EquipPartId::ID part) {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    // CmdEquipList passes this index to SetCursorNew as it opens, so it has to be cleared before
    // the window call below; otherwise the new cursor would use the old index.
    Global::Instance().GetShareData().mTakeNewEquipIndex = -1;
    if (window != nullptr) {
        window->OpenCmdEquipList(part);
    }
}

}  // namespace

void CmdEquip::SubOpenProcess() {
    UiLang::SetText(TEXT_TITLE, UiLang::Pick("ＥＱＵＩＰ", "そうび"));
    UiLang::SetText(BTN_WEAPON_LABEL, UiLang::Pick("WEAPON", "ぶき"));
    UiLang::SetText(BTN_ARMOR_LABEL, UiLang::Pick("ARMOR", "ぼうぐ"));
    UiLang::SetText(BTN_RING_LABEL, UiLang::Pick("RING", "ゆびわ"));
    UiLang::SetText(BTN_CLOSE_LABEL, UiLang::Pick("CLOSE", "とじる"));
}

void CmdEquip::TapWeaponButton() {
    OpenList(CMD_WINDOW, EquipPartId::ID::WEAPON);
}

void CmdEquip::TapArmorButton() {
    OpenList(CMD_WINDOW, EquipPartId::ID::ARMOR);
}

void CmdEquip::TapRingButton() {
    OpenList(CMD_WINDOW, EquipPartId::ID::RING);
}

void CmdEquip::TapCloseButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_EQUIP);
}
