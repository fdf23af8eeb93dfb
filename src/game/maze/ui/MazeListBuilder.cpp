/*
 * Builds the scene objects of three windows under one layer and links their components to the
 * shared CmdWindow and to one another. The build order is fixed, because the equipment list copies
 * the CMD_EQUIP pointer that the equipment choice has just stored in the window. Within a window
 * the component is added first; its labels, buttons and sub-panels are then made and their
 * pointers written into its fields, and the buttons call back into it. Both lists share the same
 * frame, row layout and small helpers. The windows are left inactive, so building them shows
 * nothing yet.
 */
#include "game/maze/ui/MazeListBuilder.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/UiRect.h"
#include "game/ids/StringId.h"
#include "game/maze/ui/CmdEquip.h"
#include "game/maze/ui/CmdEquipList.h"
#include "game/maze/ui/CmdItemList.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/EquipActionPanel.h"
#include "game/maze/ui/EquipSelectPanel.h"
#include "game/maze/ui/EquipSellConfirmPanel.h"
#include "game/maze/ui/FixedString.h"
#include "game/maze/ui/ItemDetailPanel.h"
#include "game/maze/ui/ItemSelectPanel.h"
#include "game/maze/ui/MazeCmdBuilder.h"
#include "game/ui/EquipDetailPanel.h"
#include "game/ui/InterfacePictures.h"
#include "game/ui/OnEnableEffector.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiStyle.h"
#include "game/ui/WeaponRatioPanel.h"

using engine::SceneObject;
using engine::TextAlign;
using engine::UiText;
using engine::Vec2;

namespace {

// Passed to SetFixed as both anchor and pivot: with BOTTOM an object is centred sideways and its y
// is the height of its lower edge above the parent's.
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 EQUIP_WINDOW_SIZE{360.0f, 340.0f};
constexpr float WINDOW_BOTTOM = 222.0f;
// Two columns share the width of 716. Rows 320 wide around LIST_X cover -340 to -20, and details
// 340 wide around DETAIL_X cover 10 to 350, inside the edges at -358 and 358. Widening one column
// means moving the other.
constexpr Vec2 LIST_WINDOW_SIZE{716.0f, 600.0f};
// The centre of row 0, measured from the window's centre. Row i lies ROW_STEP * i lower, so row 2
// is at 196 - 140 = 56. With buttons 62 high the gap is 8. Row 6 ends at -255; a row 7 would end
// at -325, past the bottom edge at -300.
constexpr float ROW_TOP = 196.0f;
constexpr float ROW_STEP = 70.0f;
constexpr float LIST_X = -180.0f;
constexpr float DETAIL_X = 180.0f;
constexpr float DETAIL_FONT = 20.0f;
constexpr float DETAIL_LINE_WIDTH = 330.0f;
// 20 + 8 = 28, the same padding DetailLine adds to its font size, so a block of text lines can be
// sized as a multiple of this.
constexpr float DETAIL_LINE_HEIGHT = DETAIL_FONT + 8.0f;
constexpr engine::Color NOTICE_COLOR{1.0f, 0.55f, 0.2f, 1.0f};
constexpr engine::Color MARKER_COLOR{1.0f, 0.86f, 0.45f, 1.0f};

// Weapon classes in WeaponTypeId order: the short marks drawn when the icon
// art is missing.
constexpr std::array<const char*, 7> WEAPON_MARKS_ENG = {"ＳＷ", "ＫＮ", "ＨＭ", "ＳＰ",
                                                         "ＢＷ", "ＷＤ", "ＤＣ"};
// Must keep the order and length of the English table: one index picks from both, and from the
// icon sprites and ratio fields too.
constexpr std::array<const char*, 7> WEAPON_MARKS_JPN = {"剣", "短", "槌", "槍", "弓", "杖", "賽"};

// Plain pointers handed from CreateListWindow to the list builders, which hang their components on
// the root and the panel.
struct ListWindow {
    SceneObject* mRoot = nullptr;   // carries the window component
    SceneObject* mPanel = nullptr;  // the framed panel holding the contents
    SceneObject* mBackScreen = nullptr;
};

// A list window: a shade behind it for the overflow state, then the panel.
ListWindow CreateListWindow(const char* name, SceneObject* layer) {
    ListWindow w;
    // The root fills the layer and holds both the shade and the panel, so switching the root off
    // hides the two together.
    w.mRoot = UiStyle::CreateStretch(name, layer);
    // Made before the panel so that the panel lies over it. It starts hidden, and the select panel
    // receives its image to control it.
    w.mBackScreen = UiStyle::CreateStretch("ImgBackScreen", w.mRoot);
    w.mBackScreen->AddComponent<engine::UiImage>()->mColor = UiStyle::SHADE_COLOR;
    w.mBackScreen->SetActive(false);
    engine::UiImage* frame =
        UiStyle::CreatePanel("Panel", w.mRoot, {0.0f, WINDOW_BOTTOM}, LIST_WINDOW_SIZE);
    w.mPanel = frame->GetSceneObject();
    // With anchor and pivot at the bottom, WINDOW_BOTTOM becomes the height of the window's lower
    // edge. Contents still count from the panel's centre, so y runs from -300 to 300.
    w.mPanel->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, BOTTOM, LIST_WINDOW_SIZE);
    // The effect sits on the panel and not on the root, which keeps the full-screen shade out of
    // the scaling.
    w.mPanel->AddComponent<OnEnableEffector>()->EFFECT_TYPE = OnEnableEffector::TYPE::SCALE_Y;
    return w;
}

UiText* DetailLine(const char* name, SceneObject* parent, float y, float fontSize = DETAIL_FONT) {
    return UiStyle::CreateLabel(name, parent, {0.0f, y}, {DETAIL_LINE_WIDTH, fontSize + 8.0f},
                                fontSize, TextAlign::MIDDLE_LEFT);
}

// What an item does: two detail lines from `top` down, for the longest text.
UiText* InfoLines(ItemDetailPanel* detail, SceneObject* parent, float top) {
    // Tells the panel how many full-width characters fit on a line: 330 / 20 = 16.5, cut down to
    // 16. Deriving it here keeps the limit in step with the box when the width or font changes.
    detail->INFO_LINE_LENGTH = static_cast<size_t>(DETAIL_LINE_WIDTH / DETAIL_FONT);
    // Labels are placed by their centre, so a box two lines high lies one line height below `top`.
    // For a `top` of 30 the centre is 2 and the box runs from 30 down to -26.
    return UiStyle::CreateLabel("TxtInfo", parent, {0.0f, top - DETAIL_LINE_HEIGHT},
                                {DETAIL_LINE_WIDTH, 2.0f * DETAIL_LINE_HEIGHT}, DETAIL_FONT,
                                TextAlign::UPPER_LEFT);
}

// A strip just outside the window: centred at 330 and 52 high, it runs from 304 to 356, above the
// panel's top edge at 300. It starts hidden and its label has no text yet.
SceneObject* OverflowNotice(SceneObject* panel) {
    engine::UiImage* notice =
        UiStyle::CreatePanel("OverflowPanel", panel, {0.0f, 330.0f}, {700.0f, 52.0f});
    UiText* text = UiStyle::CreateLabel("Text", notice->GetSceneObject(), {0.0f, 0.0f},
                                        {680.0f, 40.0f}, 22.0f);
    text->mColor = NOTICE_COLOR;
    notice->GetSceneObject()->SetActive(false);
    return notice->GetSceneObject();
}

// A small mark that starts hidden at y = 0. Just its column `x` is settled here; the height has to
// be set to that of the marked row before it is shown.
UiText* Marker(const char* name, SceneObject* panel, float x, const char* mark, float fontSize) {
    UiText* text = UiStyle::CreateLabel(name, panel, {x, 0.0f}, {80.0f, 30.0f}, fontSize);
    text->mColor = MARKER_COLOR;
    text->mShadow = true;
    text->mText = mark;
    text->GetSceneObject()->SetActive(false);
    return text;
}

}  // namespace

void MazeListBuilder::BuildEquip(CmdWindow* window, SceneObject* layer) {
    // The command camera brings the hero close, in the lower middle of the
    // view: the small choice hangs above him, where the questions do.
    engine::UiImage* frame = UiStyle::CreatePanel(
        "CmdEquip", layer, {0.0f, MazeCmdBuilder::UNDER_STATUS_TOP}, EQUIP_WINDOW_SIZE);
    SceneObject* panel = frame->GetSceneObject();
    // Hung by its top edge, so a taller window grows downwards and the top stays at
    // UNDER_STATUS_TOP.
    panel->GetComponent<engine::UiRect>()->SetFixed(TOP, TOP, EQUIP_WINDOW_SIZE);
    panel->AddComponent<OnEnableEffector>()->EFFECT_TYPE = OnEnableEffector::TYPE::SCALE_Y;
    auto* equip = panel->AddComponent<CmdEquip>();
    equip->CMD_WINDOW = window;
    // Copied once, so the window's CMD_MENU must be set before the build; a later change there
    // does not reach this field.
    equip->CMD_MENU = window->CMD_MENU;
    window->CMD_EQUIP = equip;
    equip->TEXT_TITLE = UiStyle::CreateLabel("TextTitle", panel, {0.0f, 134.0f}, {340.0f, 40.0f},
                                             UiStyle::TITLE_SIZE);
    equip->TEXT_TITLE->mColor = UiStyle::TITLE_COLOR;
    // The button's text starts empty, and its label is kept so that CmdEquip can fill it. The
    // handler holds a plain pointer, so the component must live as long as its buttons.
    equip->BTN_WEAPON_LABEL =
        UiStyle::CreateButton("BtnWeapon", panel, {0.0f, 64.0f}, {300.0f, 60.0f}, "", [equip] {
            equip->TapWeaponButton();
        }).mLabel;
    equip->BTN_ARMOR_LABEL =
        UiStyle::CreateButton("BtnArmor", panel, {0.0f, -4.0f}, {300.0f, 60.0f}, "", [equip] {
            equip->TapArmorButton();
        }).mLabel;
    equip->BTN_RING_LABEL =
        UiStyle::CreateButton("BtnRing", panel, {0.0f, -72.0f}, {300.0f, 60.0f}, "", [equip] {
            equip->TapRingButton();
        }).mLabel;
    // The lowest button ends at -140 - 26 = -166, just inside the window's edge at -170; another
    // button needs a larger EQUIP_WINDOW_SIZE.
    equip->BTN_CLOSE_LABEL =
        UiStyle::CreateButton("BtnClose", panel, {0.0f, -140.0f}, {300.0f, 52.0f}, "", [equip] {
            equip->TapCloseButton();
        }).mLabel;
    panel->SetActive(false);
}

void MazeListBuilder::BuildEquipList(CmdWindow* window, SceneObject* layer) {
    ListWindow w = CreateListWindow("CmdEquipList", layer);
    // The list component lives on the root and the select panel on the framed panel, so the list's
    // object also covers the shade.
    auto* list = w.mRoot->AddComponent<CmdEquipList>();
    list->CMD_WINDOW = window;
    // Null unless BuildEquip has already run for this window.
    list->CMD_EQUIP = window->CMD_EQUIP;
    window->CMD_EQUIP_LIST = list;

    auto* select = w.mPanel->AddComponent<EquipSelectPanel>();
    list->EQUIP_SELECT_PANEL = select;
    select->IMG_BACK_SCREEN = w.mBackScreen->GetComponent<engine::UiImage>();
    select->TXT_LABEL = UiStyle::CreateLabel("TxtLabel", w.mPanel, {LIST_X, 262.0f},
                                             {320.0f, 40.0f}, UiStyle::TITLE_SIZE);
    select->TXT_LABEL->mColor = UiStyle::TITLE_COLOR;
    for (int i = 0; i < EquipSelectPanel::LIST_NUM; ++i) {
        // `i` is captured by value, so each button keeps its own row number after the loop has
        // ended.
        select->BTN_LIST[i] = UiStyle::CreateButton(
                                  "BtnList" + std::to_string(i), w.mPanel,
                                  {LIST_X, ROW_TOP - ROW_STEP * static_cast<float>(i)},
                                  {320.0f, 62.0f}, "", [list, i] { list->TapListBtn(i); }, 22.0f)
                                  .mButton;
    }
    // Markers are made after the rows so that they lie over them. This one sits near the rows'
    // left edge at -340, the next near their right edge at -20, so a row can carry both.
    select->TXT_CURSOR_EQUIP = Marker("TxtCursorEquip", w.mPanel, -322.0f, "Ｅ", 22.0f);
    select->TXT_CURSOR_NEW = Marker("TxtCursorNew", w.mPanel, -48.0f, "ＮＥＷ", 16.0f);
    select->EQUIP_OVERFLOW_PANEL = OverflowNotice(w.mPanel);

    SceneObject* detailObject =
        UiStyle::CreateRect("EquipDetailPanel", w.mPanel, {DETAIL_X, 60.0f}, {340.0f, 420.0f});
    auto* detail = detailObject->AddComponent<EquipDetailPanel>();
    list->EQUIP_DETAIL_PANEL = detail;
    detail->TXT_NAME = DetailLine("TxtName", detailObject, 180.0f, 22.0f);
    detail->TXT_NAME->mColor = UiStyle::TITLE_COLOR;
    detail->TXT_LEVEL = DetailLine("TxtLevel", detailObject, 148.0f);
    // The two lines of a pair are 28 apart, one line height, and pairs are 34 apart, which leaves
    // a gap of 6 between them.
    detail->TXT_LINE1_A = DetailLine("TxtLine1A", detailObject, 112.0f);
    detail->TXT_LINE1_B = DetailLine("TxtLine1B", detailObject, 84.0f);
    detail->TXT_LINE2_A = DetailLine("TxtLine2A", detailObject, 50.0f);
    detail->TXT_LINE2_B = DetailLine("TxtLine2B", detailObject, 22.0f);
    detail->TXT_LINE3_A = DetailLine("TxtLine3A", detailObject, -12.0f);
    detail->TXT_LINE3_B = DetailLine("TxtLine3B", detailObject, -40.0f);
    engine::Resources& resources = engine::Engine::Get().GetResources();
    // Loaded before the ratio row below, which takes its icons from this list.
    for (size_t c = 0; c < InterfacePictures::WEAPON_ICON_COUNT; ++c) {
        detail->SPRITE_WEAPON_ICON_LIST[c] = resources.LoadSprite(InterfacePictures::WeaponIcon(c));
    }
    // It covers x from 112 to 160 at the right end of the name and level lines, whose boxes reach
    // 165, so a long name can run into it.
    detail->IMG_WEAPON_TYPE_ICON = UiStyle::CreateImage(
        "ImgWeaponTypeIcon", detailObject, {136.0f, 164.0f}, {48.0f, 48.0f}, UiStyle::TEXT_COLOR);

    // It covers y from 0 to -80, the same room as TXT_LINE3_A and TXT_LINE3_B at -12 and -40, so
    // the ratios and those lines must not be shown together.
    SceneObject* ratioObject =
        UiStyle::CreateRect("WeaponRatioPanel", detailObject, {0.0f, -40.0f}, {330.0f, 80.0f});
    auto* ratio = ratioObject->AddComponent<WeaponRatioPanel>();
    detail->WEAPON_RATIO_PANEL = ratio;
    for (int c = 0; c < WeaponRatioPanel::WEAPON_TYPE_NUM; ++c) {
        // Seven columns centred on 0: c = 0 gives -141, c = 3 gives 0 and c = 6 gives 141. The 46
        // wide ratio labels just fit the step of 47.
        const float x = -141.0f + 47.0f * static_cast<float>(c);
        engine::UiImage* icon =
            UiStyle::CreateImage("ImgIcon" + std::to_string(c), ratioObject, {x, 16.0f},
                                 {40.0f, 40.0f}, {0.25f, 0.28f, 0.5f, 1.0f});
        icon->mSprite = detail->SPRITE_WEAPON_ICON_LIST[static_cast<size_t>(c)];
        // Missing art comes back as an empty sprite, not as null. The pointer is then cleared and
        // a text mark put on the coloured square, with the language chosen once, here.
        if (icon->mSprite->Empty()) {
            icon->mSprite = nullptr;
            UiText* mark = UiStyle::CreateLabel("Mark", icon->GetSceneObject(), {0.0f, 0.0f},
                                                {40.0f, 40.0f}, 18.0f);
            mark->mText = UiLang::Pick(WEAPON_MARKS_ENG[static_cast<size_t>(c)],
                                       WEAPON_MARKS_JPN[static_cast<size_t>(c)]);
        }
        ratio->IMG_ICON_LIST[c] = icon;
        ratio->TXT_RATIO_LIST[c] = UiStyle::CreateLabel("TxtRatio" + std::to_string(c), ratioObject,
                                                        {x, -22.0f}, {46.0f, 28.0f}, 20.0f);
    }

    SceneObject* actionObject =
        UiStyle::CreateRect("EquipActionPanel", w.mPanel, {DETAIL_X, -200.0f}, {340.0f, 80.0f});
    auto* action = actionObject->AddComponent<EquipActionPanel>();
    list->EQUIP_ACTION_PANEL = action;
    UiStyle::Button equipButton =
        UiStyle::CreateButton("BtnEquip", actionObject, {-84.0f, 0.0f}, {160.0f, 68.0f}, "",
                              [list] { list->TapEquipBtn(); });
    UiStyle::Button sellButton =
        UiStyle::CreateButton("BtnSell", actionObject, {84.0f, 0.0f}, {160.0f, 68.0f}, "",
                              [list] { list->TapSellBtn(); });
    // The list keeps both buttons, while the action panel gets the equip button's label and the
    // sell button. Both hold the same sell button, so its state is shared.
    list->BTN_EQUIP = equipButton.mButton;
    list->BTN_SELL = sellButton.mButton;
    action->TXT_EQUIP = equipButton.mLabel;
    action->BTN_SELL = sellButton.mButton;

    // Above the window and its overflow notice: the rows and the equip button
    // stay in view and in reach while the sale is asked.
    engine::UiImage* sellFrame =
        UiStyle::CreatePanel("EquipSellConfirmPanel", w.mPanel, {0.0f, 435.0f}, {700.0f, 150.0f});
    // At 435 and 150 high the panel runs from 360 to 510, which clears the overflow notice ending
    // at 356.
    auto* sell = sellFrame->GetSceneObject()->AddComponent<EquipSellConfirmPanel>();
    list->EQUIP_SELL_CONFIRM_PANEL = sell;
    sell->TXT_MESSAGE = UiStyle::CreateLabel("TxtMessage", sellFrame->GetSceneObject(),
                                             {0.0f, 36.0f}, {680.0f, 40.0f}, 22.0f);
    UiStyle::Button ok =
        UiStyle::CreateButton("BtnOk", sellFrame->GetSceneObject(), {-130.0f, -32.0f},
                              {220.0f, 60.0f}, "", [list] { list->TapSellConfirmOkBtn(); });
    // FixedString names the text by its id, so nothing here writes these two labels; the message
    // above them is left to the confirm panel.
    ok.mLabel->GetSceneObject()->AddComponent<FixedString>()->STR_ID = StringId::ID::SELL;
    UiStyle::Button cancel =
        UiStyle::CreateButton("BtnCancel", sellFrame->GetSceneObject(), {130.0f, -32.0f},
                              {220.0f, 60.0f}, "", [list] { list->TapSellConfirmCancelBtn(); });
    cancel.mLabel->GetSceneObject()->AddComponent<FixedString>()->STR_ID = StringId::ID::NO;
    cancel.mButton->mFirstFocus = true;  // a sale cannot be taken back
    sell->BTN_OK = ok.mButton;
    sell->BTN_CANCEL = cancel.mButton;

    // A developer button; the list always hides it.
    list->BTN_DEBUG = UiStyle::CreateButton("BtnDebug", w.mPanel, {300.0f, 262.0f}, {80.0f, 40.0f},
                                            "DBG", nullptr, 16.0f)
                          .mButton;
    w.mRoot->SetActive(false);
}

void MazeListBuilder::BuildItemList(CmdWindow* window, SceneObject* layer) {
    ListWindow w = CreateListWindow("CmdItemList", layer);
    auto* list = w.mRoot->AddComponent<CmdItemList>();
    list->CMD_WINDOW = window;
    window->CMD_ITEM_LIST = list;

    auto* select = w.mPanel->AddComponent<ItemSelectPanel>();
    list->ITEM_SELECT_PANEL = select;
    select->IMG_BACK_SCREEN = w.mBackScreen->GetComponent<engine::UiImage>();
    select->TXT_LABEL = UiStyle::CreateLabel("TxtLabel", w.mPanel, {LIST_X, 262.0f},
                                             {320.0f, 40.0f}, UiStyle::TITLE_SIZE);
    select->TXT_LABEL->mColor = UiStyle::TITLE_COLOR;
    for (int i = 0; i < ItemSelectPanel::LIST_NUM; ++i) {
        // Same row geometry as the equipment list, so the two windows line up; change ROW_TOP or
        // ROW_STEP and both move.
        select->BTN_LIST[i] = UiStyle::CreateButton(
                                  "BtnList" + std::to_string(i), w.mPanel,
                                  {LIST_X, ROW_TOP - ROW_STEP * static_cast<float>(i)},
                                  {320.0f, 62.0f}, "", [list, i] { list->TapListBtn(i); }, 22.0f)
                                  .mButton;
    }
    // Kept as a scene object, not as text like the NEW marker, so the select panel can move or
    // hide it but has no direct hold on its glyph.
    UiText* arrow = Marker("CursorArrow", w.mPanel, -326.0f, "▶", 22.0f);
    select->CURSOR_ARROW = arrow->GetSceneObject();
    select->TXT_CURSOR_NEW = Marker("TxtCursorNew", w.mPanel, -48.0f, "ＮＥＷ", 16.0f);
    select->ITEM_OVERFLOW_PANEL = OverflowNotice(w.mPanel);

    SceneObject* detailObject =
        UiStyle::CreateRect("ItemDetailPanel", w.mPanel, {DETAIL_X, 120.0f}, {340.0f, 200.0f});
    auto* detail = detailObject->AddComponent<ItemDetailPanel>();
    list->ITEM_DETAIL_PANEL = detail;
    detail->TXT_NAME = DetailLine("TxtName", detailObject, 60.0f, 24.0f);
    detail->TXT_NAME->mColor = UiStyle::TITLE_COLOR;
    // A `top` of 16 + 14 = 30 centres the first of the two lines on y = 16, where a single
    // DetailLine at 16 would stand.
    detail->TXT_INFO = InfoLines(detail, detailObject, 16.0f + DETAIL_LINE_HEIGHT / 2.0f);

    SceneObject* action =
        UiStyle::CreateRect("ItemActionPanel", w.mPanel, {DETAIL_X, -60.0f}, {340.0f, 80.0f});
    list->ITEM_ACTION_PANEL = action;
    list->BTN_USE =
        UiStyle::CreateButton("BtnUse", action, {-84.0f, 0.0f}, {160.0f, 68.0f}, "", [list] {
            list->TapUseBtn();
        }).mButton;
    list->BTN_DISCARD =
        UiStyle::CreateButton("BtnDiscard", action, {84.0f, 0.0f}, {160.0f, 68.0f}, "", [list] {
            list->TapDiscardBtn();
        }).mButton;

    // Unlike the sale question this one lies inside the window, from -125 down to -275 and across
    // both columns. The action buttons end at -100 and row 4 at -115, so they stay clear; a row 5,
    // from -123 to -185, would be covered.
    engine::UiImage* confirm = UiStyle::CreatePanel("ItemDiscardConfirmPanel", w.mPanel,
                                                    {0.0f, -200.0f}, {700.0f, 150.0f});
    list->ITEM_DISCARD_CONFIRM_PANEL = confirm->GetSceneObject();
    list->TXT_CONFIRM_MESSAGE = UiStyle::CreateLabel("TxtConfirmMessage", confirm->GetSceneObject(),
                                                     {0.0f, 36.0f}, {680.0f, 40.0f}, 22.0f);
    UiStyle::Button ok =
        UiStyle::CreateButton("BtnOk", confirm->GetSceneObject(), {-130.0f, -32.0f},
                              {220.0f, 60.0f}, "", [list] { list->TapDiscardConfirmOkBtn(); });
    ok.mLabel->GetSceneObject()->AddComponent<FixedString>()->STR_ID = StringId::ID::YES;
    UiStyle::Button cancel =
        UiStyle::CreateButton("BtnCancel", confirm->GetSceneObject(), {130.0f, -32.0f},
                              {220.0f, 60.0f}, "", [list] { list->TapDiscardConfirmCancelBtn(); });
    cancel.mLabel->GetSceneObject()->AddComponent<FixedString>()->STR_ID = StringId::ID::NO;
    cancel.mButton->mFirstFocus = true;  // nor can a discard
    // Hidden last, once the fields are filled; the shade and the panels go with the root.
    w.mRoot->SetActive(false);
}

void MazeListBuilder::Build(CmdWindow* window, SceneObject* layer) {
    BuildEquip(window, layer);
    BuildEquipList(window, layer);
    BuildItemList(window, layer);
}
