#include "game/maze/ui/CmdOptInput.h"

#include "game/frame/GameConst.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/ControllPanel.h"
#include "game/maze/ui/TextUtil.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/ui/UiLang.h"

namespace {

void Highlight(engine::UiText* text, bool selected) {
    if (text != nullptr) {
        TextUtil::SetColorA(text, selected ? 1.0f : GameConst::TEXT_OPACITY_NON_SELECT_DARK);
    }
}

SystemSaveData& SystemSD() {
    return Global::Instance().GetSystemSD();
}

void PlayButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
}

}  // namespace

void CmdOptInput::SubOpenProcess() {
    UiLang::SetText(TEXT_TITLE, UiLang::Pick("ＯＰＥＲＡＴＩＯＮ", "そうさ"));
    UiLang::SetText(TEXT_LBL_TYPE, UiLang::Pick("ＴＹＰＥ", "そうさタイプ"));
    UiLang::SetText(TEXT_LBL_POSITION, UiLang::Pick("ＰＯＳＩＴＩＯＮ", "スマホのもちかた"));
    UiLang::SetText(TEXT_LBL_ADJUST, UiLang::Pick("ＡＤＪＵＳＴＭＥＮＴ", "ちょうせい"));
    UiLang::SetText(TEXT_BTN_LABEL_SWIPE, UiLang::Pick("ＳＷＩＰＥ", "スワイプ"));
    UiLang::SetText(TEXT_BTN_LABEL_SWIPE_R, UiLang::Pick("ＳＷＩＰＥ(R)", "スワイプ(逆)"));
    UiLang::SetText(TEXT_BTN_LABEL_TAP, UiLang::Pick("ＴＡＰ", "タップ"));
    UiLang::SetText(TEXT_BTN_LABEL_LEFT, UiLang::Pick("ＬＥＦＴ", "ひだりて"));
    UiLang::SetText(TEXT_BTN_LABEL_CENTER, UiLang::Pick("ＣＥＮＴＥＲ", "りょうて"));
    UiLang::SetText(TEXT_BTN_LABEL_RIGHT, UiLang::Pick("ＲＩＧＨＴ", "みぎて"));
    const SystemSaveData& sd = SystemSD();
    ChangeType(sd.GetInputTypeId(), sd.mInputReverseFlg, false);
    ChangeTapPosition(sd.GetTapPositionId(), false);
    ChangeAdjustNo(sd.mTapAreaAdjustValue, false);
    // The controls show under this window to be tried by finger; Down walks
    // the focus through its rows instead of pressing the down button, which
    // would close the window.
    if (CONTROLL_PANEL != nullptr) {
        CONTROLL_PANEL->SetDownKeyShortcut(false);
    }
}

void CmdOptInput::SubCloseProcess() {
    if (CONTROLL_PANEL != nullptr) {
        CONTROLL_PANEL->SetDownKeyShortcut(true);
    }
}

void CmdOptInput::ChangeType(InputTypeId::ID id, bool reverse, bool update) {
    if (update) {
        PlayButton();
        SystemSaveData& sd = SystemSD();
        if (CONTROLL_PANEL != nullptr) {
            CONTROLL_PANEL->ChangeTapPosition(id, sd.GetTapPositionId(), sd.mTapAreaAdjustValue,
                                              true);
        }
        sd.mInputReverseFlg = reverse;
    }
    Highlight(TEXT_BTN_LABEL_SWIPE, id == InputTypeId::ID::SWIPE && !reverse);
    Highlight(TEXT_BTN_LABEL_SWIPE_R, id == InputTypeId::ID::SWIPE && reverse);
    Highlight(TEXT_BTN_LABEL_TAP, id == InputTypeId::ID::TAP);
}

void CmdOptInput::ChangeTapPosition(TapPositionId::ID id, bool update) {
    if (update) {
        PlayButton();
        const SystemSaveData& sd = SystemSD();
        if (CONTROLL_PANEL != nullptr) {
            CONTROLL_PANEL->ChangeTapPosition(sd.GetInputTypeId(), id, sd.mTapAreaAdjustValue,
                                              true);
        }
    }
    Highlight(TEXT_BTN_LABEL_LEFT, id == TapPositionId::ID::LEFT);
    Highlight(TEXT_BTN_LABEL_CENTER, id == TapPositionId::ID::CENTER);
    Highlight(TEXT_BTN_LABEL_RIGHT, id == TapPositionId::ID::RIGHT);
}

void CmdOptInput::ChangeAdjustNo(int no, bool update) {
    if (update) {
        PlayButton();
        const SystemSaveData& sd = SystemSD();
        if (CONTROLL_PANEL != nullptr) {
            CONTROLL_PANEL->ChangeTapPosition(sd.GetInputTypeId(), sd.GetTapPositionId(), no, true);
        }
    }
    for (int i = 0; i < ADJUST_NUM; ++i) {
        Highlight(TEXT_ADJUST_LIST[i], i == no);
    }
}

void CmdOptInput::TapCloseButton() {
    PlayButton();
    CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_OPT_INPUT);
}
