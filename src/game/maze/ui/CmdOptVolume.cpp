#include "game/maze/ui/CmdOptVolume.h"

#include "game/frame/GameConst.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/TextUtil.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/ui/UiLang.h"

namespace {

void HighlightRow(const std::array<engine::UiText*, CmdOptVolume::VOLUME_NUM>& row, int selected) {
    for (int i = 0; i < CmdOptVolume::VOLUME_NUM; ++i) {
        if (row[i] != nullptr) {
            TextUtil::SetColorA(row[i],
                                i == selected ? 1.0f : GameConst::TEXT_OPACITY_NON_SELECT_DARK);
        }
    }
}

}  // namespace

void CmdOptVolume::SubOpenProcess() {
    UiLang::SetText(TEXT_TITLE, UiLang::Pick("ＶＯＬＵＭＥ", "ボリューム"));
    UiLang::SetText(TEXT_LBL_SE, UiLang::Pick("ＳＥ　ＶＯＬＵＭＥ", "こうかおん"));
    UiLang::SetText(TEXT_LBL_BGM, UiLang::Pick("ＢＧＭ　ＶＯＬＵＭＥ", "おんがく"));
    const SystemSaveData& sd = Global::Instance().GetSystemSD();
    ChangeSeVolume(sd.mSeVolume, false);
    ChangeBgmVolume(sd.mBgmVolume, false);
}

void CmdOptVolume::ChangeSeVolume(int volume, bool update) {
    if (update) {
        Global::Instance().GetSystemSD().mSeVolume = volume;
        AudioManager::Instance().SetSeVolume(static_cast<float>(volume) * 0.1f);
        // After the change, so the confirming sound plays at the new volume.
        AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    }
    HighlightRow(TEXT_BTN_SE_LIST, volume);
}

void CmdOptVolume::ChangeBgmVolume(int volume, bool update) {
    if (update) {
        Global::Instance().GetSystemSD().mBgmVolume = volume;
        AudioManager::Instance().SetBgmVolume(static_cast<float>(volume) * 0.1f);
        AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    }
    HighlightRow(TEXT_BTN_BGM_LIST, volume);
}

void CmdOptVolume::TapCloseButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_OPT_VOLUME);
}
