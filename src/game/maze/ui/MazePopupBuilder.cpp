/*
 * Assembles the popup layer of the maze screen in code: a shade, the result popup and two small
 * menus, all under one stretched layer that carries PopupWindow. Each popup component is linked
 * both ways, to the window through its POPUP_WINDOW and from the window through the matching
 * pointer, because opening goes through the window and the buttons reach it through the popup.
 * Every popup is left inactive, and PopupWindow activates one when it is asked to open it. Button
 * handlers hold plain pointers to the popup components, so a component has to live as long as its
 * buttons.
 */
#include "game/maze/ui/MazePopupBuilder.h"

#include "engine/UiRect.h"
#include "game/ids/StringId.h"
#include "game/maze/ui/FixedString.h"
#include "game/maze/ui/PopupDeathMenu.h"
#include "game/maze/ui/PopupDebug.h"
#include "game/maze/ui/PopupMenu.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/ui/OnEnableEffector.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiStyle.h"

using engine::SceneObject;
using engine::TextAlign;
using engine::UiText;

namespace {

// Shared by the three popups so that they get the same panel style and the same SCALE_XY effect.
// It returns the scene object rather than the panel widget, since callers hang children and
// components on it.
SceneObject* PopupPanel(const char* name, SceneObject* layer, engine::Vec2 pos, engine::Vec2 size) {
    SceneObject* panel = UiStyle::CreatePanel(name, layer, pos, size)->GetSceneObject();
    panel->AddComponent<OnEnableEffector>()->EFFECT_TYPE = OnEnableEffector::TYPE::SCALE_XY;
    return panel;
}

}  // namespace

// The component sits on a stretched root instead of the panel, so that switching the root on or
// off takes the turning arrows along with the panel. MAZE_SCENE_MANAGER is not set here, and the
// arrows do nothing while it is null.
void MazePopupBuilder::BuildDeathMenu(PopupWindow* window, SceneObject* layer) {
    // No backdrop: the view stays visible and can be turned with the side arrows.
    SceneObject* root = UiStyle::CreateStretch("PopupDeathMenu", layer);
    auto* death = root->AddComponent<PopupDeathMenu>();
    death->POPUP_WINDOW = window;
    window->POPUP_DEATH_MENU = death;

    SceneObject* panel = PopupPanel("Panel", root, {0.0f, 120.0f}, {620.0f, 520.0f});
    death->TXT_MESSAGE =
        UiStyle::CreateLabel("TxtMessage", panel, {0.0f, 212.0f}, {600.0f, 56.0f}, 36.0f);
    death->TXT_MESSAGE->mColor = UiStyle::TITLE_COLOR;
    death->TXT_MESSAGE->mShadow = true;
    death->TXT_RESULT = UiStyle::CreateLabel("TxtResult", panel, {10.0f, 60.0f}, {560.0f, 220.0f},
                                             26.0f, TextAlign::MIDDLE_LEFT);
    death->TXT_RESULT->mLineSpacing = 1.25f;
    // The label starts empty because PopupDeathMenu::SubOpenProcess writes it at each opening, as
    // it does for BTN_AD.
    death->BTN_CASTLE = UiStyle::CreateButton(
                            "BtnCastle", panel, {0.0f, -110.0f}, {380.0f, 80.0f}, "",
                            [death] { death->TapBackCastleButton(); }, 28.0f)
                            .mButton;
    death->BTN_CASTLE->mFirstFocus = true;  // the way on, not the view's turning arrows
    death->BTN_AD = UiStyle::CreateButton(
                        "BtnAd", panel, {-150.0f, -206.0f}, {270.0f, 84.0f}, "",
                        [death] { death->TapAdButton(); }, 22.0f)
                        .mButton;
    death->BTN_TWEET =
        UiStyle::CreateButton("BtnTweet", panel, {150.0f, -206.0f}, {270.0f, 84.0f},
                              UiLang::Pick("ＳＨＡＲＥ", "シェアする"), nullptr, 24.0f)
            .mButton;
    // Both arrows hang from the bottom corners of the root, not from the panel. An anchorX of 0 is
    // the left edge and 1 the right, which is why their offsets mirror each other as 12 and -12.
    const auto arrow = [root](const char* name, float anchorX, float x, const char* mark,
                              std::function<void()> tap) {
        UiStyle::Button b = UiStyle::CreateButton(name, root, {x, 330.0f}, {110.0f, 130.0f}, mark,
                                                  std::move(tap), 44.0f);
        b.mObject->GetComponent<engine::UiRect>()->SetFixed({anchorX, 0.0f}, {anchorX, 0.0f},
                                                            {110.0f, 130.0f});
        return b;
    };
    arrow("BtnRotateLeft", 0.0f, 12.0f, "◀", [death] { death->TapRotateLeftScreen(); });
    arrow("BtnRotateRight", 1.0f, -12.0f, "▶", [death] { death->TapRotateRightScreen(); });
    root->SetActive(false);
}

// Here the popup component sits on the panel itself, as nothing of these popups lies outside it.
void MazePopupBuilder::BuildMenuAndDebug(PopupWindow* window, SceneObject* layer) {
    SceneObject* menuPanel = PopupPanel("PopupMenu", layer, {0.0f, 0.0f}, {420.0f, 260.0f});
    auto* menu = menuPanel->AddComponent<PopupMenu>();
    menu->POPUP_WINDOW = window;
    window->POPUP_MENU = menu;
    UiStyle::CreateLabel("TxtTitle", menuPanel, {0.0f, 90.0f}, {400.0f, 40.0f}, UiStyle::TITLE_SIZE)
        ->mText = UiLang::Pick("ＭＥＮＵ", "メニュー");
    UiStyle::CreateButton("BtnDebug", menuPanel, {0.0f, 14.0f}, {320.0f, 64.0f}, "DEBUG",
                          [menu] { menu->TapDebugButton(); });
    UiText* menuClose =
        UiStyle::CreateButton("BtnClose", menuPanel, {0.0f, -70.0f}, {320.0f, 64.0f}, "", [menu] {
            menu->TapCloseButton();
        }).mLabel;
    // FixedString supplies the caption from the string identifier, hence the empty text given to
    // CreateButton.
    menuClose->GetSceneObject()->AddComponent<FixedString>()->STR_ID = StringId::ID::CLOSE;
    menuPanel->SetActive(false);

    SceneObject* debugPanel = PopupPanel("PopupDebug", layer, {0.0f, 0.0f}, {420.0f, 260.0f});
    auto* debug = debugPanel->AddComponent<PopupDebug>();
    debug->POPUP_WINDOW = window;
    window->POPUP_DEBUG = debug;
    UiStyle::CreateLabel("TxtTitle", debugPanel, {0.0f, 90.0f}, {400.0f, 40.0f},
                         UiStyle::TITLE_SIZE)
        ->mText = "DEBUG";
    UiStyle::CreateButton("BtnBack", debugPanel, {0.0f, 14.0f}, {320.0f, 64.0f},
                          UiLang::Pick("ＢＡＣＫ", "もどる"), [debug] { debug->TapBackButton(); });
    UiText* debugClose =
        UiStyle::CreateButton("BtnClose", debugPanel, {0.0f, -70.0f}, {320.0f, 64.0f}, "", [debug] {
            debug->TapCloseButton();
        }).mLabel;
    debugClose->GetSceneObject()->AddComponent<FixedString>()->STR_ID = StringId::ID::CLOSE;
    debugPanel->SetActive(false);
}

// The shade is created before the popups, which makes it the earlier child of the layer. The
// window has to exist before the two build steps, since both store pointers into it.
PopupWindow* MazePopupBuilder::Build(SceneObject* canvas) {
    SceneObject* layer = UiStyle::CreateStretch("PopupWindow", canvas);
    auto* window = layer->AddComponent<PopupWindow>();
    SceneObject* back = UiStyle::CreateStretch("BackScreen", layer);
    back->AddComponent<engine::UiImage>()->mColor = UiStyle::SHADE_COLOR;
    // Starts hidden; PopupWindow shows it only for a popup whose IsBackScreenEnable is true.
    back->SetActive(false);
    window->BACK_SCREEN = back;
    BuildDeathMenu(window, layer);
    BuildMenuAndDebug(window, layer);
    return window;
}
