#include "game/maze/ui/CmdSimpleConfirm.h"

#include <array>

#include "engine/Engine.h"
#include "game/actors/Trap.h"
#include "game/data/ArmorParamMaster.h"
#include "game/data/RingParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/frame/SceneNames.h"
#include "game/ids/BuildingId.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/ControllPanel.h"
#include "game/maze/ui/MazeCommands.h"
#include "game/maze/ui/RoomCommands.h"
#include "game/rules/GameCalcUtil.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"

namespace {

using T = CmdSimpleConfirm::TYPE;
using DownState = ControllPanel::DOWN_BTN_STATE;

struct ConfirmText {
    const char* mLabelEng;
    const char* mLabelJpn;
    const char* mMessageEng;
    const char* mMessageJpn;
    const char* mOkEng;
    const char* mOkJpn;
    const char* mCancelEng;
    const char* mCancelJpn;
    DownState mDownState;  // NO_CHANGE leaves the down button as it is
};

constexpr const char* DROP_ENG = "ＤＲＯＰ";
constexpr const char* DROP_JPN = "アイテム発見";

// Indexed by TYPE - 1.
constexpr std::array<ConfirmText, 8> CONFIRM_TEXTS = {{
    {DROP_ENG, DROP_JPN, "ＷＥＡＰＯＮ", "ぶきをひろいますか？", "ＴＡＫＥ", "ひろう",
     "ＣＡＮＣＥＬ", "そのまま", DownState::TAKE},
    {DROP_ENG, DROP_JPN, "ＡＲＭＯＲ", "ぼうぐをひろいますか？", "ＴＡＫＥ", "ひろう",
     "ＣＡＮＣＥＬ", "そのまま", DownState::TAKE},
    {DROP_ENG, DROP_JPN, "ＲＩＮＧ", "ゆびわをひろいますか？", "ＴＡＫＥ", "ひろう", "ＣＡＮＣＥＬ",
     "そのまま", DownState::TAKE},
    {DROP_ENG, DROP_JPN, "ＩＴＥＭ", "アイテムをひろいますか？", "ＴＡＫＥ", "ひろう",
     "ＣＡＮＣＥＬ", "そのまま", DownState::TAKE},
    {"ＧＩＶＥＵＰ", "ギブアップ", "ＢＡＣＫ　ＴＯ　ＦＩＥＬＤ", "フィールドへ出ますか？", "ＹＥＳ",
     "はい", "ＮＯ", "いいえ", DownState::NO_CHANGE},
    {"ＴＩＴＬＥ", "タイトルへ", "ＢＡＣＫ　ＴＯ　ＴＩＴＬＥ　？", "タイトルへもどりますか？",
     "ＹＥＳ", "はい", "ＮＯ", "いいえ", DownState::NO_CHANGE},
    {"ＳＴＡＩＲＳ", "かいだん", "ＧＯ　ＮＥＸＴ　ＦＬＯＯＲ　？", "つぎのフロアへいどうしますか？",
     "ＹＥＳ", "はい", "ＮＯ", "いいえ", DownState::STAIRS},
    {"ＶＩＥＷ　ＡＤ", "スタミナ切れ", "ＲＥＣＯＶＥＲＹ　ＳＴ",
     "動画広告を見てＳＴを回復しますか？", "ＹＥＳ", "はい", "ＮＯ", "いいえ",
     DownState::NO_CHANGE},
}};

bool IsTakeType(T type) {
    return type == T::TAKE_WEAPON || type == T::TAKE_ARMOR || type == T::TAKE_RING ||
           type == T::TAKE_ITEM;
}

std::string LevelText(int level) {
    return "　Ｌｖ" + StringConverter::Num2FullwidthStr(level, true, 0, "");
}

// What lies there, by name and level, for the line under the question.
std::string DescribeFind(const Trap& trap, bool eng) {
    const int option = trap.GetTrapOption();
    const int level = trap.GetTrapLevel();
    switch (trap.GetTrapId()) {
        case TrapId::ID::WEAPON: {
            const WeaponParamData& p =
                WeaponParamMaster::GetParam(static_cast<WeaponId::ID>(option));
            return (eng ? p.mNameEng : p.mNameJpn) + LevelText(level);
        }
        case TrapId::ID::ARMOR: {
            const ArmorParamData& p = ArmorParamMaster::GetParam(static_cast<ArmorId::ID>(option));
            return (eng ? p.mNameEng : p.mNameJpn) + LevelText(level);
        }
        case TrapId::ID::RING: {
            const RingParamData& p = RingParamMaster::GetParam(static_cast<RingId::ID>(option));
            return (eng ? p.mNameEng : p.mNameJpn) +
                   LevelText(GameCalcUtil::CalcRingPrintLevel(level, p.mLevelInterval));
        }
        case TrapId::ID::ITEM:
            return ItemId::GetName(static_cast<ItemId::ID>(option), eng);
        default:
            return "";
    }
}

}  // namespace

void CmdSimpleConfirm::SubOpenProcess() {
    const int index = static_cast<int>(CONFIRM_TYPE) - 1;
    if (index < 0 || index >= static_cast<int>(CONFIRM_TEXTS.size())) {
        return;
    }
    const ConfirmText& t = CONFIRM_TEXTS[static_cast<size_t>(index)];
    UiLang::SetText(TEXT_LABEL, UiLang::Pick(t.mLabelEng, t.mLabelJpn));
    std::string message = UiLang::Pick(t.mMessageEng, t.mMessageJpn);
    const Trap* find = ROOM_MANAGER != nullptr ? ROOM_MANAGER->GetPlayersTrap() : nullptr;
    if (IsTakeType(CONFIRM_TYPE) && find != nullptr) {
        message +=
            "\n" + StringConverter::Ascii2FullwidthStr(DescribeFind(*find, UiLang::IsEnglish()));
    }
    UiLang::SetText(TEXT_MESSAGE, message);
    UiLang::SetText(TEXT_BTN_OK_LABEL, UiLang::Pick(t.mOkEng, t.mOkJpn));
    UiLang::SetText(TEXT_BTN_CANCEL_LABEL, UiLang::Pick(t.mCancelEng, t.mCancelJpn));
    // The keys' focus starts on the answer that is safe to give by mistake.
    const bool destructive = IsDestructive(CONFIRM_TYPE);
    if (BTN_OK != nullptr && BTN_CANCEL != nullptr) {
        BTN_OK->mFirstFocus = !destructive;
        BTN_CANCEL->mFirstFocus = destructive;
    }
    if (t.mDownState != DownState::NO_CHANGE && CONTROL_PANEL != nullptr) {
        CONTROL_PANEL->ChangeDownButtonLabel(t.mDownState, true);
    }
}

void CmdSimpleConfirm::SubCloseProcess() {
    if (CONTROL_PANEL != nullptr) {
        CONTROL_PANEL->ChangeDownButtonLabel(DownState::SKILL, true);
    }
}

void CmdSimpleConfirm::TapOkButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    const T type = CONFIRM_TYPE;
    if (IsTakeType(type)) {
        if (ROOM_MANAGER != nullptr) {
            ROOM_MANAGER->TakePlayersTrap();
        }
    } else if (type == T::GIVEUP) {
        PlayerSaveData& psd = Global::Instance().GetPlayerSD();
        Global::Instance().GetShareData().mFieldStartPosition =
            BuildingId::ConvertDungeon2BuildingId(psd.GetDungeonId());
        psd.ChangeDungeonId(DungeonId::ID::ZERO, 0);
        Global::Instance().SavePlayerSD();
        engine::Engine::Get().GetScenes().LoadScene(SceneNames::FIELD);
    } else if (type == T::GO_TITLE) {
        engine::Engine::Get().GetScenes().LoadScene(SceneNames::TITLE);
    } else if (type == T::STAIRS) {
        if (MAZE_SCENE_MANAGER != nullptr) {
            MAZE_SCENE_MANAGER->GoNextFloor();
        }
    } else if (type == T::AD_RECOVERY_STAMINA) {
        AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_EAT);
        if (ROOM_MANAGER != nullptr) {
            ROOM_MANAGER->RecoveryPlayerStamina(999999999, true);
        }
        Global::Instance().GetPlayerSD().mDungeonAdStaminaRecovery = true;
    }
    CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_SIMPLE_CONFIRM);
}

void CmdSimpleConfirm::TapCancelButton() {
    AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
    CloseCmdWindow(CmdWindow::CMD_WINDOW::CMD_WND_SIMPLE_CONFIRM);
}

bool CmdSimpleConfirm::IsDestructive(TYPE type) {
    return type == T::GIVEUP || type == T::GO_TITLE;
}

bool CmdSimpleConfirm::TapDownKey() {
    if (!IsTakeType(CONFIRM_TYPE) && CONFIRM_TYPE != T::STAIRS) {
        return false;
    }
    TapOkButton();
    return true;
}
