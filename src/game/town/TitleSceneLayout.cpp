/*
 * Builds the title scene in code: camera, room, hero, the manager component and a canvas of labels
 * and buttons. BuildScene creates the manager before the canvas because the button callbacks
 * capture its pointer, and those callbacks carry taps back into the manager's methods. The helpers
 * add the maintenance buttons and two hidden panels to the same canvas, storing in the manager's
 * public fields the widgets it changes later. Several labels stay empty here, for the manager to
 * fill in the current language.
 */
#include "engine/SceneObject.h"
#include "engine/UiText.h"
#include "game/actors/Player.h"
#include "game/town/BuildingInterior.h"
#include "game/town/TitleSceneManager.h"
#include "game/town/TownLayout.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// Anchors are fractions of the parent with y growing upwards, so a widget at TOP is moved down by
// a negative offset: {0, -190} puts its centre 190 units under the top edge.
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 BOTTOM_LEFT{0.0f, 0.0f};
constexpr Vec2 BOTTOM_RIGHT{1.0f, 0.0f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr engine::Color TITLE_BACKGROUND{0.04f, 0.03f, 0.08f, 1.0f};

void BuildCreditPanel(TitleSceneManager* manager, SceneObject* canvas) {
    SceneObject* panel = UiStyle::CreateStretch("CreditPanel", canvas);
    panel->AddComponent<engine::UiImage>()->mColor = UiStyle::SHADE_COLOR;
    // The button sits on the stretched panel itself, so the whole shade is the press area for
    // closing, without a separate close widget.
    auto* close = panel->AddComponent<engine::UiButton>();
    close->mOnClick = [manager] { manager->CloseCredit(); };
    close->mBackButton = true;
    engine::UiImage* frame =
        TownLayout::CreatePanel("CreditFrame", panel, CENTER, {0, 0}, {640, 900});
    UiStyle::FillInside(frame);  // it stands over the title's own words
    // A 600 by 860 label centred in the 640 by 900 frame leaves a margin of 20 on every side.
    manager->TXT_CREDIT = TownLayout::CreateLabel("TxtCredit", frame->GetSceneObject(), CENTER,
                                                  {0, 0}, {600, 860}, UiStyle::SMALL_SIZE);
    manager->TXT_CREDIT->mLineSpacing = 1.2f;
    manager->CREDIT_PANEL = panel;
    // Stays hidden until TapCredit has refreshed the text and shows it.
    panel->SetActive(false);
}

// Escape on the title asks before the game closes.
void BuildQuitConfirm(TitleSceneManager* manager, SceneObject* canvas) {
    SceneObject* shade = UiStyle::CreateStretch("QuitConfirm", canvas);
    shade->AddComponent<engine::UiImage>()->mColor = UiStyle::SHADE_COLOR;
    engine::UiImage* frame =
        TownLayout::CreatePanel("QuitFrame", shade, CENTER, {0, 0}, {600, 300});
    SceneObject* panel = frame->GetSceneObject();
    // The question and both answers get no text here; OpenQuitConfirm writes them at each opening,
    // so they follow a language change.
    manager->TXT_QUIT =
        TownLayout::CreateLabel("TxtQuit", panel, CENTER, {0, 60}, {560, 80}, UiStyle::LABEL_SIZE);
    // Two 220-wide buttons centred at -130 and 130 cover -240 to -20 and 20 to 240, which leaves a
    // gap of 40 inside the 600-wide frame.
    manager->TXT_QUIT_YES =
        TownLayout::CreateButton("BtnQuitYes", panel, CENTER, {-130, -60}, {220, 80}, "",
                                 [manager] { manager->TapQuitYes(); })
            .mLabel;
    UiStyle::Button no = TownLayout::CreateButton("BtnCancel", panel, CENTER, {130, -60}, {220, 80},
                                                  "", [manager] { manager->CloseQuitConfirm(); });
    // A stray Enter must not close the game.
    no.mButton->mFirstFocus = true;
    manager->TXT_QUIT_NO = no.mLabel;
    manager->QUIT_CONFIRM = shade;
    shade->SetActive(false);
}

// Stacks three 70-high buttons 80 apart under the top right corner, with a gap of 10 between them.
// The manager keeps their objects because SubStart hides them through these pointers.
void BuildMaintenanceButtons(TitleSceneManager* manager, SceneObject* canvas) {
    UiStyle::Button debug =
        TownLayout::CreateButton("BtnDebug", canvas, TOP_RIGHT, {-80, -60}, {120, 70}, "",
                                 [manager] { manager->TapDebug(); });
    manager->BTN_DEBUG = debug.mObject;
    manager->TXT_DEBUG_LABEL = debug.mLabel;
    UiStyle::Button language =
        TownLayout::CreateButton("BtnLanguage", canvas, TOP_RIGHT, {-80, -140}, {120, 70}, "LANG",
                                 [manager] { manager->TapLanguage(); });
    manager->BTN_LANGUAGE = language.mObject;
    manager->TXT_LANGUAGE_LABEL = language.mLabel;
    manager->BTN_RESET =
        TownLayout::CreateButton("BtnReset", canvas, TOP_RIGHT, {-80, -220}, {120, 70}, "RESET",
                                 [manager] { manager->TapResetData(); })
            .mObject;
}

}  // namespace

void TitleSceneManager::BuildScene() {
    // The room's back wall is the row z = 0; the camera looks in over the low front wall.
    TownLayout::CreateCamera({15.0f, 9.0f, -38.0f}, {10.0f, 0.0f, 0.0f}, TITLE_BACKGROUND);
    BuildingInterior* interior = BuildingInterior::CreateInteriorObject(nullptr);
    Player* player = TownLayout::CreateHero(3, -2, DirectionId::ID::RIGHT);

    SceneObject* managerObject = SceneObject::Create("TitleSceneManager");
    auto* manager = managerObject->AddComponent<TitleSceneManager>();
    // The manager skips the room's setup and the hero's updates while these pointers are null, so
    // both must be set for the title to come alive.
    manager->BUILDING_INTERIOR = interior;
    manager->PLAYER = player;

    SceneObject* canvas = TownLayout::CreateCanvas();
    // Added first so that the widgets created after it lie on top and receive their own taps; a
    // press elsewhere starts the game.
    TownLayout::CreateTapArea(canvas, "TapArea", [manager] { manager->TapStart(); });

    engine::UiText* logo =
        TownLayout::CreateLabel("TxtLogo", canvas, TOP, {0, -190}, {680, 140}, 96.0f);
    logo->SetText("ＧＯＲＶＡＮＥ");
    logo->mColor = TownLayout::GOLD_TEXT;
    logo->mShadow = true;
    engine::UiText* subtitle =
        TownLayout::CreateLabel("TxtSubtitle", canvas, TOP, {0, -280}, {680, 50}, 30.0f);
    subtitle->SetText("ｖｏｘｅｌ　ｄｕｎｇｅｏｎ　ｃｒａｗｌｅｒ");
    subtitle->mShadow = true;

    manager->TEXT_TAPTOSTART = TownLayout::CreateLabel("TxtTapToStart", canvas, BOTTOM, {0, 240},
                                                       {680, 70}, TownLayout::BIG_SIZE);
    manager->TEXT_TAPTOSTART->SetText("ＴＡＰ　ＴＯ　ＳＴＡＲＴ");
    manager->TEXT_TAPTOSTART->mShadow = true;
    // It stands on the bright lava floor.
    manager->TEXT_TAPTOSTART->mOutline = true;
    // The keys' and gamepads' way to start.
    manager->TEXT_TAPTOSTART->mRaycastTarget = true;
    manager->TEXT_TAPTOSTART->GetSceneObject()->AddComponent<engine::UiButton>()->mOnClick =
        [manager] { manager->TapStart(); };

    // Centred 120 from the right edge and 200 wide, the box ends 20 short of that edge, where its
    // right-aligned text sits. SubStart fills in the version.
    manager->TEXT_VERSION =
        TownLayout::CreateLabel("TxtVersion", canvas, BOTTOM_RIGHT, {-120, 30}, {200, 40},
                                UiStyle::SMALL_SIZE, engine::TextAlign::MIDDLE_RIGHT);

    // The button row is centred at 120 and 80 high, so it covers 80 to 160, clear of the version
    // below (10 to 50) and the start text above (205 to 275).
    TownLayout::CreateButton("BtnCredit", canvas, BOTTOM_LEFT, {130, 120}, {200, 80},
                             "ＣＲＥＤＩＴ", [manager] { manager->TapCredit(); });
    UiStyle::Button games = TownLayout::CreateButton(
        "BtnZubgames", canvas, BOTTOM, {0, 120}, {220, 80}, "",
        [manager] { manager->TapZubgames(); }, UiStyle::SMALL_SIZE);
    manager->TXT_ZUBGAMES = games.mLabel;
    TownLayout::CreateButton(
        "BtnPrivacyPolicy", canvas, BOTTOM_RIGHT, {-130, 120}, {200, 80}, "ＰＲＩＶＡＣＹ",
        [manager] { manager->TapPrivacyPolicy(); }, UiStyle::SMALL_SIZE);

    BuildMaintenanceButtons(manager, canvas);
    BuildCreditPanel(manager, canvas);
    BuildQuitConfirm(manager, canvas);
    // Has to follow the builders, since it writes to TXT_CREDIT and TXT_ZUBGAMES, which are
    // assigned above.
    manager->UpdateCredit();
}
