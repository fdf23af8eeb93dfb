/*
 * Two input paths, touch callbacks and keys polled each frame, end in the same tap methods, which
 * pass a direction to the maze through DoInput. A press starts the swipe tracker, a drag may turn
 * the hero, and a release without a swipe counts as forward. The layout half activates one of
 * three position groups, sizes its touch areas, lays the flash image over the down area and
 * rewrites the label there. The saved tap position decides which group's label is written, so it
 * has to be stored before the label is refreshed.
 */
#include "game/maze/ui/ControllPanel.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/UiButton.h"
#include "engine/UiLayout.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "game/maze/ui/MazeCommands.h"
#include "game/save/Global.h"
#include "game/ui/ImageUtil.h"
#include "game/ui/UiLang.h"

namespace {

// One label in both languages; a null pointer means there is no text to write.
struct DownLabel {
    const char* mEng;
    const char* mJpn;
};

// Indexed by DOWN_BTN_STATE; NO_CHANGE writes nothing.
constexpr DownLabel DOWN_LABELS[] = {
    {nullptr, nullptr},
    {"ＢＡＣＫ", "さがる"},
    {"ＹＥＳ", "おりる"},
    {"ＴＡＫＥ", "ひろう"},
};

SystemSaveData& SystemSD() {
    return Global::Instance().GetSystemSD();
}

}  // namespace

// Returns null for NO_CHANGE and for values outside the table, and the caller then leaves the
// label as it is. A negative state becomes a huge size_t in the cast, so the single upper check
// rejects it too.
const char* ControllPanel::GetDownButtonLabel(DOWN_BTN_STATE state, bool eng) {
    const auto index = static_cast<size_t>(state);
    if (index >= std::size(DOWN_LABELS)) {
        return nullptr;
    }
    return eng ? DOWN_LABELS[index].mEng : DOWN_LABELS[index].mJpn;
}

// The stored settings are applied with save false, since they were just read from the same save
// data.
void ControllPanel::Start() {
    ChangeDownButtonLabel(DOWN_BTN_STATE::SKILL, false);
    const SystemSaveData& sd = SystemSD();
    ChangeTapPosition(sd.GetInputTypeId(), sd.GetTapPositionId(), sd.mTapAreaAdjustValue, false);
}

void ControllPanel::Update(float deltaTime) {
    HandleKeys();
    // The count doubles as the flash's opacity and falls by 3 per second: a full flash of 1.0
    // lasts about a third of a second, a tap's 0.5 about a sixth. The last step can pass below
    // zero, so the opacity written is held at 0.
    if (mDownBtnFlashCount > 0.0f) {
        mDownBtnFlashCount -= FLASH_FADE_SPEED * deltaTime;
        if (IMG_DOWN_BTN_FLASH != nullptr) {
            ImageUtil::SetColorA(IMG_DOWN_BTN_FLASH,
                                 mDownBtnFlashCount > 0.0f ? mDownBtnFlashCount : 0.0f);
        }
    }
}

// A window losing the focus lifts the keys held in it: that is not the
// player letting a charged blow go.
void ControllPanel::OnApplicationPause(bool paused) {
    // The flag is cleared without calling PointerUp, which would send the forward input. With the
    // flag down, HandleKeys sees no release to report afterwards either.
    if (paused && mKeyHoldFlg) {
        mKeyHoldFlg = false;
        if (MAZE_SCENE_MANAGER != nullptr) {
            MAZE_SCENE_MANAGER->CancelCharge();
        }
    }
}

// The desktop keys make the same calls as the touches: forward is a touch
// held while the key is down and released without a swipe.
void ControllPanel::HandleKeys() {
    const engine::Input& input = engine::Engine::Get().GetInput();
    using engine::KeyCode;
    if (input.GetKeyDown(KeyCode::LEFT) || input.GetKeyDown(KeyCode::A)) {
        TapLeft();
    }
    if (input.GetKeyDown(KeyCode::RIGHT) || input.GetKeyDown(KeyCode::D)) {
        TapRight();
    }
    if (input.GetKeyDown(KeyCode::DOWN) || input.GetKeyDown(KeyCode::S)) {
        TapDown();
    }
    const bool forwardDown = input.GetKeyDown(KeyCode::UP) || input.GetKeyDown(KeyCode::W) ||
                             input.GetKeyDown(KeyCode::SPACE);
    const bool forwardHeld =
        input.GetKey(KeyCode::UP) || input.GetKey(KeyCode::W) || input.GetKey(KeyCode::SPACE);
    // The hold flag merges the three forward keys into one touch: a second key pressed during the
    // hold starts nothing, and the release comes only when all three are up. If a press is
    // reported while the key already reads as up, both blocks run in one call and still give a
    // complete tap.
    if (forwardDown && !mKeyHoldFlg) {
        mKeyHoldFlg = true;
        PointerDown({});
    }
    if (mKeyHoldFlg && !forwardHeld) {
        mKeyHoldFlg = false;
        PointerUp({});
    }
}

void ControllPanel::PointerDown(const engine::UiPointerEvent& data) {
    (void)data;
    // A touch outside the areas clears the flag, so its release may count as forward. DoPreTap
    // runs at the press, before it is known whether a swipe or a tap follows.
    mTouchOnButtonFlg = false;
    if (MAZE_SCENE_MANAGER != nullptr) {
        MAZE_SCENE_MANAGER->DoPreTap();
    }
    mSwipe.PointerDown();
}

// Unlike PointerDown this skips DoPreTap, and the flag it sets keeps PointerUp from adding a
// forward input to the area's own tap.
void ControllPanel::ButtonTouchDown() {
    mTouchOnButtonFlg = true;
    mSwipe.PointerDown();
}

void ControllPanel::PointerDrag(const engine::UiPointerEvent& data) {
    // Only horizontal movement feeds the tracker; NONE means this drag step causes no turn.
    const SwipeTracker::SWIPE swipe = mSwipe.PointerDrag(data.mDelta.x);
    if (swipe == SwipeTracker::SWIPE::NONE) {
        return;
    }
    // The area loses the touch before the turn is sent, so one gesture does not count as both a
    // swipe and a press of the area.
    if (mTouchOnButtonFlg) {
        engine::Engine::Get().GetUi().TakeTouchFromButton();
    }
    if (swipe == SwipeTracker::SWIPE::LEFT) {
        TapLeft();
    } else {
        TapRight();
    }
}

void ControllPanel::PointerUp(const engine::UiPointerEvent& data) {
    (void)data;
    // Forward needs both conditions: a swipe has already turned the hero, and a touch begun on an
    // area belongs to that area.
    if (!mSwipe.HasSwiped() && !mTouchOnButtonFlg) {
        TapCenter();
    }
    mTouchOnButtonFlg = false;
}

void ControllPanel::TapLeft() {
    if (MAZE_SCENE_MANAGER != nullptr) {
        MAZE_SCENE_MANAGER->DoInput(DirectionId::ID::LEFT);
    }
}

void ControllPanel::TapRight() {
    if (MAZE_SCENE_MANAGER != nullptr) {
        MAZE_SCENE_MANAGER->DoInput(DirectionId::ID::RIGHT);
    }
}

void ControllPanel::TapDown() {
    if (MAZE_SCENE_MANAGER != nullptr) {
        MAZE_SCENE_MANAGER->DoInput(DirectionId::ID::DOWN);
    }
    // Replaces whatever flash is still fading with the half-strength one, even when no maze is
    // attached.
    mDownBtnFlashCount = DOWN_TAP_FLASH;
}

void ControllPanel::TapCenter() {
    if (MAZE_SCENE_MANAGER != nullptr) {
        MAZE_SCENE_MANAGER->DoInput(DirectionId::ID::UP);
    }
}

// Sets the shortcut on the down button of all three layouts, not just the active one, because
// ChangeTapPosition does not touch shortcuts when it switches groups.
void ControllPanel::SetDownKeyShortcut(bool on) {
    for (engine::SceneObject* items :
         {CENTER_POSITION_ITEMS, LEFT_POSITION_ITEMS, RIGHT_POSITION_ITEMS}) {
        engine::SceneObject* down = items != nullptr ? items->Find(DOWN_TOUCH_PANEL) : nullptr;
        if (auto* button = down != nullptr ? down->GetComponent<engine::UiButton>() : nullptr) {
            button->mShortcut = on ? engine::KeyCode::DOWN : engine::KeyCode::UNKNOWN;
        }
    }
}

engine::SceneObject* ControllPanel::GetPositionItems(TapPositionId::ID positionId) const {
    switch (positionId) {
        case TapPositionId::ID::LEFT:
            return LEFT_POSITION_ITEMS;
        case TapPositionId::ID::RIGHT:
            return RIGHT_POSITION_ITEMS;
        case TapPositionId::ID::CENTER:
            break;
    }
    // CENTER and any value outside the enum end here, so an unexpected position falls back to the
    // centre group.
    return CENTER_POSITION_ITEMS;
}

void ControllPanel::ChangeTapPosition(InputTypeId::ID typeId, TapPositionId::ID positionId,
                                      int adjustValue, bool save) {
    // Saving comes first because the label call at the end looks up its group through the saved
    // tap position.
    if (save) {
        SystemSaveData& sd = SystemSD();
        sd.SetInputTypeId(typeId);
        sd.SetTapPositionId(positionId);
        sd.mTapAreaAdjustValue = adjustValue;
    }
    // Activates the chosen group and deactivates the other two, skipping groups that are not set.
    for (TapPositionId::ID id :
         {TapPositionId::ID::CENTER, TapPositionId::ID::LEFT, TapPositionId::ID::RIGHT}) {
        if (engine::SceneObject* items = GetPositionItems(id)) {
            items->SetActive(id == positionId);
        }
    }
    const bool tap = typeId == InputTypeId::ID::TAP;
    switch (positionId) {
        case TapPositionId::ID::LEFT:
            SetLeftTapPositionAdjustValue(tap, adjustValue);
            break;
        case TapPositionId::ID::RIGHT:
            SetRightTapPositionAdjustValue(tap, adjustValue);
            break;
        case TapPositionId::ID::CENTER:
            SetCenterTapPositionAdjustValue(tap, adjustValue);
            break;
    }
    // The centre down area is usually wider than high, for example 320 by 180, and slicing keeps
    // the image's borders from stretching. The side layouts use a square area, where plain scaling
    // keeps the proportions.
    if (IMG_DOWN_BTN_FLASH != nullptr) {
        IMG_DOWN_BTN_FLASH->mType = positionId == TapPositionId::ID::CENTER
                                        ? engine::UiImage::Type::SLICED
                                        : engine::UiImage::Type::SIMPLE;
    }
    // Each group has its own label object, so the cached state is written again after a switch.
    ChangeDownButtonLabel(DOWN_BTN_STATE::NO_CHANGE, false);
}

void ControllPanel::ChangeDownButtonLabel(DOWN_BTN_STATE state, bool flash) {
    // The old state is kept for the flash test below. The cache is updated before the label is
    // looked up, so a state set while no label exists is still written by a later call.
    const DOWN_BTN_STATE old = mDownBtnStateCache;
    if (state != DOWN_BTN_STATE::NO_CHANGE) {
        mDownBtnStateCache = state;
    }
    engine::SceneObject* items = GetPositionItems(SystemSD().GetTapPositionId());
    engine::SceneObject* down = items != nullptr ? items->Find(DOWN_TOUCH_PANEL) : nullptr;
    engine::UiText* label =
        down != nullptr ? down->GetComponentInChildren<engine::UiText>(true) : nullptr;
    if (label == nullptr) {
        return;
    }
    if (const char* text = GetDownButtonLabel(mDownBtnStateCache, UiLang::IsEnglish())) {
        label->SetText(text);
    }
    // Setting the same state again does not flash: SKILL to STAIRS starts one at full strength, a
    // second STAIRS does not.
    if (flash && state != old) {
        mDownBtnFlashCount = 1.0f;
    }
}

void ControllPanel::SetButtonPanelEnableFlg(bool flg) {
    if (BUTTON_PANEL != nullptr) {
        BUTTON_PANEL->SetActive(flg);
    }
}

// Moves the target sideways only: y is kept, while z is reset to 0.
void ControllPanel::SetPositionX(engine::SceneObject* target, float x) {
    const engine::Vec3 p = target->GetLocalPosition();
    target->SetLocalPosition({x, p.y, 0.0f});
}

void ControllPanel::SetSize(engine::SceneObject* target, float width, float height) {
    if (auto* rect = target->GetComponent<engine::UiRect>()) {
        rect->SetSize(width, height);
    }
}

void ControllPanel::SetAngleZ(engine::SceneObject* target, float z) {
    const engine::Vec3 e = target->GetLocalEulerAngles();
    target->SetLocalEulerAngles({e.x, e.y, z});
}

// Each step of value moves the side areas 10 inward and makes the down area 20 narrower and 10
// higher. In tap mode value 2 puts the sides at -90 and 90 around a down area of 180 by 200, so
// their x always equals half its width. Otherwise the sides are hidden and the width stays 320. If
// one of the three areas is missing, nothing changes.
void ControllPanel::SetCenterTapPositionAdjustValue(bool tap, int value) {
    engine::SceneObject* left =
        CENTER_POSITION_ITEMS != nullptr ? CENTER_POSITION_ITEMS->Find(LEFT_TOUCH_PANEL) : nullptr;
    engine::SceneObject* right =
        CENTER_POSITION_ITEMS != nullptr ? CENTER_POSITION_ITEMS->Find(RIGHT_TOUCH_PANEL) : nullptr;
    engine::SceneObject* down =
        CENTER_POSITION_ITEMS != nullptr ? CENTER_POSITION_ITEMS->Find(DOWN_TOUCH_PANEL) : nullptr;
    if (left == nullptr || right == nullptr || down == nullptr) {
        return;
    }
    SetPositionX(left, static_cast<float>(10 * value - 110));
    SetPositionX(right, static_cast<float>(110 - 10 * value));
    SetSize(down, static_cast<float>(tap ? 220 - 20 * value : 320),
            static_cast<float>(180 + 10 * value));
    left->SetActive(tap);
    right->SetActive(tap);
    FitFlashToDownPanel(down);
}

// Here the side areas are turned rather than moved, and each step brings their angles 10 degrees
// closer. Value 0 gives -5 and -75 with a square of 160; value 2 gives -15 and -65 with a square
// of 200.
void ControllPanel::SetLeftTapPositionAdjustValue(bool tap, int value) {
    engine::SceneObject* left =
        LEFT_POSITION_ITEMS != nullptr ? LEFT_POSITION_ITEMS->Find(LEFT_TOUCH_PANEL) : nullptr;
    engine::SceneObject* right =
        LEFT_POSITION_ITEMS != nullptr ? LEFT_POSITION_ITEMS->Find(RIGHT_TOUCH_PANEL) : nullptr;
    engine::SceneObject* down =
        LEFT_POSITION_ITEMS != nullptr ? LEFT_POSITION_ITEMS->Find(DOWN_TOUCH_PANEL) : nullptr;
    if (left == nullptr || right == nullptr || down == nullptr) {
        return;
    }
    SetAngleZ(left, static_cast<float>(-5 - 5 * value));
    SetAngleZ(right, static_cast<float>(5 * value - 75));
    const auto side = static_cast<float>(160 + 20 * value);
    SetSize(down, side, side);
    left->SetActive(tap);
    right->SetActive(tap);
    FitFlashToDownPanel(down);
}

// The counterpart for the right group has its own angles, closing by 6 degrees a step: 71 and 9 at
// value 0, 65 and 15 at value 2. The down square grows as in the left layout.
void ControllPanel::SetRightTapPositionAdjustValue(bool tap, int value) {
    engine::SceneObject* left =
        RIGHT_POSITION_ITEMS != nullptr ? RIGHT_POSITION_ITEMS->Find(LEFT_TOUCH_PANEL) : nullptr;
    engine::SceneObject* right =
        RIGHT_POSITION_ITEMS != nullptr ? RIGHT_POSITION_ITEMS->Find(RIGHT_TOUCH_PANEL) : nullptr;
    engine::SceneObject* down =
        RIGHT_POSITION_ITEMS != nullptr ? RIGHT_POSITION_ITEMS->Find(DOWN_TOUCH_PANEL) : nullptr;
    if (left == nullptr || right == nullptr || down == nullptr) {
        return;
    }
    SetAngleZ(left, static_cast<float>(71 - 3 * value));
    SetAngleZ(right, static_cast<float>(9 + 3 * value));
    const auto side = static_cast<float>(160 + 20 * value);
    SetSize(down, side, side);
    left->SetActive(tap);
    right->SetActive(tap);
    // Comes after SetSize, because the flash copies the down area's current size.
    FitFlashToDownPanel(down);
}

// The flash covers the down button exactly: same pivot, size and place on
// the canvas, whatever groups the two sit in.
void ControllPanel::FitFlashToDownPanel(engine::SceneObject* downPanel) {
    if (IMG_DOWN_BTN_FLASH == nullptr) {
        return;
    }
    engine::SceneObject* flash = IMG_DOWN_BTN_FLASH->GetSceneObject();
    auto* downRect = downPanel->GetComponent<engine::UiRect>();
    auto* flashRect = flash->GetComponent<engine::UiRect>();
    if (downRect == nullptr || flashRect == nullptr || flash->GetParent() == nullptr) {
        return;
    }
    // The local origin of a rect is its pivot, so mapping (0, 0) gives the pivot's place on the
    // canvas.
    const engine::Vec2 size = downRect->GetSize();
    const engine::Vec2 pivotOnCanvas =
        engine::UiLayout::Place(*downPanel).mToCanvas.Apply({0.0f, 0.0f});
    const engine::UiPlacement parent = engine::UiLayout::Place(*flash->GetParent());
    engine::Affine2 canvasToParent;
    // A parent transform without an inverse, such as one scaled to zero, offers no way back from
    // the canvas, so the flash stays where it was.
    if (!parent.mToCanvas.Invert(canvasToParent)) {
        return;
    }
    const engine::Vec2 inParent = canvasToParent.Apply(pivotOnCanvas);
    // The local position is measured from the anchor point, so that point is worked out in the
    // parent's rect and subtracted below. With a parent spanning -160 to 160 and an anchor of 0.5
    // it lies at -160 + 0.5 * 320 = 0.
    const engine::Vec2 anchor{
        parent.mRect.mMin.x + flashRect->mAnchorMin.x * parent.mRect.Width(),
        parent.mRect.mMin.y + flashRect->mAnchorMin.y * parent.mRect.Height()};
    flashRect->SetFixed(flashRect->mAnchorMin, downRect->mPivot, size);
    flash->SetLocalPosition({inParent.x - anchor.x, inParent.y - anchor.y, 0.0f});
}
