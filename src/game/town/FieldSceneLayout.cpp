/*
 * Lays out the field scene: a disc of ground blocks, the ring of buildings with the hero in front,
 * and the canvas with its board and buttons. BuildScene runs the helpers in order and stores each
 * widget that must change later in the FieldSceneManager, whose methods the button and pointer
 * callbacks call. The manager and the canvas therefore have to exist before the swipe surface, the
 * board and the buttons. Texts that depend on the language are left empty here and set when the
 * manager starts.
 */
#include "engine/Engine.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "engine/UiPointerArea.h"
#include "engine/UiText.h"
#include "game/actors/Player.h"
#include "game/town/Building.h"
#include "game/town/BuildingManager.h"
#include "game/town/FieldSceneManager.h"
#include "game/town/TownLayout.h"
#include "game/ui/OnEnableEffector.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 LEFT{0.0f, 0.5f};
constexpr Vec2 RIGHT{1.0f, 0.5f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 BOTTOM_LEFT{0.0f, 0.0f};
constexpr engine::Color SKY{0.43f, 0.68f, 0.93f, 1.0f};
// Where the hero stands so he shows just in front of the camera.
constexpr engine::Vec3 HERO_STAND = {4.2f, -6.0f, 24.75f};
// The turning arrows stand above the hero's hop after each turn.
constexpr float TURN_BUTTON_Y = 120.0f;
// Counted in cells of 5 units, the step used in BuildGround, so the outermost block centres lie 30
// units from the middle along each axis.
constexpr int GROUND_RADIUS_CELLS = 6;
constexpr float GROUND_SCALE = 0.25f;
constexpr const char* GROUND_MODEL = "Voxels/Blocks/plain_block";

}  // namespace

// Walks the ids from 0 up to NUM, so the values must run without gaps and each must have a file
// name. The ground model is listed too, since BuildGround loads it for this same scene.
std::vector<std::string> FieldSceneManager::GetModelNames() {
    std::vector<std::string> names = {GROUND_MODEL};
    for (int i = 0; i < static_cast<int>(BuildingId::ID::NUM); ++i) {
        names.push_back(std::string(Building::MODEL_FOLDER) +
                        BuildingId::GetBuildingFileName(static_cast<BuildingId::ID>(i)));
    }
    return names;
}

namespace {

void BuildGround() {
    SceneObject* ground = SceneObject::Create("Ground");
    // Loaded once and shared by all the blocks.
    auto model = engine::Engine::Get().GetResources().LoadModel(GROUND_MODEL);
    for (int x = -GROUND_RADIUS_CELLS; x <= GROUND_RADIUS_CELLS; ++x) {
        for (int z = -GROUND_RADIUS_CELLS; z <= GROUND_RADIUS_CELLS; ++z) {
            // Trims the square grid to a disc. The extra radius under the limit fills out the rim:
            // the limit is 36 + 6 = 42, so cell (6, 2) with 40 stays and (6, 3) with 45 is
            // dropped. With 36 alone, (6, 0) would stick out as a single block on each side.
            if (x * x + z * z > GROUND_RADIUS_CELLS * GROUND_RADIUS_CELLS + GROUND_RADIUS_CELLS) {
                continue;
            }
            SceneObject* block = SceneObject::Create("GroundBlock", ground);
            block->SetLocalPosition({x * 5.0f, -5.0f, z * 5.0f});
            block->SetLocalScale({GROUND_SCALE, GROUND_SCALE, GROUND_SCALE});
            block->AddComponent<engine::ModelRenderer>()->mModel = model;
        }
    }
}

// Returns the ring with its group, template and hero set but without a camera; BuildScene has to
// assign CAMERA afterwards.
BuildingManager* BuildRing() {
    SceneObject* managerObject = SceneObject::Create("BuildingManager");
    auto* manager = managerObject->AddComponent<BuildingManager>();
    manager->BUILDING_GROUP = SceneObject::Create("BuildingGroup", managerObject);
    SceneObject* buildingTemplate = SceneObject::Create("BuildingTemplate", managerObject);
    buildingTemplate->AddComponent<Building>();
    // The template is a pattern, not a building of the ring, so it is kept inactive.
    buildingTemplate->SetActive(false);
    manager->BUILDING_TEMPLATE = buildingTemplate;
    SceneObject* heroStand = SceneObject::Create("HeroStand");
    // The hero is created under this stand, so moving the stand moves him along with it.
    heroStand->SetLocalPosition(HERO_STAND);
    Player* player = Player::CreatePlayerObject(heroStand);
    player->SetDirection(DirectionId::ID::DOWN);
    manager->PLAYER = player;
    return manager;
}

// Behind everything, so a swipe may start on the open ground; the buttons
// and the board lie inside it, so it may start on them too.
void BuildSwipeSurface(FieldSceneManager* manager, SceneObject* canvas) {
    auto* area = canvas->AddComponent<engine::UiPointerArea>();
    area->mSeesButtonTouches = true;
    // Both callbacks only pass the event on; the manager's swipe tracker decides when a drag
    // counts as a turn.
    area->mOnDown = [manager](const engine::UiPointerEvent&) { manager->PointerDown(); };
    area->mOnDrag = [manager](const engine::UiPointerEvent& e) { manager->PointerDrag(e); };
    auto* ground = UiStyle::CreateStretch("SwipeGround", canvas)->AddComponent<engine::UiImage>();
    // Zero alpha keeps this full-size image from tinting the scene behind the canvas.
    ground->mColor = {0.0f, 0.0f, 0.0f, 0.0f};
}

void BuildBoard(FieldSceneManager* manager, SceneObject* canvas) {
    engine::UiImage* board =
        TownLayout::CreatePanel("InfoDetailBoard", canvas, TOP, {0, -190}, {620, 250});
    auto* effector = board->GetSceneObject()->AddComponent<OnEnableEffector>();
    // The effect replays each time the manager hides and shows the board again, which it does on
    // every panel update.
    effector->EFFECT_TYPE = OnEnableEffector::TYPE::SCALE_Y;
    SceneObject* b = board->GetSceneObject();
    manager->INFO_DETAIL_BOARD = b;
    manager->TXT_INFO_NAME =
        TownLayout::CreateLabel("TxtInfoName", b, CENTER, {0, 75}, {580, 60}, 36.0f);
    manager->TXT_INFO_NAME->mColor = TownLayout::GOLD_TEXT;
    manager->TXT_INFO_RECORD = TownLayout::CreateLabel("TxtInfoRecord", b, CENTER, {0, 10},
                                                       {580, 50}, UiStyle::LABEL_SIZE);
    manager->TXT_INFO_LEVEL =
        TownLayout::CreateLabel("TxtInfoLevel", b, CENTER, {0, -70}, {260, 60}, 34.0f);
    // The whole object is kept, not just the label, because the manager hides this button when the
    // added level can go no lower, and its partner when it can go no higher.
    manager->BTN_LEVEL_DOWN =
        TownLayout::CreateButton("BtnLevelDown", b, CENTER, {-200, -70}, {110, 70}, "◀", [manager] {
            manager->TapLevelDownButton();
        }).mObject;
    manager->BTN_LEVEL_UP =
        TownLayout::CreateButton("BtnLevelUp", b, CENTER, {200, -70}, {110, 70}, "▶", [manager] {
            manager->TapLevelUpButton();
        }).mObject;
}

}  // namespace

void FieldSceneManager::BuildScene() {
    engine::Camera* camera =
        TownLayout::CreateCamera({0.0f, 8.0f, 30.0f}, {5.0f, 180.0f, 0.0f}, SKY, 45.0f);
    BuildGround();
    BuildingManager* ring = BuildRing();
    ring->CAMERA = camera;

    auto* manager = SceneObject::Create("FieldSceneManager")->AddComponent<FieldSceneManager>();
    manager->BUILDING_MANAGER = ring;

    SceneObject* canvas = TownLayout::CreateCanvas();
    // Comes before the board and the buttons so that the transparent ground is created ahead of
    // them and stays behind them.
    BuildSwipeSurface(manager, canvas);
    BuildBoard(manager, canvas);
    UiStyle::Button title = TownLayout::CreateButton(
        "BtnGoTitle", canvas, BOTTOM_LEFT, {130, 45}, {220, 70}, "",
        [manager] { manager->TapTitleButton(); }, UiStyle::SMALL_SIZE);
    // Object and label are stored separately: the object can be shown or hidden, while the label
    // gets its text in SubStart.
    manager->BTN_GO_TITLE = title.mObject;
    manager->TXT_GO_TITLE_LABEL = title.mLabel;
    // The arrow keys turn the ring, as the buttons do.
    UiStyle::Button left = TownLayout::CreateButton(
        "BtnLeft", canvas, LEFT, {70, TURN_BUTTON_Y}, {110, 160}, "◀",
        [manager] { manager->TapLeftButton(); }, TownLayout::BIG_SIZE);
    left.mButton->mShortcut = engine::KeyCode::LEFT;
    manager->BTN_LEFT = left.mObject;
    UiStyle::Button right = TownLayout::CreateButton(
        "BtnRight", canvas, RIGHT, {-70, TURN_BUTTON_Y}, {110, 160}, "▶",
        [manager] { manager->TapRightButton(); }, TownLayout::BIG_SIZE);
    right.mButton->mShortcut = engine::KeyCode::RIGHT;
    manager->BTN_RIGHT = right.mObject;
    // Right of the hero, so it never stands over him.
    UiStyle::Button center = TownLayout::CreateButton(
        "BtnCenter", canvas, BOTTOM, {170, 150}, {320, 110}, "",
        [manager] { manager->TapCenterButton(); }, TownLayout::BIG_SIZE);
    center.mButton->mFirstFocus = true;
    manager->BTN_CENTER = center.mObject;
    manager->TXT_CENTER_LABEL = center.mLabel;
}
