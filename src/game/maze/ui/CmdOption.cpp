#include "game/maze/ui/CmdOption.h"

#include "game/maze/ui/CmdWindow.h"
#include "game/services/AudioManager.h"
#include "game/ui/UiLang.h"

using W = CmdWindow::CMD_WINDOW;

void CmdOption::SubOpenProcess() {
    UiLang::SetText(TEXT_TITLE, UiLang::Pick("ＯＰＴＩＯＮ", "せってい"));
    UiLang::SetText(BTN_INPUT_LABEL, UiLang::Pick("OPERATION", "そうさ"));
    UiLang::SetText(BTN_VOLUME_LABEL, UiLang::Pick("VOLUME", "ボリューム"));
    UiLang::SetText(BTN_GIVEUP_LABEL, UiLang::Pick("GIVEUP", "ギブアップ"));
    UiLang::SetText(BTN_CLOSE_LABEL, UiLang::Pick("CLOSE", "とじる"));
}

void CmdOption::SubCloseProcess() {
    CloseCmdWindow(W::CMD_WND_OPT_INPUT);
    CloseCmdWindow(W::CMD_WND_OPT_VOLUME);
}

void CmdOption::TapTapButton() {
    OpenSubCmd(OPTION::INPUT);
}

void CmdOption::TapVolumeButton() {
    OpenSubCmd(OPTION::VOLUME);
}

void CmdOption::OpenSubCmd(OPTION opt) {
    switch (opt) {
        case OPTION::INPUT:
            SwitchCmdWindow(W::CMD_WND_OPT_INPUT);
            CloseCmdWindow(W::CMD_WND_OPT_VOLUME);
            break;
        case OPTION::VOLUME:
            CloseCmdWindow(W::CMD_WND_OPT_INPUT);
            SwitchCmdWindow(W::CMD_WND_OPT_VOLUME);
            break;
        case OPTION::ZERO:
            CloseCmdWindow(W::CMD_WND_OPT_INPUT);
            CloseCmdWindow(W::CMD_WND_OPT_VOLUME);
            break;
    }
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
}

void CmdOption::TapGiveupButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    CloseCmdWindow(W::CMD_WND_OPTION);
    if (CMD_WINDOW != nullptr) {
        CMD_WINDOW->OpenSimpleConfirm(CmdSimpleConfirm::TYPE::GIVEUP);
    }
}

void CmdOption::TapCloseButton() {
    CloseCmdWindow(W::CMD_WND_OPTION);
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
}
