#pragma once

#include <string>
#include <vector>

#include "game/frame/SceneNames.h"
#include "game/ids/BuildingId.h"
#include "game/ids/DungeonId.h"
#include "game/scene/BaseSceneManager.h"
#include "game/ui/SwipeTracker.h"

namespace engine {
class SceneObject;
class UiText;
struct UiPointerEvent;
}  // namespace engine
class BuildingManager;

// The town's hub: turn the ring of buildings, read the board, pick the
// added level of a cleared dungeon, and enter the faced building.
class FieldSceneManager : public BaseSceneManager {
public:
    static constexpr const char* SCENE_NAME = SceneNames::FIELD;
    static constexpr int ADD_LEVEL_ALLOWANCE = 10;
    // A turn button that would only be refused is drawn this faint.
    static constexpr float REFUSED_TURN_OPACITY = 0.35f;

    BuildingManager* BUILDING_MANAGER = nullptr;
    engine::SceneObject* INFO_DETAIL_BOARD = nullptr;
    engine::UiText* TXT_INFO_NAME = nullptr;
    engine::UiText* TXT_INFO_RECORD = nullptr;
    engine::UiText* TXT_INFO_LEVEL = nullptr;
    engine::SceneObject* BTN_GO_TITLE = nullptr;
    engine::SceneObject* BTN_LEVEL_DOWN = nullptr;
    engine::SceneObject* BTN_LEVEL_UP = nullptr;
    engine::SceneObject* BTN_LEFT = nullptr;
    engine::SceneObject* BTN_RIGHT = nullptr;
    engine::SceneObject* BTN_CENTER = nullptr;
    engine::UiText* TXT_GO_TITLE_LABEL = nullptr;
    engine::UiText* TXT_CENTER_LABEL = nullptr;

    static void BuildScene();
    // The models the field shows, for the scenes leading to it to name ahead.
    static std::vector<std::string> GetModelNames();

    void TapTitleButton();
    void TapLevelDownButton();
    void TapLevelUpButton();
    void TapLeftButton();
    void TapRightButton();
    void TapCenterButton();
    // A sideways swipe anywhere on the field, on a button too, turns the
    // ring as the arrow on that side does.
    void PointerDown();
    void PointerDrag(const engine::UiPointerEvent& data);
    void UpdateBuildingInfoPanel(BuildingId::ID id, bool changeBuilding);
    void EntryDungeon(DungeonId::ID id);

    int GetAddLevel() const { return mAddLevel; }
    int GetMaxAddLevel() const { return mMaxAddLevel; }

protected:
    void SubStart() override;
    void SubUpdate(float deltaTime) override;

private:
    BuildingId::ID FacedBuilding() const;
    void UpdateDungeonInfo(BuildingId::ID id, bool changeBuilding);
    void SetInfo(const std::string& name, const std::string& record, const std::string& level);
    void SetLevelButtons(bool down, bool up);
    void TurnBuilding(bool next);
    void UpdateTurnButtons();

    int mAddLevel = 0;
    int mMaxAddLevel = 1;
    SwipeTracker mSwipe;
};
