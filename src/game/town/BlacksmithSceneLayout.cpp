/*
 * Builds the blacksmith's scene in code: the camera, the shop, the hero and the owner, then the
 * canvas with its panels. BuildScene creates the manager and the menu first, because the button
 * callbacks capture those pointers and the helper functions store each new widget in the menu's
 * fields. Panels hang from the bottom edge of the canvas, with the list in the left column and the
 * details and actions in the right. Many labels are created empty and get their text later through
 * the stored pointers.
 */
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "game/actors/Mob.h"
#include "game/actors/Player.h"
#include "game/ids/StringId.h"
#include "game/town/BlacksmithMenu.h"
#include "game/town/BlacksmithSceneManager.h"
#include "game/town/BuildingInterior.h"
#include "game/town/TownLayout.h"
#include "game/ui/EquipDetailPanel.h"
#include "game/ui/InterfacePictures.h"
#include "game/ui/OnEnableEffector.h"
#include "game/ui/UiLang.h"
#include "game/ui/WeaponRatioPanel.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// Anchors are fractions of the parent, with y growing upwards. Offsets from TOP are therefore
// negative to move down into the parent, and offsets from BOTTOM positive.
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
constexpr engine::Color SMITHY_BACKGROUND{0.12f, 0.07f, 0.05f, 1.0f};
constexpr float ROW = 74.0f;
constexpr float SMALL = UiStyle::SMALL_SIZE;

// The height of a list row's middle below the top of the list panel.
float RowY(int row) {
    // Row 0 lies at -95, row 5 at -465 and BACK, row 6, at -539. With buttons 66 high, a step of
    // 74 leaves a gap of 8 between rows, and the last one still ends inside the 630-high panel.
    return -95.0f - ROW * static_cast<float>(row);
}

std::shared_ptr<const engine::Sprite> LoadIcon(const std::string& name) {
    return engine::Engine::Get().GetResources().LoadSprite("Sprites/Icons/" + name);
}

// Takes the path from InterfacePictures, so the ratio panel and the detail icon show the same
// picture for a weapon type.
std::shared_ptr<const engine::Sprite> LoadWeaponIcon(size_t weaponType) {
    return engine::Engine::Get().GetResources().LoadSprite(
        InterfacePictures::WeaponIcon(weaponType));
}

// Adds a new component at each call, so call it once per panel.
void AddAppearEffect(SceneObject* panel, OnEnableEffector::TYPE type) {
    panel->AddComponent<OnEnableEffector>()->EFFECT_TYPE = type;
}

void BuildMainMenu(BlacksmithMenu* menu, SceneObject* canvas) {
    SceneObject* panel = UiStyle::CreateRect("BsMenuPanel", canvas, {0, 250}, {420, 330});
    // CreateRect takes no anchor, so SetFixed below ties the panel to the bottom edge. Both calls
    // carry the size; change them together.
    panel->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, CENTER, {420, 330});
    AddAppearEffect(panel, OnEnableEffector::TYPE::SCALE_Y);
    menu->BS_MENU_PANEL = panel;
    // The three buttons are 95 high and 110 apart, which leaves gaps of 15 and fits them into the
    // panel's 330. The callbacks keep the raw menu pointer, so the menu must live as long as the
    // buttons do.
    menu->TXT_BS_MENU_WEAPON = TownLayout::CreateButton(
                                   "BtnWeapon", panel, CENTER, {0, 110}, {400, 95}, "",
                                   [menu] { menu->BtnWeapon(); }, TownLayout::BIG_SIZE)
                                   .mLabel;
    menu->TXT_BS_MENU_ARMOR = TownLayout::CreateButton(
                                  "BtnArmor", panel, CENTER, {0, 0}, {400, 95}, "",
                                  [menu] { menu->BtnArmor(); }, TownLayout::BIG_SIZE)
                                  .mLabel;
    menu->TXT_BS_MENU_EXIT = TownLayout::CreateButton(
                                 "BtnExit", panel, CENTER, {0, -110}, {400, 95}, "",
                                 [menu] { menu->BtnExit(); }, TownLayout::BIG_SIZE)
                                 .mLabel;
}

void BuildSelectPanel(BlacksmithMenu* menu, SceneObject* canvas) {
    // Shares its centre with the list panel below and is 10 larger each way, so a rim of 5 shows
    // on every side. Moving or resizing one means changing the other.
    engine::UiImage* back = UiStyle::CreateImage("MenuBack", canvas, {-180, 335}, {350, 640},
                                                 {0.25f, 0.16f, 0.05f, 0.85f});
    back->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, CENTER, {350, 640});
    back->mRaycastTarget = false;  // a frame round the box's list, not a window of its own
    menu->MENU_BACK = back->GetSceneObject();
    engine::UiImage* panel =
        TownLayout::CreatePanel("BsSelectPanel", canvas, BOTTOM, {-180, 335}, {340, 630});
    SceneObject* p = panel->GetSceneObject();
    AddAppearEffect(p, OnEnableEffector::TYPE::SCALE_Y);
    menu->BS_SELECT_PANEL = p;
    menu->TXT_BS_SELECT_PANEL_LABEL = TownLayout::CreateLabel(
        "TxtBsSelectPanelLabel", p, TOP, {0, -32}, {320, 44}, UiStyle::LABEL_SIZE);
    menu->TXT_BS_SELECT_PANEL_LABEL->mColor = TownLayout::GOLD_TEXT;
    using Handler = void (BlacksmithMenu::*)();
    // The position in the table is the row number, so the order must match the buttons made in the
    // loop. Too many entries fail to compile, but too few leave null member pointers that break
    // when the row is tapped.
    constexpr std::array<Handler, BlacksmithMenu::SELECT_BUTTON_NUM> HANDLERS = {
        &BlacksmithMenu::BtnSelectList0, &BlacksmithMenu::BtnSelectList1,
        &BlacksmithMenu::BtnSelectList2, &BlacksmithMenu::BtnSelectList3,
        &BlacksmithMenu::BtnSelectList4, &BlacksmithMenu::BtnSelectList5,
        &BlacksmithMenu::BtnSelectList6,
    };
    for (int i = 0; i < BlacksmithMenu::SELECT_BUTTON_NUM; ++i) {
        // A copy for the callback to capture by value. The table and the loop counter are local
        // and gone by the time a button is tapped.
        const Handler handler = HANDLERS[i];
        UiStyle::Button button = TownLayout::CreateButton(
            "BtnSelectList" + std::to_string(i), p, TOP, {18, RowY(i)}, {280, 66}, "",
            [menu, handler] { (menu->*handler)(); }, SMALL);
        // Marks row 6 alone as the back button, whichever list the rows are showing.
        button.mButton->mBackButton = i == BlacksmithMenu::BACK_BUTTON_INDEX;
        button.mButton->mFirstFocus = i == 0;  // the list, not the owner's speech above it
        menu->SELECT_BUTTON_LIST[i] = button.mObject;
        menu->SELECT_LABEL_LIST[i] = button.mLabel;
    }
    // Starts level with row 0, whose RowY is -95. It spans x from -166 to -126, just left of the
    // row buttons, which begin at -122.
    menu->TXT_CURSOR_EQUIP =
        TownLayout::CreateLabel("TxtCursorEquip", p, TOP, {-146, -95}, {40, 60}, 30.0f);
    menu->TXT_CURSOR_EQUIP->SetText("Ｅ");
    menu->TXT_CURSOR_EQUIP->mColor = TownLayout::GOLD_TEXT;

    // The page buttons take the place of the last carry row, which a box hides,
    // so they stay clear of BACK below it.
    const float pageY = RowY(BlacksmithMenu::CARRY_BUTTON_NUM - 1);
    // The buttons, 110 wide at -110 and 110, and the page label, 100 wide between them, share one
    // line: -165 to -55, -50 to 50 and 55 to 165. Widening any of them uses up the gaps of 5.
    UiStyle::Button prev = TownLayout::CreateButton(
        "BtnPrev", p, TOP, {-110, pageY}, {110, 60}, "", [menu] { menu->BtnPrev(); }, SMALL);
    menu->BTN_PREV = prev.mObject;
    menu->TXT_BTN_PREV_LABEL = prev.mLabel;
    UiStyle::Button next = TownLayout::CreateButton(
        "BtnNext", p, TOP, {110, pageY}, {110, 60}, "", [menu] { menu->BtnNext(); }, SMALL);
    menu->BTN_NEXT = next.mObject;
    menu->TXT_BTN_NEXT_LABEL = next.mLabel;
    menu->TXT_BOX_PAGE_INDEX = TownLayout::CreateLabel("TxtBoxPageIndex", p, TOP, {0, pageY},
                                                       {100, 60}, UiStyle::LABEL_SIZE);
}

// Makes one column per weapon type, with the icon above its ratio text. The column number is also
// the index into both lists and into the weapon icons, so the three orders must agree.
WeaponRatioPanel* BuildRatioPanel(SceneObject* parent) {
    SceneObject* object = UiStyle::CreateRect("WeaponRatioPanel", parent, {0, -150}, {320, 90});
    auto* ratio = object->AddComponent<WeaponRatioPanel>();
    for (int c = 0; c < WeaponRatioPanel::WEAPON_TYPE_NUM; ++c) {
        // The step of 46 equals the label width, so neighbouring labels touch without overlapping.
        // Column 0 is at -138 and column 3 at 0, which centres a row of seven.
        const float x = -138.0f + 46.0f * static_cast<float>(c);
        engine::UiImage* icon = UiStyle::CreateImage("ImgIcon" + std::to_string(c), object, {x, 18},
                                                     {40, 40}, {1.0f, 1.0f, 1.0f, 1.0f});
        icon->mSprite = LoadWeaponIcon(static_cast<size_t>(c));
        ratio->IMG_ICON_LIST[c] = icon;
        ratio->TXT_RATIO_LIST[c] =
            UiStyle::CreateLabel("TxtRatio" + std::to_string(c), object, {x, -24}, {46, 34}, SMALL);
    }
    return ratio;
}

void BuildDetailPanel(BlacksmithMenu* menu, SceneObject* canvas) {
    engine::UiImage* panel =
        TownLayout::CreatePanel("BsDetailPanel", canvas, BOTTOM, {180, 430}, {340, 440});
    SceneObject* p = panel->GetSceneObject();
    AddAppearEffect(p, OnEnableEffector::TYPE::SCALE_Y);
    menu->BS_DETAIL_PANEL = p;
    auto* detail = p->AddComponent<EquipDetailPanel>();
    // The lines differ in name and height alone. The offsets count from the panel's middle, so in
    // a panel 440 high the usable range is 220 to -220.
    const auto line = [p](const char* name, float y,
                          engine::TextAlign align = engine::TextAlign::MIDDLE_LEFT) {
        return TownLayout::CreateLabel(name, p, CENTER, {0, y}, {316, 40}, SMALL, align);
    };
    detail->TXT_LEVEL = line("TxtBsDetailLevel", 185);
    detail->TXT_NAME = line("TxtBsDetailName", 145);
    detail->TXT_NAME->mColor = TownLayout::GOLD_TEXT;
    detail->TXT_LINE1_A = line("TxtBsDetailLine1A", 95);
    detail->TXT_LINE1_B = line("TxtBsDetailLine1B", 60);
    detail->TXT_LINE2_A = line("TxtBsDetailLine2A", 15);
    detail->TXT_LINE2_B = line("TxtBsDetailLine2B", -20);
    detail->TXT_LINE3_A = line("TxtBsDetailLine3A", -70);
    detail->TXT_LINE3_B = line("TxtBsDetailLine3B", -105);
    // Sits over the right end of the two top lines, whose text starts at the left.
    detail->IMG_WEAPON_TYPE_ICON = UiStyle::CreateImage("ImgWeaponTypeIcon", p, {130, 175},
                                                        {56, 56}, {1.0f, 1.0f, 1.0f, 1.0f});
    // Loads the pictures once while building and stores each under its weapon type's number, so a
    // type can serve directly as the index.
    for (size_t c = 0; c < InterfacePictures::WEAPON_ICON_COUNT; ++c) {
        detail->SPRITE_WEAPON_ICON_LIST[c] = LoadWeaponIcon(c);
    }
    detail->WEAPON_RATIO_PANEL = BuildRatioPanel(p);
    menu->DETAIL_PANEL = detail;
}

void BuildActionPanels(BlacksmithMenu* menu, SceneObject* canvas) {
    // The second action is itself a button placed on the canvas, with its icon as a child, so
    // showing or hiding that one object covers label and icon too.
    UiStyle::Button action2 =
        TownLayout::CreateButton("BsAction2Panel", canvas, BOTTOM, {180, 160}, {340, 86}, "",
                                 [menu] { menu->BtnAction2(); });
    menu->BS_ACTION2_PANEL = action2.mObject;
    menu->TXT_ACTION2_LABEL = action2.mLabel;
    menu->IMG_ACTION2_ICON = UiStyle::CreateImage("ImgAction2Icon", action2.mObject, {-130, 0},
                                                  {56, 56}, {1.0f, 1.0f, 1.0f, 1.0f});
    // The slots are fixed by position, upgrade first and box second; swapping them would put the
    // wrong picture beside the label.
    menu->SPRITE_LIST = {LoadIcon("upgrade"), LoadIcon("box")};

    SceneObject* action = UiStyle::CreateRect("BsActionPanel", canvas, {180, 62}, {340, 80});
    action->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, CENTER, {340, 80});
    menu->BS_ACTION_PANEL = action;
    // The texts of these two buttons do not depend on the chosen piece, so they are set here, in
    // the language in force while the scene is built.
    TownLayout::CreateButton("BtnEquip", action, CENTER, {-87, 0}, {165, 76},
                             StringId::GetStr(StringId::ID::EQUIP, UiLang::IsEnglish()),
                             [menu] { menu->BtnEquip(); });
    TownLayout::CreateButton("BtnSell", action, CENTER, {87, 0}, {165, 76},
                             StringId::GetStr(StringId::ID::SELL, UiLang::IsEnglish()),
                             [menu] { menu->BtnSell(); });
}

void BuildSellConfirm(BlacksmithMenu* menu, SceneObject* canvas) {
    // The shade stretches over the whole canvas and is the parent of the question's frame, so the
    // stored panel pointer switches both together.
    SceneObject* shade = UiStyle::CreateStretch("BsSellConfirmPanel", canvas);
    shade->AddComponent<engine::UiImage>()->mColor = UiStyle::SHADE_COLOR;
    menu->BS_SELL_CONFIRM_PANEL = shade;
    engine::UiImage* frame =
        TownLayout::CreatePanel("SellConfirmFrame", shade, CENTER, {0, -100}, {640, 280});
    UiStyle::FillInside(frame);  // it stands over the list and the details
    AddAppearEffect(frame->GetSceneObject(), OnEnableEffector::TYPE::SCALE_XY);
    menu->TXT_BS_SELL_CONFIRM_LABEL =
        TownLayout::CreateLabel("TxtBsSellConfirmLabel", frame->GetSceneObject(), CENTER, {0, 55},
                                {600, 110}, UiStyle::LABEL_SIZE);
    // YES comes first in position, but the focus flag is set on NO alone.
    TownLayout::CreateButton("BtnSellYes", frame->GetSceneObject(), CENTER, {-140, -70}, {230, 86},
                             StringId::GetStr(StringId::ID::YES, UiLang::IsEnglish()),
                             [menu] { menu->BtnSellYes(); });
    // A sale cannot be taken back: the keys' focus starts on NO.
    TownLayout::CreateButton("BtnSellNo", frame->GetSceneObject(), CENTER, {140, -70}, {230, 86},
                             StringId::GetStr(StringId::ID::NO, UiLang::IsEnglish()),
                             [menu] { menu->BtnSellNo(); })
        .mButton->mFirstFocus = true;
}

void BuildMoneyPanel(BlacksmithMenu* menu, SceneObject* canvas) {
    engine::UiImage* panel =
        TownLayout::CreatePanel("BsMoneyPanel", canvas, TOP_RIGHT, {-150, -50}, {280, 70});
    menu->BS_MONEY_PANEL = panel->GetSceneObject();
    menu->TXT_MONEY_LABEL = TownLayout::CreateLabel("TxtMoneyLabel", panel->GetSceneObject(),
                                                    CENTER, {0, 0}, {260, 60}, UiStyle::LABEL_SIZE);
    menu->TXT_MONEY_LABEL->mColor = TownLayout::GOLD_TEXT;
}

}  // namespace

// Works on the manager it creates below and not on the object it is called through.
void BlacksmithSceneManager::BuildScene() {
    // The owner stands behind the counter; the camera looks across the shop at him.
    TownLayout::CreateCamera({-32.0f, 24.0f, -10.0f}, {27.0f, 90.0f, 0.0f}, SMITHY_BACKGROUND,
                             35.0f);
    BuildingInterior* interior = BuildingInterior::CreateInteriorObject(nullptr);
    Player* player = TownLayout::CreateHero(2, -1, DirectionId::ID::RIGHT);
    auto* owner = SceneObject::Create("Owner")->AddComponent<Mob>();
    owner->SetGridPos(5, 0, -2);
    owner->SetDirection(DirectionId::ID::DOWN);

    SceneObject* managerObject = SceneObject::Create("BlacksmithSceneManager");
    auto* manager = managerObject->AddComponent<BlacksmithSceneManager>();
    auto* menu = SceneObject::Create("BlacksmithMenu")->AddComponent<BlacksmithMenu>();
    // The manager and the menu are wired to each other and share one Player, so a change of
    // equipment made by either shows on the same figure.
    manager->BLACKSMITH_MENU = menu;
    manager->BUILDING_INTERIOR = interior;
    manager->PLAYER = player;
    manager->OWNER = owner;
    menu->PLAYER = player;
    menu->SCENE_MANAGER = manager;

    SceneObject* canvas = TownLayout::CreateCanvas();
    UiStyle::Button speech =
        TownLayout::CreateButton("BtnOwnersSerif", canvas, TOP, {0, -190}, {690, 150}, "",
                                 [manager] { manager->TapPanel(); });
    // The button's own label is switched off, because the speech needs a wider line spacing and
    // text running from the upper left. The replacement is a child of the button, so it moves and
    // hides with it.
    speech.mLabel->GetSceneObject()->SetActive(false);
    manager->TXT_ONNERS_SERIF =
        TownLayout::CreateLabel("TxtOwnersSerif", speech.mObject, CENTER, {0, 0}, {650, 130},
                                UiStyle::LABEL_SIZE, engine::TextAlign::UPPER_LEFT);
    manager->TXT_ONNERS_SERIF->mLineSpacing = 1.25f;

    // Has the same anchor, offset and size as the money panel, so the two fill one corner and are
    // meant to be seen one at a time.
    UiStyle::Button field = TownLayout::CreateButton(
        "BtnGoField", canvas, TOP_RIGHT, {-150, -50}, {280, 70}, "",
        [manager] { manager->TapGoField(); }, SMALL);
    menu->BTN_GO_FIELD = field.mObject;
    manager->TXT_GO_FIELD_LABEL = field.mLabel;

    // The menu must already exist here, since each helper writes its widgets into it. The canvas
    // is passed as the parent of every panel.
    BuildMainMenu(menu, canvas);
    BuildSelectPanel(menu, canvas);
    BuildDetailPanel(menu, canvas);
    BuildActionPanels(menu, canvas);
    BuildMoneyPanel(menu, canvas);
    BuildSellConfirm(menu, canvas);
}
