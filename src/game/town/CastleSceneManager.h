#pragma once

#include <string>

#include "game/frame/SceneNames.h"
#include "game/ids/DungeonId.h"
#include "game/scene/BaseSceneManager.h"
#include "game/town/SerifTyper.h"

namespace engine {
class SceneObject;
class UiText;
class UiTextEntry;
}  // namespace engine
class BuildingInterior;
class Mob;
class Player;

// The castle: the king's speech by why the hero came, renaming the hero,
// HP and stamina upgrades for coins, and the retry after a death.
class CastleSceneManager : public BaseSceneManager {
public:
    static constexpr const char* SCENE_NAME = SceneNames::CASTLE;
    static constexpr float SERIF_INTERVAL = SerifTyper::SERIF_INTERVAL;
    // The hero's name: up to 10 characters, any printable ones (kana and kanji included).
    BuildingInterior* BUILDING_INTERIOR = nullptr;
    Player* PLAYER = nullptr;
    Mob* KING = nullptr;
    engine::UiTextEntry* INPUT_FIELD_NAME = nullptr;
    engine::UiText* TXT_KINGS_SERIF = nullptr;
    engine::UiText* TXT_STATUS = nullptr;
    engine::SceneObject* BTN_CONTINUE = nullptr;
    engine::SceneObject* BTN_UPGRADE_HP = nullptr;
    engine::SceneObject* BTN_UPGRADE_ST = nullptr;
    engine::SceneObject* BTN_CENTER = nullptr;
    engine::UiText* TXT_CONTINUE_LABEL = nullptr;
    engine::UiText* TXT_UPGRADE_HP_LABEL = nullptr;
    engine::UiText* TXT_UPGRADE_ST_LABEL = nullptr;
    engine::UiText* TXT_CENTER_LABEL = nullptr;
    // Says why HP UP or ST UP was refused; hidden again after a while.
    engine::SceneObject* NO_GOLD_NOTICE = nullptr;
    engine::UiText* TXT_NO_GOLD_NOTICE = nullptr;
    static constexpr float NO_GOLD_NOTICE_SECONDS = 2.5f;

    static void BuildScene();
    void TapPanel() { mKingsSerif.Tap(); }
    void TapContinue();
    void TapUpgradeHp();
    void TapUpgradeStamina();
    void TapGoField();
    void NameChange(const std::string& str);
    void UpdateKingsSerif();
    void UpdateStatus();
    void GoContinueDungeon(DungeonId::ID id, int addLevel);
    void UpdateUpgradeHpButtonLabel();
    void UpdateUpgradeStButtonLabel();
    static int CalcHpStUpgradeCost(int nowValue);
    void AddDeathSerif(bool eng);
    void AddEnterSerif(bool eng);
    void AddClearSerif(bool eng);
    void AddFirstClearSerif(DungeonId::ID id, bool eng);

    const SerifTyper& GetKingsSerif() const { return mKingsSerif; }
    bool IsNoGoldNoticeShown() const;

protected:
    void SubStart() override;
    void SubUpdate(float deltaTime) override;
    void SubOnPauseAction() override;

private:
    void AddTips();
    // A refusal shakes the button that asked.
    bool BuyUpgrade(int& maxValue, engine::SceneObject* button);
    void ShowNoGoldNotice();
    void UpdateNoGoldNotice(float deltaTime);

    DungeonId::ID mContinueDungeon = DungeonId::ID::ZERO;
    int mContinueDungeonAddLevel = 0;
    SerifTyper mKingsSerif;
    float mNoGoldNoticeCount = 0.0f;
};
