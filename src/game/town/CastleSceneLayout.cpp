/*
 * Creates the objects of the castle scene and wires them to its manager. BuildScene makes the
 * camera, the empty room, the hero and the king, then the manager, and last the canvas, whose four
 * builders store their widgets in the manager and give the buttons callbacks into it. Most texts
 * are left blank here, because the manager fills them in by language when it starts. The callbacks
 * hold the manager as a plain pointer, so it has to live as long as the widgets do.
 */
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "engine/UiTextEntry.h"
#include "game/actors/Mob.h"
#include "game/actors/Player.h"
#include "game/save/PlayerNameRule.h"
#include "game/town/BuildingInterior.h"
#include "game/town/CastleSceneManager.h"
#include "game/town/TownLayout.h"
#include "game/ui/RefusalShake.h"
#include "game/ui/StringConverter.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 CENTER{0.5f, 0.5f};
// A height of 1 anchors to the upper edge and 0 to the lower one, with offsets growing upwards.
// The speech panel at -150 therefore hangs below the top, and the status panel at 290 stands above
// the bottom.
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr engine::Color CASTLE_BACKGROUND{0.10f, 0.07f, 0.12f, 1.0f};
// Dark enough for the warning colour to read on the red carpet.
constexpr engine::Color NOTICE_BACKING{0.04f, 0.03f, 0.08f, 0.8f};

void BuildSpeech(CastleSceneManager* manager, SceneObject* canvas) {
    // The whole speech panel is a button, so a tap anywhere on it reaches the typed text.
    UiStyle::Button panel =
        TownLayout::CreateButton("BtnKingsSerif", canvas, TOP, {0, -150}, {690, 250}, "",
                                 [manager] { manager->TapPanel(); });
    // The button's own label is switched off because the speech needs a larger label aligned to
    // the upper left, which is made next.
    panel.mLabel->GetSceneObject()->SetActive(false);
    manager->TXT_KINGS_SERIF =
        TownLayout::CreateLabel("TxtKingsSerif", panel.mObject, CENTER, {0, 0}, {650, 220},
                                UiStyle::LABEL_SIZE, engine::TextAlign::UPPER_LEFT);
    manager->TXT_KINGS_SERIF->mLineSpacing = 1.25f;
}

void BuildStatus(CastleSceneManager* manager, SceneObject* canvas) {
    engine::UiImage* panel =
        TownLayout::CreatePanel("StatusPanel", canvas, BOTTOM, {-170, 290}, {370, 250});
    SceneObject* p = panel->GetSceneObject();
    SceneObject* field = UiStyle::CreateRect("InputFieldName", p, {0, 80}, {330, 60});
    field->AddComponent<engine::UiImage>()->mColor = {0.0f, 0.0f, 0.0f, 0.45f};
    auto* entry = field->AddComponent<engine::UiTextEntry>();
    // The length limit and the character filter come from PlayerNameRule, which NameChange also
    // uses for its blank check, so the rules for a name stay in one place.
    entry->mCharacterLimit = PlayerNameRule::CHARACTER_LIMIT;
    entry->mAcceptChar = PlayerNameRule::IsNameCharacter;
    // The name is handed over when editing ends, not at each key, so a half-typed name does not
    // reach the save data.
    entry->mOnEndEdit = [manager](const std::string& text) { manager->NameChange(text); };
    // A name typed in half-width letters is shown as large as every other text.
    entry->mDisplayForm = StringConverter::Ascii2FullwidthStr;
    entry->mDisplay =
        UiStyle::CreateLabel("TxtName", field, {0, 0}, {320, 56}, UiStyle::LABEL_SIZE);
    entry->mDisplay->mColor = TownLayout::GOLD_TEXT;
    manager->INPUT_FIELD_NAME = entry;
    // Keys and gamepads reach the field through this button; Enter starts typing.
    field->AddComponent<engine::UiButton>()->mOnClick = [entry] {
        engine::Engine::Get().GetUi().FocusEntry(*entry);
    };
    manager->TXT_STATUS =
        TownLayout::CreateLabel("TxtStatus", p, CENTER, {10, -30}, {330, 150}, UiStyle::LABEL_SIZE,
                                engine::TextAlign::MIDDLE_LEFT);
    manager->TXT_STATUS->mLineSpacing = 1.2f;
}

void BuildButtons(CastleSceneManager* manager, SceneObject* canvas) {
    // The two upgrade buttons are 110 high with offsets 120 apart, which leaves a gap of 10
    // between them.
    UiStyle::Button hp =
        TownLayout::CreateButton("BtnUpgradeHp", canvas, BOTTOM, {200, 350}, {280, 110}, "",
                                 [manager] { manager->TapUpgradeHp(); });
    manager->BTN_UPGRADE_HP = hp.mObject;
    manager->TXT_UPGRADE_HP_LABEL = hp.mLabel;
    UiStyle::Button st =
        TownLayout::CreateButton("BtnUpgradeSt", canvas, BOTTOM, {200, 230}, {280, 110}, "",
                                 [manager] { manager->TapUpgradeStamina(); });
    manager->BTN_UPGRADE_ST = st.mObject;
    manager->TXT_UPGRADE_ST_LABEL = st.mLabel;
    for (const UiStyle::Button& upgrade : {hp, st}) {
        // BuyUpgrade looks for this component on the button object when the gold is short, so
        // without it a refusal would have its sound and notice but no shake.
        upgrade.mObject->AddComponent<RefusalShake>()->LABEL = upgrade.mLabel;
    }
    UiStyle::Button center = TownLayout::CreateButton(
        "BtnCenter", canvas, BOTTOM, {0, 90}, {320, 100}, "", [manager] { manager->TapGoField(); },
        TownLayout::BIG_SIZE);
    center.mButton->mBackButton = true;
    manager->BTN_CENTER = center.mObject;
    manager->TXT_CENTER_LABEL = center.mLabel;
    // Right of the hero, so it never stands over him.
    UiStyle::Button retry =
        TownLayout::CreateButton("BtnContinue", canvas, BOTTOM, {100, 480}, {420, 90}, "",
                                 [manager] { manager->TapContinue(); });
    retry.mLabel->mColor = TownLayout::GOLD_TEXT;
    manager->BTN_CONTINUE = retry.mObject;
    manager->TXT_CONTINUE_LABEL = retry.mLabel;
}

// Above the upgrade buttons and the retry, clear of the hero and the king.
void BuildNoGoldNotice(CastleSceneManager* manager, SceneObject* canvas) {
    SceneObject* notice =
        UiStyle::CreateRect("NoGoldNotice", canvas, {150, 575}, {400, 64}, BOTTOM, CENTER);
    auto* shade = notice->AddComponent<engine::UiImage>();
    shade->mColor = NOTICE_BACKING;
    // The backing takes no taps, so they pass through to whatever lies beneath the notice.
    shade->mRaycastTarget = false;
    manager->TXT_NO_GOLD_NOTICE =
        UiStyle::CreateLabel("TxtNoGoldNotice", notice, {0, 0}, {380, 56}, UiStyle::LABEL_SIZE);
    manager->TXT_NO_GOLD_NOTICE->mColor = UiStyle::WARNING_COLOR;
    manager->TXT_NO_GOLD_NOTICE->mShadow = true;
    manager->NO_GOLD_NOTICE = notice;
    // Hidden until ShowNoGoldNotice switches it on. The label is a child of this object and
    // appears and disappears with it.
    notice->SetActive(false);
}

}  // namespace

void CastleSceneManager::BuildScene() {
    // The camera looks down the carpet towards the throne at its far end.
    TownLayout::CreateCamera({-30.0f, 24.0f, -15.0f}, {26.0f, 90.0f, 0.0f}, CASTLE_BACKGROUND,
                             35.0f);
    // This makes just the template and an empty group; the blocks are placed when SubStart calls
    // InitCastleInterior.
    BuildingInterior* interior = BuildingInterior::CreateInteriorObject(nullptr);
    Player* player = TownLayout::CreateHero(3, -2, DirectionId::ID::RIGHT);
    SceneObject* kingObject = SceneObject::Create("King");
    auto* king = kingObject->AddComponent<Mob>();
    // Cell (5, -3) is on the raised part of the castle room, between the stairs at x 4 and the
    // chair at x 6. Height 0 is the level above the floor blocks.
    king->SetGridPos(5, 0, -3);
    king->SetDirection(DirectionId::ID::DOWN);

    auto* manager = SceneObject::Create("CastleSceneManager")->AddComponent<CastleSceneManager>();
    // SubStart skips the room, the hero or the king if its pointer is null, so these have to be
    // set before it runs or that part of the scene stays undone.
    manager->BUILDING_INTERIOR = interior;
    manager->PLAYER = player;
    manager->KING = king;

    // The canvas comes after the manager because the builders need it for their callbacks and to
    // store the widgets in.
    SceneObject* canvas = TownLayout::CreateCanvas();
    BuildSpeech(manager, canvas);
    BuildStatus(manager, canvas);
    BuildButtons(manager, canvas);
    BuildNoGoldNotice(manager, canvas);
}
