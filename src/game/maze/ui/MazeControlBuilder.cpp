/*
 * Builds the touch controls: an invisible full-screen surface, three alternative sets of turn and
 * down areas, and a flash image. The areas call ControllPanel's tap methods directly, while a
 * pointer area on the root passes downs, drags and ups to the same panel and tells it when a touch
 * began on a button. The three sets reuse the same child names, so a lookup by name has to start
 * from the right set. Build stores the sets and the flash in the panel and returns it.
 */
#include "game/maze/ui/MazeControlBuilder.h"

#include "engine/Engine.h"
#include "engine/UiPointerArea.h"
#include "engine/UiRect.h"
#include "game/maze/ui/ControllPanel.h"
#include "game/maze/ui/UiUprightMark.h"
#include "game/ui/InterfacePictures.h"
#include "game/ui/UiStyle.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// Travels to AddTouchArea as a plain int, as the header does not know this enum. A value that is
// neither left nor right is wired as down there, but gets the down colours only if it equals
// AREA_DOWN, so a new kind needs its own case and colour.
enum AreaKind { AREA_LEFT, AREA_RIGHT, AREA_DOWN };

// The menu bar ends 212 above the screen's bottom, so the controls begin 4 units over it.
constexpr float MENU_BAR_TOP = 216.0f;
constexpr Vec2 CENTER_SIDE_SIZE{300.0f, 220.0f};
// The fan blades pivot at the middle of their foot, so 600 is their reach from the corner.
constexpr Vec2 FAN_BLADE_SIZE{150.0f, 600.0f};
// A glass pane, tinted: faint for the turn areas, stronger for the down button.
constexpr float TOUCH_BORDER = 32.0f;
constexpr engine::Color AREA_COLOR{0.35f, 0.45f, 0.80f, 0.45f};
constexpr engine::Color DOWN_COLOR{0.45f, 0.60f, 1.00f, 0.85f};
constexpr engine::Color MARK_COLOR{1.0f, 1.0f, 1.0f, 0.75f};

}  // namespace

void MazeControlBuilder::AddTouchArea(ControllPanel* panel, SceneObject* area, int kind,
                                      const char* mark) {
    auto* image = area->AddComponent<engine::UiImage>();
    image->mColor = kind == AREA_DOWN ? DOWN_COLOR : AREA_COLOR;
    image->mSprite = UiStyle::LoadSlicedSprite(InterfacePictures::TOUCH_FLASH, TOUCH_BORDER);
    // An empty sprite is swapped for null, which leaves the area as a plain tinted rectangle. The
    // sliced type is set just for a real picture.
    if (image->mSprite->Empty()) {
        image->mSprite = nullptr;
    } else {
        image->mType = engine::UiImage::Type::SLICED;
        image->mBorderScale = 0.5f;
    }
    auto* button = area->AddComponent<engine::UiButton>();
    button->mNavigable = false;  // the keys make these calls themselves
    switch (kind) {
        case AREA_LEFT:
            button->mOnClick = [panel] { panel->TapLeft(); };
            break;
        case AREA_RIGHT:
            button->mOnClick = [panel] { panel->TapRight(); };
            break;
        default:
            button->mOnClick = [panel] { panel->TapDown(); };
            // Down presses it also while a question's buttons hold the focus,
            // so the key confirms the stairs or a pick-up as the button does.
            button->mShortcut = engine::KeyCode::DOWN;
            break;
    }
    engine::UiText* label = UiStyle::CreateLabel("Label", area, {0.0f, 0.0f}, {160.0f, 60.0f},
                                                 kind == AREA_DOWN ? 34.0f : 40.0f);
    // Stretching replaces the 160 by 60 box, so the mark is laid out over the whole area whatever
    // its size. BuildFanItems finds this object by the name Label.
    label->GetSceneObject()->GetComponent<engine::UiRect>()->SetStretch();
    label->mText = mark;
    label->mShadow = true;
    label->mColor = kind == AREA_DOWN ? UiStyle::TEXT_COLOR : MARK_COLOR;
}

// As built, the left area spans -380 to -80, the right one 80 to 380 and the down button -160 to
// 160, so down overlaps each side by 80. It is added last to lie on top.
SceneObject* MazeControlBuilder::BuildCenterItems(ControllPanel* panel, SceneObject* buttonPanel) {
    SceneObject* items =
        UiStyle::CreateRect("CenterPositionItems", buttonPanel, {0.0f, MENU_BAR_TOP},
                            {720.0f, 240.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
    // The side areas hang off the down button's edges: their pivots sit on
    // the x the layout step gives.
    SceneObject* left = UiStyle::CreateRect(ControllPanel::LEFT_TOUCH_PANEL, items, {-80.0f, 0.0f},
                                            CENTER_SIDE_SIZE, {0.5f, 0.0f}, {1.0f, 0.0f});
    AddTouchArea(panel, left, AREA_LEFT, "◀");
    SceneObject* right = UiStyle::CreateRect(ControllPanel::RIGHT_TOUCH_PANEL, items, {80.0f, 0.0f},
                                             CENTER_SIDE_SIZE, {0.5f, 0.0f}, {0.0f, 0.0f});
    AddTouchArea(panel, right, AREA_RIGHT, "▶");
    SceneObject* down = UiStyle::CreateRect(ControllPanel::DOWN_TOUCH_PANEL, items, {0.0f, 0.0f},
                                            {320.0f, 210.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
    AddTouchArea(panel, down, AREA_DOWN, "");
    return items;
}

SceneObject* MazeControlBuilder::BuildFanItems(ControllPanel* panel, SceneObject* buttonPanel,
                                               bool leftHand) {
    // Chooses the screen edge, 0 for left and 1 for right. The down square uses it as anchor and
    // pivot x, so it grows inwards: the first 220 units from the left edge, or the last 220 before
    // the right one.
    const float corner = leftHand ? 0.0f : 1.0f;
    SceneObject* items =
        UiStyle::CreateRect(leftHand ? "LeftPositionItems" : "RightPositionItems", buttonPanel,
                            {0.0f, MENU_BAR_TOP}, {720.0f, 640.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
    // Both blades turn about the thumb's corner; the down square covers it.
    SceneObject* left = UiStyle::CreateRect(ControllPanel::LEFT_TOUCH_PANEL, items, {0.0f, 0.0f},
                                            FAN_BLADE_SIZE, {corner, 0.0f}, {0.5f, 0.0f});
    AddTouchArea(panel, left, AREA_LEFT, "◀");
    SceneObject* right = UiStyle::CreateRect(ControllPanel::RIGHT_TOUCH_PANEL, items, {0.0f, 0.0f},
                                             FAN_BLADE_SIZE, {corner, 0.0f}, {0.5f, 0.0f});
    AddTouchArea(panel, right, AREA_RIGHT, "▶");
    for (SceneObject* blade : {left, right}) {
        // Moves the mark from the middle of the blade to 20 below its tip. This has to follow
        // AddTouchArea, which creates the label and stretches it.
        auto* mark = blade->Find("Label")->GetComponent<engine::UiRect>();
        mark->SetFixed({0.5f, 1.0f}, {0.5f, 1.0f}, {140.0f, 80.0f});
        mark->GetSceneObject()->SetLocalPosition({0.0f, -20.0f, 0.0f});
        mark->GetSceneObject()->AddComponent<UiUprightMark>();
    }
    SceneObject* down = UiStyle::CreateRect(ControllPanel::DOWN_TOUCH_PANEL, items, {0.0f, 0.0f},
                                            {220.0f, 220.0f}, {corner, 0.0f}, {corner, 0.0f});
    AddTouchArea(panel, down, AREA_DOWN, "");
    return items;
}

ControllPanel* MazeControlBuilder::Build(SceneObject* canvas) {
    SceneObject* root = UiStyle::CreateStretch("ControllPanel", canvas);
    auto* panel = root->AddComponent<ControllPanel>();

    // Behind every button: the whole screen takes swipes and forward taps.
    // Swipes may also start on the touch areas, which cover much of where a
    // thumb rests; the area watching them sits on the panel, their parent.
    SceneObject* surface = UiStyle::CreateStretch("TouchSurface", root);
    // Transparent but needed: the image is what receives touches on the bare parts of the screen,
    // so its raycast flag is left alone, unlike the flash's.
    auto* catcher = surface->AddComponent<engine::UiImage>();
    catcher->mColor = {0.0f, 0.0f, 0.0f, 0.0f};
    auto* area = root->AddComponent<engine::UiPointerArea>();
    area->mSeesButtonTouches = true;
    // A touch on the bare surface resolves to root, where the pointer area sits; one on a turn or
    // down area resolves to that button's object. Drags and ups are forwarded in both cases, so a
    // swipe begun on a button can still be followed.
    area->mOnDown = [panel, root](const engine::UiPointerEvent& e) {
        if (engine::Engine::Get().GetUi().PressableAt(e.mPosition) == root) {
            panel->PointerDown(e);
        } else {
            panel->ButtonTouchDown();
        }
    };
    area->mOnDrag = [panel](const engine::UiPointerEvent& e) { panel->PointerDrag(e); };
    area->mOnUp = [panel](const engine::UiPointerEvent& e) { panel->PointerUp(e); };

    SceneObject* buttonPanel = UiStyle::CreateStretch("ButtonPanel", root);
    panel->BUTTON_PANEL = buttonPanel;
    panel->CENTER_POSITION_ITEMS = BuildCenterItems(panel, buttonPanel);
    panel->LEFT_POSITION_ITEMS = BuildFanItems(panel, buttonPanel, true);
    panel->RIGHT_POSITION_ITEMS = BuildFanItems(panel, buttonPanel, false);

    // Has the size of the centre layout's down button, 320 by 210. The anchor is the bottom left
    // and the pivot the middle of the foot, so its position gives the x of its centre and the y of
    // its foot.
    SceneObject* flash = UiStyle::CreateRect("ImgDownBtnFlash", buttonPanel, {0.0f, 0.0f},
                                             {320.0f, 210.0f}, {0.0f, 0.0f}, {0.5f, 0.0f});
    panel->IMG_DOWN_BTN_FLASH = flash->AddComponent<engine::UiImage>();
    panel->IMG_DOWN_BTN_FLASH->mSprite =
        UiStyle::LoadSlicedSprite(InterfacePictures::TOUCH_FLASH, TOUCH_BORDER);
    panel->IMG_DOWN_BTN_FLASH->mBorderScale = 0.5f;
    if (panel->IMG_DOWN_BTN_FLASH->mSprite->Empty()) {
        panel->IMG_DOWN_BTN_FLASH->mSprite = nullptr;
    }
    // Alpha 0 hides the flash while its object stays active. That is why it must not be a raycast
    // target: it would take taps meant for the button beneath.
    panel->IMG_DOWN_BTN_FLASH->mColor = {1.0f, 0.95f, 0.6f, 0.0f};
    panel->IMG_DOWN_BTN_FLASH->mRaycastTarget = false;
    return panel;
}
