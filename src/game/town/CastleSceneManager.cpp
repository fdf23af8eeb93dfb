/*
 * Runs the castle scene: the king's speech, the sale of HP and stamina, the hero's name and the
 * ways out. SubStart takes over what the last scene left in the share data, picks the speech by
 * the reason for the visit and fills the labels; SubUpdate then drives the typing, the figures and
 * the notice. An upgrade goes from a tap through BuyUpgrade, which changes the save data in
 * memory, and the matching price label is refreshed after a purchase. Leaving sets the destination
 * first and then loads the field or the maze.
 */
#include "game/town/CastleSceneManager.h"

#include <array>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiText.h"
#include "engine/UiTextEntry.h"
#include "game/actors/Mob.h"
#include "game/actors/Player.h"
#include "game/data/DungeonParamMaster.h"
#include "game/frame/RandomManager.h"
#include "game/frame/SceneNames.h"
#include "game/rules/GameCalcUtil.h"
#include "game/save/Global.h"
#include "game/save/PlayerNameRule.h"
#include "game/services/AudioManager.h"
#include "game/town/BuildingInterior.h"
#include "game/town/KingsHelpMaster.h"
#include "game/town/TownLayout.h"
#include "game/ui/RefusalShake.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiWidgetUtil.h"

namespace {

std::string Num(int value) {
    return StringConverter::Num2FullwidthStr(value, true, 0, "");
}

void PlaySe(SoundId::ID id) {
    AudioManager::Instance().PlayOneShotSe(id);
}

// Price steps by the two leading digits of the current maximum.
constexpr int PRICE_STEP_LOW = 30;
// Leading digits below 30 cost one unit, 30 to 49 two units, and 50 or more five units.
constexpr int PRICE_STEP_HIGH = 50;

constexpr const char* ENTER_SERIF_ENG =
    "Ｗｅｌｃｏｍｅ！！\nＰｌｅａｓｅ ｇｒｏｗ ｕｐ．\nＩ’ｍ ｌｏｏｋｉｎｇ ｆｏｒｗａｒｄ\n ｔｏ "
    "ｙｏｕｒ ｓｕｃｃｅｓｓ．";
constexpr const char* ENTER_SERIF_JPN =
    "勇者よ、よくぞまいった。\nワシの顔が見たくなったのか？　可愛いやつめ。\nでは少し話をしてやろう"
    "。　▼";
constexpr const char* ENTER_SERIF_END_JPN =
    "一度に色々言っても覚えられんじゃろう。\nＴＩＰＳは小出しが一番じゃ。\nでは、そろそろダンジョン"
    "に出発するのじゃ！";
constexpr const char* DEATH_SERIF_ENG =
    "Ａｒｅ ｙｏｕ ｏｋａｙ？\nＰｌｅａｓｅ ｇｒｏｗ ｕｐ．\nＩ’ｍ ｌｏｏｋｉｎｇ ｆｏｒｗａｒｄ\n "
    "ｔｏ ｙｏｕｒ "
    "ｓｕｃｃｅｓｓ．　▼";
constexpr const char* DEATH_PRESENT_SERIF_ENG =
    "Ｉ ｐｕｔ ａ ｎｅｗ ｅｑｕｉｐ\nａｔ ｔｈｅ ｅｎｔｒａｎｃｅ ｏｆ ｄｕｎｇｅｏｎ．\nＬｅｔ’ｓ "
    "ｔｒｙ ａｇａｉｎ！！";
constexpr const char* DEATH_SUPPORT_SERIF_ENG =
    "Ｉ ａｌｗａｙｓ ｓｕｐｐｏｒｔ ｙｏｕ．\nＰｌｅａｓｅ ｄｏ ｙｏｕｒ ｂｅｓｔ！！";
constexpr const char* DEATH_PRESENT_SERIF_JPN =
    "勇者よ、死んでしまうとは情けない。\n可哀想なおぬしにひとつ装備をプレゼントしよう。\nすぐに再挑"
    "戦すればダンジョン入口にあるはずじゃ。"
    "\n右下のボタンでＨＰやＳＴの強化も忘れるでないぞ！▼";
constexpr const char* DEATH_SERIF_JPN =
    "勇者よ、死んでしまうとは情けない。\nヒマを持て余しているのはおぬしだけなんじゃから、\nもっと頑"
    "張ってくれい！\nヒマそうじゃ"
    "し、少し話でもするかのう。　▼";
constexpr const char* DEATH_SERIF_END_JPN =
    "..........\n\nそろそろ出発してはどうじゃ？\nワシもおぬしほどヒマではないのでな。";
constexpr const char* CLEAR_SERIF_ENG =
    "Ｃｏｎｇｒａｔｕｌａｔｉｏｎｓ！！\nＫｅｅｐ ｕｐ ｔｈｅ ｇｏｏｄ ｗｏｒｋ！！";
// AddClearSerif fills {0} with the hours and {1} with the minutes of the play time.
constexpr const char* CLEAR_SERIF_JPN =
    "ダンジョンをクリアしたようじゃな。おめでとう！\nしかし{0}時間{1}"
    "分しか遊んでないのか。\nまだまだじゃのう。";

struct FirstClearLine {
    DungeonId::ID mDungeon;
    const char* mLine;
};

// Used for the Japanese speech alone. A dungeon without an entry here still gets the opening
// sentence with its name.
constexpr std::array<FirstClearLine, 8> FIRST_CLEAR_LINES = {{
    {DungeonId::ID::TUTORIAL,
     "どうじゃ？遊びかたはわかってきたかのう？\n強い装備を見つけてボスを倒すだけのゲームじゃな。\n"
     "ひまつぶしに最適じゃろう？"},
    {DungeonId::ID::PLAIN,
     "順調にそなたの時間が潰れておるようで嬉しいぞ。\nしかし、まだまだ冒険は始まったばかりなのじゃ"
     "。\n飽きるでないぞ！！"},
    {DungeonId::ID::FOREST,
     "草がボーボーじゃったろう。\n木にも囲まれとったじゃろう。\nそれが森林なのじゃよ。"},
    {DungeonId::ID::CAVE,
     "中はさぞ暗かったことじゃろう。\nだから闇属性の魔物が多いんじゃろうなぁ。\nとりあえず、お疲れ"
     "ちゃん☆"},
    {DungeonId::ID::WATERWAY,
     "水浸しじゃったろう。\n水路じゃからな。水の通り道なのじゃよ。\nそりゃビチャビチャじゃわのう"
     "。"},
    {DungeonId::ID::TEMPLE,
     "なんか白っぽくて、神々しいところじゃったろう。\n神殿とは神様を祭るところなのじゃよ。\nあの神"
     "殿には何もおらんがな。おるのは暇人のみじゃ。"},
    {DungeonId::ID::VOLCANO,
     "ついにここまで来たか。なかなかの根気じゃのう。\n次のダンジョンがラストじゃ。敵が強いから\nこ"
     "れまでのダンジョンで装備を強化するといいかものう。"},
    {DungeonId::ID::LUCIFER_PALACE,
     "おめでとう！ガルドモア全ステージクリアじゃ！\nおや？まだ暇そうな顔をしておるのう。\nならば無"
     "限ダンジョンにも挑戦してみるがよい。"},
}};

}  // namespace

void CastleSceneManager::SubStart() {
    Global& global = Global::Instance();
    PlayerSaveData& psd = global.GetPlayerSD();
    ShareData& share = global.GetShareData();
    const bool eng = global.IsEnglish();
    // The run is over once the hero is here, so the dungeon is reset and saved before anything
    // else. GoContinueDungeon sets it again for a retry.
    psd.ChangeDungeonId(DungeonId::ID::ZERO, 0);
    global.SavePlayerSD();
    AudioManager::Instance().PlayBgm(SoundId::ID::BGM_FIELD);
    if (INPUT_FIELD_NAME != nullptr) {
        INPUT_FIELD_NAME->mText = global.GetSystemSD().mPlayerName;
        // Setting mText from code is followed by a refresh so that the field shows the stored
        // name.
        INPUT_FIELD_NAME->RefreshDisplay();
    }
    UpdateKingsSerif();
    UpdateStatus();
    UpdateUpgradeHpButtonLabel();
    UpdateUpgradeStButtonLabel();
    UiLang::SetText(TXT_CENTER_LABEL, eng ? "ＥＸＩＴ" : "外に出る");

    // The retry target is copied into members and then cleared in the share data below, so one
    // death offers a retry on one visit and a later visit does not find it again.
    mContinueDungeon = share.mContinueDungeon;
    mContinueDungeonAddLevel = share.mContinueDunbeonAddLevel;
    // A retry is offered after a death in a known dungeon other than the tutorial; after entering
    // or clearing, the button stays hidden.
    const bool retry = mContinueDungeon != DungeonId::ID::ZERO &&
                       mContinueDungeon != DungeonId::ID::TUTORIAL &&
                       share.mGoCastleReason == ShareData::GO_CASTLE_REASON::DEATH;
    UiWidgetUtil::SetShown(BTN_CONTINUE, retry);
    UiLang::SetText(TXT_CONTINUE_LABEL, eng ? "ＣＯＮＴＩＮＵＥ " : "ダンジョンに再挑戦");
    share.mContinueDungeon = DungeonId::ID::ZERO;
    share.mContinueDunbeonAddLevel = 0;

    if (BUILDING_INTERIOR != nullptr) {
        BUILDING_INTERIOR->InitCastleInterior();
    }
    if (PLAYER != nullptr) {
        PLAYER->ChangeWeaponByCarryIndex(psd.mCurrentWeaponIndex);
        PLAYER->ChangeArmorByCarryIndex(psd.mCurrentArmorIndex);
    }
    if (KING != nullptr) {
        KING->ChangeMob(MobId::ID::KING);
    }
}

void CastleSceneManager::SubUpdate(float deltaTime) {
    // The result tells whether the text is still being typed, and the king's idle motion below
    // depends on it.
    const bool talking = mKingsSerif.UpdateSerif(deltaTime);
    if (PLAYER != nullptr) {
        PLAYER->UpdatePlayer(deltaTime);
        if (!PLAYER->IsActioning()) {
            PLAYER->DoZub(false);
        }
    }
    if (KING != nullptr) {
        KING->UpdateMob(deltaTime);
        KING->UpdateIdle(talking, RandomManager::Instance().GetRand());
    }
    UpdateNoGoldNotice(deltaTime);
}

// Words beside the refusal's shake and sound, which a player without sound
// would otherwise miss; the king's speech goes on untouched.
void CastleSceneManager::ShowNoGoldNotice() {
    UiLang::SetText(TXT_NO_GOLD_NOTICE,
                    UiLang::Pick("ＮＯＴ　ＥＮＯＵＧＨ　ＧＯＬＤ", "お金が足りません"));
    UiWidgetUtil::SetShown(NO_GOLD_NOTICE, true);
    // A further refusal sets the full time again, so the notice stays up while the player keeps
    // tapping.
    mNoGoldNoticeCount = NO_GOLD_NOTICE_SECONDS;
}

void CastleSceneManager::UpdateNoGoldNotice(float deltaTime) {
    // Zero or less means no notice is running. The notice is hidden once, in the frame where the
    // count crosses zero.
    if (mNoGoldNoticeCount <= 0.0f) {
        return;
    }
    mNoGoldNoticeCount -= deltaTime;
    if (mNoGoldNoticeCount <= 0.0f) {
        UiWidgetUtil::SetShown(NO_GOLD_NOTICE, false);
    }
}

bool CastleSceneManager::IsNoGoldNoticeShown() const {
    return NO_GOLD_NOTICE != nullptr && NO_GOLD_NOTICE->IsActiveSelf();
}

void CastleSceneManager::UpdateKingsSerif() {
    Global& global = Global::Instance();
    ShareData& share = global.GetShareData();
    const bool eng = global.IsEnglish();
    // The label and an empty page list must be in place before pages are added and StartTyping is
    // called at the end.
    mKingsSerif.mTarget = TXT_KINGS_SERIF;
    mKingsSerif.Clear();
    switch (share.mGoCastleReason) {
        case ShareData::GO_CASTLE_REASON::ENTER:
            AddEnterSerif(eng);
            break;
        case ShareData::GO_CASTLE_REASON::CLEAR:
            if (share.mFirstClearDungeon != DungeonId::ID::ZERO) {
                AddFirstClearSerif(share.mFirstClearDungeon, eng);
                // Clearing the mark makes the special words a one-time speech; the next clear
                // without a new mark gets the ordinary one.
                share.mFirstClearDungeon = DungeonId::ID::ZERO;
            } else {
                AddClearSerif(eng);
            }
            break;
        case ShareData::GO_CASTLE_REASON::DEATH:
            AddDeathSerif(eng);
            break;
    }
    mKingsSerif.StartTyping();
}

// Adds three pages of random help, the second and third with a linking phrase in front. The
// phrases are Japanese, so the English branches do not come here.
void CastleSceneManager::AddTips() {
    mKingsSerif.AddSerif(KingsHelpMaster::GetRandomHelpStr());
    mKingsSerif.AddSerif("それと、" + KingsHelpMaster::GetRandomHelpStr());
    mKingsSerif.AddSerif("あとは、" + KingsHelpMaster::GetRandomHelpStr());
}

// English has a single page, Japanese five: the greeting, three tips and the farewell.
void CastleSceneManager::AddEnterSerif(bool eng) {
    if (eng) {
        mKingsSerif.AddSerif(ENTER_SERIF_ENG);
        return;
    }
    mKingsSerif.AddSerif(ENTER_SERIF_JPN);
    AddTips();
    mKingsSerif.AddSerif(ENTER_SERIF_END_JPN);
}

void CastleSceneManager::AddDeathSerif(bool eng) {
    // A level above zero means a gift is waiting, which changes the wording. The level is just
    // read here and keeps its value.
    const bool present = Global::Instance().GetShareData().mKingsPresentLevel > 0;
    if (eng) {
        mKingsSerif.AddSerif(DEATH_SERIF_ENG);
        mKingsSerif.AddSerif(present ? DEATH_PRESENT_SERIF_ENG : DEATH_SUPPORT_SERIF_ENG);
        return;
    }
    mKingsSerif.AddSerif(present ? DEATH_PRESENT_SERIF_JPN : DEATH_SERIF_JPN);
    AddTips();
    mKingsSerif.AddSerif(DEATH_SERIF_END_JPN);
}

void CastleSceneManager::AddClearSerif(bool eng) {
    if (eng) {
        mKingsSerif.AddSerif(CLEAR_SERIF_ENG);
        return;
    }
    const int playTime = Global::Instance().GetSystemSD().mPlayTime;
    // The play time is in seconds. 7380 gives 7380 / 3600 = 2 hours and 7380 / 60 % 60 = 123 % 60
    // = 3 minutes.
    mKingsSerif.AddSerif(
        UiLang::Format(CLEAR_SERIF_JPN, {Num(playTime / 3600), Num(playTime / 60 % 60)}));
}

void CastleSceneManager::AddFirstClearSerif(DungeonId::ID id, bool eng) {
    const DungeonParamData& param = DungeonParamMaster::GetParam(id);
    if (eng) {
        mKingsSerif.AddSerif(
            std::string("Ｃｏｎｇｒａｔｕｌａｔｉｏｎｓ！！\nＹｏｕ ｐａｓｓｅｄ ") +
            param.mNameEng + "．\nＫｅｅｐ ｕｐ ｔｈｅ ｇｏｏｄ ｗｏｒｋ！！");
        return;
    }
    std::string page = std::string(param.mNameJpn) + "をクリアしたようじゃの。\n";
    // The text for this dungeon is added to the same page as the opening sentence, not as a page
    // of its own.
    for (const FirstClearLine& entry : FIRST_CLEAR_LINES) {
        if (entry.mDungeon == id) {
            page += entry.mLine;
        }
    }
    mKingsSerif.AddSerif(page);
}

void CastleSceneManager::UpdateStatus() {
    const PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    const bool eng = Global::Instance().IsEnglish();
    const char* status = eng ? "ＨＰ　　　{0}\nＳＴ　　　{1}\nＧＯＬＤ　{2}Ｇ\n"
                             : "最大ＨＰ　{0}\n最大ＳＴ　{1}\n所持金　　{2}Ｇ\n";
    // The order of the values must match the placeholders in both languages: maximum HP, maximum
    // stamina, gold.
    UiLang::SetText(TXT_STATUS,
                    UiLang::Format(status, {Num(psd.mStatusHpMax), Num(psd.mStatusStaminaMax),
                                            Num(psd.mMoney)}));
}

// Gives the price of the next upgrade, which is also the amount gained. The unit is the place
// value of the second digit, so the price keeps pace with the maximum. 100 has unit 10 and leading
// digits 10, so it costs 10; 350 has 35 and costs 20; 5000 has unit 100 and 50, so it costs 500.
// Values of one or two digits use unit 1.
int CastleSceneManager::CalcHpStUpgradeCost(int nowValue) {
    const int digits = GameCalcUtil::CalcDigit(nowValue);
    int unit = 1;
    for (int d = 2; d < digits; ++d) {
        unit *= 10;
    }
    const int leading = nowValue / unit % 100;
    if (leading < PRICE_STEP_LOW) {
        return unit;
    }
    return leading < PRICE_STEP_HIGH ? 2 * unit : 5 * unit;
}

void CastleSceneManager::UpdateUpgradeHpButtonLabel() {
    const bool eng = Global::Instance().IsEnglish();
    // The label uses the same calculation as BuyUpgrade, so the price shown is the price charged.
    // It has to be refreshed after a purchase, since the higher maximum can move the price to
    // another step.
    const int cost = CalcHpStUpgradeCost(Global::Instance().GetPlayerSD().mStatusHpMax);
    UiLang::SetText(TXT_UPGRADE_HP_LABEL,
                    std::string(eng ? "ＨＰ ＵＰ\n" : "ＨＰ強化\n") + Num(cost) + "Ｇ");
}

void CastleSceneManager::UpdateUpgradeStButtonLabel() {
    const bool eng = Global::Instance().IsEnglish();
    const int cost = CalcHpStUpgradeCost(Global::Instance().GetPlayerSD().mStatusStaminaMax);
    UiLang::SetText(TXT_UPGRADE_ST_LABEL,
                    std::string(eng ? "ＳＴ ＵＰ\n" : "ＳＴ強化\n") + Num(cost) + "Ｇ");
}

// maxValue refers straight into the save data, so adding to it is the upgrade itself. The result
// tells the caller whether its price label needs a refresh.
bool CastleSceneManager::BuyUpgrade(int& maxValue, engine::SceneObject* button) {
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    const int cost = CalcHpStUpgradeCost(maxValue);
    // Gold equal to the price is enough, and the check keeps the balance from going below zero. A
    // refusal changes no save data.
    if (psd.mMoney < cost) {
        PlaySe(SoundId::ID::SE_NG);
        if (auto* shake = button != nullptr ? button->GetComponent<RefusalShake>() : nullptr) {
            shake->Play();
        }
        ShowNoGoldNotice();
        return false;
    }
    psd.mMoney -= cost;
    // The price is also the gain: a maximum of 100 costs 10 gold and becomes 110. The cost was
    // fixed before this line, so the new maximum does not affect what was paid.
    maxValue += cost;
    // The status panel shows both the gold and the maximum, so it is redrawn for either upgrade;
    // the price label is left to the caller, which knows the button.
    UpdateStatus();
    PlaySe(SoundId::ID::SE_COIN);
    if (PLAYER != nullptr) {
        PLAYER->DoChon(true);
    }
    return true;
}

// Upgrades bought here would otherwise wait for the field to save them: a
// window closed (or a phone's app stopped) in the castle keeps them.
void CastleSceneManager::SubOnPauseAction() {
    Global::Instance().SavePlayerSD();
}

void CastleSceneManager::TapUpgradeHp() {
    if (BuyUpgrade(Global::Instance().GetPlayerSD().mStatusHpMax, BTN_UPGRADE_HP)) {
        UpdateUpgradeHpButtonLabel();
    }
}

void CastleSceneManager::TapUpgradeStamina() {
    if (BuyUpgrade(Global::Instance().GetPlayerSD().mStatusStaminaMax, BTN_UPGRADE_ST)) {
        UpdateUpgradeStButtonLabel();
    }
}

void CastleSceneManager::NameChange(const std::string& str) {
    SystemSaveData& ssd = Global::Instance().GetSystemSD();
    if (PlayerNameRule::IsBlank(str)) {
        // An empty name would leave the hero nameless on every screen: keep the old one.
        if (INPUT_FIELD_NAME != nullptr) {
            // The field still holds the rejected text, so the stored name is put back into it as
            // well.
            INPUT_FIELD_NAME->mText = ssd.mPlayerName;
            INPUT_FIELD_NAME->RefreshDisplay();
        }
        return;
    }
    ssd.mPlayerName = str;
}

void CastleSceneManager::TapContinue() {
    // With no dungeon to return to, this acts as the exit. It returns before the sound below
    // because TapGoField plays its own.
    if (mContinueDungeon == DungeonId::ID::ZERO) {
        TapGoField();
        return;
    }
    PlaySe(SoundId::ID::SE_BUTTON);
    GoContinueDungeon(mContinueDungeon, mContinueDungeonAddLevel);
}

void CastleSceneManager::GoContinueDungeon(DungeonId::ID id, int addLevel) {
    // SubStart has reset the dungeon to ZERO, so it must be set again before the maze scene is
    // loaded.
    Global::Instance().GetPlayerSD().ChangeDungeonId(id, addLevel);
    engine::Engine::Get().GetScenes().LoadScene(SceneNames::MAZE);
}

void CastleSceneManager::TapGoField() {
    PlaySe(SoundId::ID::SE_BUTTON);
    // Set before the scene change so that the field can start at the castle the hero is leaving.
    Global::Instance().GetShareData().mFieldStartPosition = BuildingId::ID::CASTLE;
    engine::Engine::Get().GetScenes().LoadScene(SceneNames::FIELD);
}
