/*
 * Assembles the dungeon's command windows as scene objects under one stretched layer and wires
 * them together. Build creates the CmdWindow component first; the steps it calls here then make a
 * panel, attach its window component, store that component in the CmdWindow and give the buttons
 * callbacks into it. The panels made here start inactive. Links between windows are set at the
 * end, because a window may refer to one that is built after it. The order inside Build matters:
 * its later lines read pointers that earlier steps stored.
 */
#include "game/maze/ui/MazeCmdBuilder.h"

#include <string>

#include "engine/UiRect.h"
#include "game/ids/StringId.h"
#include "game/maze/ui/CmdEquip.h"
#include "game/maze/ui/CmdInfo.h"
#include "game/maze/ui/CmdMenu.h"
#include "game/maze/ui/CmdMessage.h"
#include "game/maze/ui/CmdOptInput.h"
#include "game/maze/ui/CmdOptVolume.h"
#include "game/maze/ui/CmdOption.h"
#include "game/maze/ui/CmdSimpleConfirm.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/FixedString.h"
#include "game/maze/ui/MazeListBuilder.h"
#include "game/maze/ui/MazeMapBuilder.h"
#include "game/ui/OnEnableEffector.h"
#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiStyle.h"

using engine::SceneObject;
using engine::TextAlign;
using engine::UiText;
using engine::Vec2;

namespace {

constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM_LEFT{0.0f, 0.0f};
constexpr Vec2 BOTTOM_RIGHT{1.0f, 0.0f};
constexpr float MENU_BAR_Y = 112.0f;
// Left edge of the first key, not its centre. The bar's label box spans -350 to -270, so the keys
// start 4 units after it.
constexpr float MENU_BUTTONS_LEFT = -266.0f;
constexpr float MENU_BUTTON_WIDTH = 96.0f;
// Five keys of 96 and this one of 118, with gaps of 4, run from -266 to 352 on a bar whose right
// edge is at 358. That leaves 6 units for widening a key.
constexpr float MENU_CLOSE_WIDTH = 118.0f;
constexpr float MENU_BUTTON_GAP = 4.0f;
// Above the touch controls of the both-hands layout.
constexpr float SUB_WINDOW_BOTTOM = 466.0f;
// Questions and messages stand under the status panel, clear of the hero.
constexpr float QUESTION_TOP = MazeCmdBuilder::UNDER_STATUS_TOP;

// A window panel anchored to the screen's bottom or top edge, popping in.
SceneObject* WindowPanel(const char* name, SceneObject* layer, Vec2 anchor, float y, Vec2 size) {
    // SetFixed takes the same point as anchor and pivot, so y becomes the distance from that
    // screen edge to the window's matching edge. With BOTTOM_LEFT and 466 the window's foot stands
    // 466 above the screen's bottom; with TOP and -236 its head hangs 236 below the top.
    engine::UiImage* frame = UiStyle::CreatePanel(name, layer, {0.0f, y}, size);
    frame->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(anchor, anchor, size);
    auto* popIn = frame->GetSceneObject()->AddComponent<OnEnableEffector>();
    popIn->EFFECT_TYPE = OnEnableEffector::TYPE::SCALE_Y;
    return frame->GetSceneObject();
}

// Anchor and pivot are both at the top, so the title keeps its 8-unit gap below the panel's upper
// edge whatever the panel's height.
UiText* Title(SceneObject* panel, float width) {
    UiText* title = UiStyle::CreateLabel("TextTitle", panel, {0.0f, -8.0f}, {width, 40.0f},
                                         UiStyle::TITLE_SIZE);
    title->GetSceneObject()->GetComponent<engine::UiRect>()->SetFixed(TOP, TOP, {width, 40.0f});
    title->mColor = UiStyle::TITLE_COLOR;
    return title;
}

// Ties the label to a string id through a component on its own object, so the builder holds no
// wording for it.
void AddFixedString(UiText* text, StringId::ID id) {
    text->GetSceneObject()->AddComponent<FixedString>()->STR_ID = id;
}

// The setting windows stand to the right of the options column.
SceneObject* SettingPanel(const char* name, SceneObject* layer, Vec2 size) {
    SceneObject* panel = WindowPanel(name, layer, BOTTOM_RIGHT, SUB_WINDOW_BOTTOM, size);
    // WindowPanel leaves x at 0, so the 6-unit margin from the right edge is set afterwards; y is
    // repeated because the whole position is replaced. A 480 panel, the 220 options column and
    // both margins take 712 units of width together.
    panel->SetLocalPosition({-6.0f, SUB_WINDOW_BOTTOM, 0.0f});
    return panel;
}

}  // namespace

// Uses CreatePanel directly rather than WindowPanel, so the bar gets no pop-in effect. It covers
// 112 to 212 above the screen's bottom. The menu is stored in window, where Build reads it back to
// extend the key list.
void MazeCmdBuilder::BuildMenu(CmdWindow* window, SceneObject* layer, ControllPanel* controls) {
    SceneObject* bar = UiStyle::CreatePanel("CmdMenu", layer, {0.0f, MENU_BAR_Y}, {716.0f, 100.0f})
                           ->GetSceneObject();
    bar->GetComponent<engine::UiRect>()->SetFixed(BOTTOM, BOTTOM, {716.0f, 100.0f});
    auto* menu = bar->AddComponent<CmdMenu>();
    menu->CMD_WINDOW = window;
    menu->CONTROL_PANEL = controls;
    window->CMD_MENU = menu;
    menu->TEXT_LABEL =
        UiStyle::CreateLabel("TextLabel", bar, {-310.0f, 0.0f}, {80.0f, 40.0f}, 18.0f);
    menu->TEXT_LABEL->mColor = UiStyle::TITLE_COLOR;
    // One row for each key. mLabel is the address of the menu's own pointer, so the loop can fill
    // that member, and mTap is the method the key calls.
    struct Entry {
        const char* mName;
        UiText** mLabel;
        void (CmdMenu::*mTap)();
        float mWidth;  // the full-width CLOSE needs a wider key
    };
    const Entry entries[] = {
        {"BtnEquip", &menu->BTN_EQUIP_LABEL, &CmdMenu::TapEquipButton, MENU_BUTTON_WIDTH},
        {"BtnItem", &menu->BTN_ITEM_LABEL, &CmdMenu::TapItemButton, MENU_BUTTON_WIDTH},
        {"BtnOption", &menu->BTN_OPTION_LABEL, &CmdMenu::TapOptionButton, MENU_BUTTON_WIDTH},
        {"BtnInfo", &menu->BTN_INFO_LABEL, &CmdMenu::TapInfoButton, MENU_BUTTON_WIDTH},
        {"BtnMap", &menu->BTN_MAP_LABEL, &CmdMenu::TapMapButton, MENU_BUTTON_WIDTH},
        {"BtnClose", &menu->BTN_CLOSE_LABEL, &CmdMenu::TapCloseButton, MENU_CLOSE_WIDTH},
    };
    // Tracks left edges, while CreateButton takes a centre, hence the half width added below. The
    // centres come out at -218, -118, -18, 82 and 182; CLOSE then starts at 234 and is centred at
    // 293.
    float left = MENU_BUTTONS_LEFT;
    for (const Entry& e : entries) {
        // The method pointer is copied because the callback outlives this function: entries is a
        // local array, and a captured reference to e would dangle after the return.
        auto tap = e.mTap;
        const UiStyle::Button button = UiStyle::CreateButton(
            e.mName, bar, {left + e.mWidth * 0.5f, 0.0f}, {e.mWidth, 80.0f}, "",
            [menu, tap] { (menu->*tap)(); }, 22.0f);
        *e.mLabel = button.mLabel;
        // The list follows the order of entries. Build appends the information window's close
        // button behind these six, so a new entry shifts that button's index.
        menu->BTN_LIST.push_back(button.mButton);
        left += e.mWidth + MENU_BUTTON_GAP;
    }
    // This label picks one of two literals by language, unlike CLOSE below, which goes through a
    // string id.
    menu->BTN_INFO_LABEL->mText = UiLang::Pick("INFO", "まもの");
    AddFixedString(menu->BTN_CLOSE_LABEL, StringId::ID::CLOSE);
    bar->SetActive(false);
}

void MazeCmdBuilder::BuildOption(CmdWindow* window, SceneObject* layer) {
    // A column on the left, so its buttons stay reachable beside a setting window.
    SceneObject* panel =
        WindowPanel("CmdOption", layer, BOTTOM_LEFT, SUB_WINDOW_BOTTOM, {220.0f, 400.0f});
    // Replaces the x of 0 from WindowPanel with a 6-unit margin on the left, mirroring
    // SettingPanel on the right.
    panel->SetLocalPosition({6.0f, SUB_WINDOW_BOTTOM, 0.0f});
    auto* option = panel->AddComponent<CmdOption>();
    option->CMD_WINDOW = window;
    window->CMD_OPTION = option;
    option->TEXT_TITLE = Title(panel, 200.0f);
    // Hands back just the label, which is what the option window stores. tap is taken by value and
    // moved on, so the callback is passed along without another copy.
    const auto button = [panel](const char* name, float y, std::function<void()> tap) {
        return UiStyle::CreateButton(name, panel, {0.0f, y}, {196.0f, 64.0f}, "", std::move(tap),
                                     24.0f)
            .mLabel;
    };
    // CmdOption and CmdOptInput both have a TapTapButton. Here it answers the input key; in
    // BuildOptInput it answers the tap choice. The first three keys are 76 apart, leaving 12
    // between them, and CLOSE follows after a gap of 30.
    option->BTN_INPUT_LABEL = button("BtnInput", 100.0f, [option] { option->TapTapButton(); });
    option->BTN_VOLUME_LABEL = button("BtnVolume", 24.0f, [option] { option->TapVolumeButton(); });
    option->BTN_GIVEUP_LABEL = button("BtnGiveup", -52.0f, [option] { option->TapGiveupButton(); });
    option->BTN_CLOSE_LABEL = button("BtnClose", -146.0f, [option] { option->TapCloseButton(); });
    panel->SetActive(false);
}

// Three rows, each with a left-aligned caption and its buttons 38 units below. The callbacks hold
// a raw pointer to the CmdOptInput on this panel, so they must not be kept past the panel's life.
void MazeCmdBuilder::BuildOptInput(CmdWindow* window, SceneObject* layer, ControllPanel* controls) {
    // Above the touch controls, which stay visible so a layout can be tried at once.
    SceneObject* panel = SettingPanel("CmdOptInput", layer, {480.0f, 420.0f});
    auto* input = panel->AddComponent<CmdOptInput>();
    input->CMD_WINDOW = window;
    input->CONTROLL_PANEL = controls;
    window->CMD_OPT_INPUT = input;
    input->TEXT_TITLE = Title(panel, 460.0f);
    const auto rowLabel = [panel](const char* name, float y) {
        return UiStyle::CreateLabel(name, panel, {0.0f, y}, {440.0f, 28.0f}, 20.0f,
                                    TextAlign::MIDDLE_LEFT);
    };
    input->TEXT_LBL_TYPE = rowLabel("TextLblType", 142.0f);
    input->TEXT_LBL_POSITION = rowLabel("TextLblPosition", 50.0f);
    input->TEXT_LBL_ADJUST = rowLabel("TextLblAdjust", -42.0f);
    // The first two rows place their keys at -152, 0 and 152. The middle key is 152 wide and the
    // outer ones 144, so both gaps are 4: from -80 to -76 and from 76 to 80.
    const auto option = [panel](const char* name, float x, float y, float width,
                                std::function<void()> tap) {
        return UiStyle::CreateButton(name, panel, {x, y}, {width, 54.0f}, "", std::move(tap), 20.0f)
            .mLabel;
    };
    input->TEXT_BTN_LABEL_SWIPE =
        option("BtnSwipe", -152.0f, 104.0f, 144.0f, [input] { input->TapSwipeButton(); });
    input->TEXT_BTN_LABEL_SWIPE_R =
        option("BtnSwipeR", 0.0f, 104.0f, 152.0f, [input] { input->TapSwipeReverseButton(); });
    input->TEXT_BTN_LABEL_TAP =
        option("BtnTap", 152.0f, 104.0f, 144.0f, [input] { input->TapTapButton(); });
    input->TEXT_BTN_LABEL_LEFT =
        option("BtnLeft", -152.0f, 12.0f, 144.0f, [input] { input->TapLeftButton(); });
    input->TEXT_BTN_LABEL_CENTER =
        option("BtnCenter", 0.0f, 12.0f, 152.0f, [input] { input->TapCenterButton(); });
    input->TEXT_BTN_LABEL_RIGHT =
        option("BtnRight", 152.0f, 12.0f, 144.0f, [input] { input->TapRightButton(); });
    // i is captured by value, so a button keeps its own number after the loop moves on. Keys 80
    // wide stand 88 apart: index 0 at -176, index 2 at 0, index 4 at 176. The row is therefore
    // centred for five keys, and another ADJUST_NUM needs another start value.
    for (int i = 0; i < CmdOptInput::ADJUST_NUM; ++i) {
        // The temporary name string lives until the end of this statement, long enough for the
        // call that receives its c_str().
        input->TEXT_ADJUST_LIST[i] = option(("BtnAdjust" + std::to_string(i)).c_str(),
                                            -176.0f + 88.0f * static_cast<float>(i), -80.0f, 80.0f,
                                            [input, i] { input->TapAdjustButton(i); });
        input->TEXT_ADJUST_LIST[i]->mText = StringConverter::Num2FullwidthStr(i, true, 0, "");
    }
    UiText* close = UiStyle::CreateButton(
                        "BtnClose", panel, {0.0f, -160.0f}, {240.0f, 54.0f}, "",
                        [input] { input->TapCloseButton(); }, 22.0f)
                        .mLabel;
    AddFixedString(close, StringId::ID::CLOSE);
    panel->SetActive(false);
}

void MazeCmdBuilder::BuildOptVolume(CmdWindow* window, SceneObject* layer) {
    SceneObject* panel = SettingPanel("CmdOptVolume", layer, {480.0f, 340.0f});
    auto* volume = panel->AddComponent<CmdOptVolume>();
    volume->CMD_WINDOW = window;
    window->CMD_OPT_VOLUME = volume;
    volume->TEXT_TITLE = Title(panel, 460.0f);
    volume->TEXT_LBL_SE = UiStyle::CreateLabel("TextLblSe", panel, {0.0f, 100.0f}, {440.0f, 28.0f},
                                               20.0f, TextAlign::MIDDLE_LEFT);
    volume->TEXT_LBL_BGM = UiStyle::CreateLabel("TextLblBgm", panel, {0.0f, 4.0f}, {440.0f, 28.0f},
                                                20.0f, TextAlign::MIDDLE_LEFT);
    for (int n = 0; n < CmdOptVolume::VOLUME_NUM; ++n) {
        // n = 0 gives -207 and n = 9 gives 207, so the row is centred when VOLUME_NUM is ten. Keys
        // 42 wide at steps of 46 leave gaps of 4.
        const float x = -207.0f + 46.0f * static_cast<float>(n);
        const std::string name = std::to_string(n);
        // The number shown is the index that the callbacks pass on as the volume, so the first key
        // reads zero. Keep the two in step.
        const std::string label = StringConverter::Num2FullwidthStr(n, true, 0, "");
        // Both rows share one loop because their columns are the same. The SE keys sit at 58 and
        // the BGM keys at -38, each 42 below its caption.
        volume->TEXT_BTN_SE_LIST[n] = UiStyle::CreateButton(
                                          "BtnSe" + name, panel, {x, 58.0f}, {42.0f, 52.0f}, label,
                                          [volume, n] { volume->ChangeSeVolume(n, true); }, 20.0f)
                                          .mLabel;
        volume->TEXT_BTN_BGM_LIST[n] =
            UiStyle::CreateButton(
                "BtnBgm" + name, panel, {x, -38.0f}, {42.0f, 52.0f}, label,
                [volume, n] { volume->ChangeBgmVolume(n, true); }, 20.0f)
                .mLabel;
    }
    UiText* close = UiStyle::CreateButton(
                        "BtnClose", panel, {0.0f, -122.0f}, {240.0f, 54.0f}, "",
                        [volume] { volume->TapCloseButton(); }, 22.0f)
                        .mLabel;
    AddFixedString(close, StringId::ID::CLOSE);
    panel->SetActive(false);
}

// The button is made with no callback, because the CmdMessage that answers the tap is a component
// of the button's own object and does not exist yet. mOnClick is set once it does.
void MazeCmdBuilder::BuildMessage(CmdWindow* window, SceneObject* layer) {
    // The whole board is the close button.
    UiStyle::Button board = UiStyle::CreateButton("CmdMessage", layer, {0.0f, QUESTION_TOP},
                                                  {700.0f, 104.0f}, "", nullptr);
    board.mObject->GetComponent<engine::UiRect>()->SetFixed(TOP, TOP, {700.0f, 104.0f});
    // The board carries two lines of its own, so the label that comes with the button is switched
    // off.
    board.mLabel->GetSceneObject()->SetActive(false);
    auto* message = board.mObject->AddComponent<CmdMessage>();
    message->CMD_WINDOW = window;
    board.mButton->mOnClick = [message] { message->TapMessagePanel(); };
    // It comes up during play, where the arrows must keep turning the hero.
    board.mButton->mNavigable = false;
    window->CMD_MESSAGE = message;
    message->IMG_BOARD = board.mObject->GetComponent<engine::UiImage>();
    // The lines are 34 high and centred 22 above and below the middle, which leaves 10 between
    // them and 13 to the edges of the 104-unit board.
    message->TEXT_MSG1 =
        UiStyle::CreateLabel("TextMsg1", board.mObject, {0.0f, 22.0f}, {680.0f, 34.0f}, 22.0f);
    message->TEXT_MSG2 =
        UiStyle::CreateLabel("TextMsg2", board.mObject, {0.0f, -22.0f}, {680.0f, 34.0f}, 20.0f);
    board.mObject->AddComponent<OnEnableEffector>()->EFFECT_TYPE = OnEnableEffector::TYPE::SCALE_Y;
    board.mObject->SetActive(false);
}

void MazeCmdBuilder::BuildSimpleConfirm(CmdWindow* window, SceneObject* layer,
                                        ControllPanel* controls) {
    SceneObject* panel =
        WindowPanel("CmdSimpleConfirm", layer, TOP, QUESTION_TOP, {600.0f, 250.0f});
    auto* confirm = panel->AddComponent<CmdSimpleConfirm>();
    confirm->CMD_WINDOW = window;
    confirm->CONTROL_PANEL = controls;
    window->CMD_SIMPLE_CONFIRM = confirm;
    confirm->TEXT_LABEL = Title(panel, 580.0f);
    confirm->TEXT_MESSAGE =
        UiStyle::CreateLabel("TextMessage", panel, {0.0f, 16.0f}, {580.0f, 60.0f}, 24.0f);
    // Two keys 240 wide at -140 and 140 leave 40 between them and 40 on either side of the 600
    // panel. Button and label are both kept, so the window can reach the key itself as well as its
    // wording.
    const UiStyle::Button ok =
        UiStyle::CreateButton("BtnOk", panel, {-140.0f, -72.0f}, {240.0f, 72.0f}, "",
                              [confirm] { confirm->TapOkButton(); });
    confirm->TEXT_BTN_OK_LABEL = ok.mLabel;
    confirm->BTN_OK = ok.mButton;
    const UiStyle::Button cancel =
        UiStyle::CreateButton("BtnCancel", panel, {140.0f, -72.0f}, {240.0f, 72.0f}, "",
                              [confirm] { confirm->TapCancelButton(); });
    confirm->TEXT_BTN_CANCEL_LABEL = cancel.mLabel;
    confirm->BTN_CANCEL = cancel.mButton;
    panel->SetActive(false);
}

// Hangs from the top right corner, 10 in and 344 down, and pops in on both axes. WindowPanel fits
// neither, since it starts at x 0 and scales along y.
void MazeCmdBuilder::BuildInfo(CmdWindow* window, SceneObject* layer) {
    engine::UiImage* frame =
        UiStyle::CreatePanel("CmdInfo", layer, {-10.0f, -344.0f}, {306.0f, 236.0f});
    SceneObject* panel = frame->GetSceneObject();
    panel->GetComponent<engine::UiRect>()->SetFixed({1.0f, 1.0f}, {1.0f, 1.0f}, {306.0f, 236.0f});
    panel->AddComponent<OnEnableEffector>()->EFFECT_TYPE = OnEnableEffector::TYPE::SCALE_XY;
    auto* info = panel->AddComponent<CmdInfo>();
    info->CMD_WINDOW = window;
    window->CMD_INFO = info;
    const auto line = [panel](const char* name, float y) {
        return UiStyle::CreateLabel(name, panel, {8.0f, y}, {284.0f, 28.0f}, 20.0f,
                                    TextAlign::MIDDLE_LEFT);
    };
    info->TEXT_NAME = line("TextName", 90.0f);
    info->TEXT_NAME->mColor = UiStyle::TITLE_COLOR;
    info->TEXT_HP = line("TextHp", 58.0f);
    info->TEXT_PHYSICAL = line("TextPhysical", 28.0f);
    info->TEXT_MAGIC = line("TextMagic", -2.0f);
    info->TEXT_DROP_LABEL = line("TextDropLabel", -36.0f);
    info->TEXT_DROP_LABEL->mColor = {0.75f, 0.85f, 1.0f, 1.0f};
    info->TEXT_DROP_WEAPON = line("TextDropWeapon", -64.0f);
    info->TEXT_DROP_ARMOR = line("TextDropArmor", -92.0f);
    // The button is kept instead of its label, because Build adds it to the menu's key list.
    info->BTN_CLOSE = UiStyle::CreateButton(
                          "BtnClose", panel, {124.0f, 90.0f}, {44.0f, 40.0f}, "×",
                          [info] { info->TapCloseButton(); }, 24.0f)
                          .mButton;
    panel->SetActive(false);
}

// The information window and the menu must be built before the key list is extended, since that
// line reads both from window. The list and map builders fill the same CmdWindow.
CmdWindow* MazeCmdBuilder::Build(SceneObject* canvas, ControllPanel* controls) {
    SceneObject* layer = UiStyle::CreateStretch("CmdWindow", canvas);
    auto* window = layer->AddComponent<CmdWindow>();
    window->CONTROL_PANEL = controls;
    BuildInfo(window, layer);
    BuildMessage(window, layer);
    BuildMenu(window, layer, controls);
    // It opens at every blow; only in the menu does it take the keys' focus.
    window->CMD_MENU->BTN_LIST.push_back(window->CMD_INFO->BTN_CLOSE);
    // Runs after the extra button has joined the list, so this update covers it too.
    window->CMD_MENU->UpdateKeyNavigation(false);
    MazeListBuilder::Build(window, layer);
    MazeMapBuilder::Build(window, layer);
    BuildOption(window, layer);
    BuildOptInput(window, layer, controls);
    BuildOptVolume(window, layer);
    BuildSimpleConfirm(window, layer, controls);
    // References between windows built in either order.
    window->CMD_INFO->CMD_MENU = window->CMD_MENU;
    // Reads the equipment windows out of window, so it has to stay below the list builder's call.
    window->CMD_EQUIP->CMD_EQUIP_LIST = window->CMD_EQUIP_LIST;
    window->CMD_OPTION->CMD_MENU = window->CMD_MENU;
    window->CMD_OPT_INPUT->CMD_OPTION = window->CMD_OPTION;
    window->CMD_OPT_VOLUME->CMD_OPTION = window->CMD_OPTION;
    return window;
}
