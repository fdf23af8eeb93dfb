#include "game/maze/ui/CmdMessage.h"

#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/TextUtil.h"
#include "game/ui/ImageUtil.h"
#include "game/ui/UiLang.h"

void CmdMessage::SubOpenProcess() {
    mPrintTime = PRING_TIME;
    bool warning = false;
    switch (MSG_TYPE) {
        case TYPE::STAMINA_ZERO:
            UiLang::SetText(TEXT_MSG1, UiLang::Pick("THE STAMINA (ＳＴ) HAS RUN OUT.",
                                                    "スタミナ（ＳＴ）がなくなりました"));
            UiLang::SetText(TEXT_MSG2, UiLang::Pick("ATK DOWN. DEF DOWN. YOU CAN'T USE ATK2.",
                                                    "攻撃力＆防御力が半減、タメ攻撃ができません"));
            warning = true;
            break;
        case TYPE::FREE:
            UiLang::SetText(TEXT_MSG1, MESSAGE1);
            UiLang::SetText(TEXT_MSG2, MESSAGE2);
            warning = WARNING_FLG;
            break;
    }
    const float green = warning ? 0.5f : 1.0f;
    const float blue = warning ? 0.0f : 1.0f;
    if (IMG_BOARD != nullptr) {
        ImageUtil::SetColor(IMG_BOARD, 1.0f, green, blue, 1.0f);
    }
    for (engine::UiText* text : {TEXT_MSG1, TEXT_MSG2}) {
        if (text != nullptr) {
            TextUtil::SetColor(text, 1.0f, green, blue, 1.0f);
        }
    }
}

void CmdMessage::Update(float deltaTime) {
    if (!IsOpenSelf()) {
        return;
    }
    mPrintTime -= deltaTime;
    if (mPrintTime <= 0.0f) {
        mPrintTime = 0.0f;
        CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_MESSAGE);
    }
}

void CmdMessage::TapMessagePanel() {
    CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_MESSAGE);
}
