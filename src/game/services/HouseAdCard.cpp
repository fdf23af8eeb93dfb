/*
 * Builds the card's scene objects under the shared canvas and keeps raw pointers to the few that
 * are used later. The scene owns those objects, so the card and the scene can end in either order.
 * If the card goes first, its destructor removes the root. If the scene goes first, the
 * ServiceHolder on the root calls Forget, which clears the pointers. A null mRoot therefore means
 * there is nothing left to show or destroy.
 */
#include "game/services/HouseAdCard.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "game/services/HouseAdCanvas.h"
#include "game/services/ServiceHolder.h"

namespace {

const engine::Color BACKDROP = {0.0f, 0.0f, 0.0f, 0.8f};
const engine::Color PANEL = engine::Color::FromRgba8(30, 34, 52);
const engine::Color TITLE = engine::Color::FromRgba8(255, 214, 120);
const engine::Color TEXT = engine::Color::FromRgba8(236, 236, 244);
const engine::Color BUTTON = engine::Color::FromRgba8(214, 160, 60);
const engine::Color BUTTON_TEXT = engine::Color::FromRgba8(30, 24, 16);

// Creates a child with a fixed-size rect. The same point is passed for both of the first two
// SetFixed arguments, and the position is set once the rect exists.
engine::SceneObject* AddFixed(engine::SceneObject* parent, const char* name, engine::Vec2 anchor,
                              engine::Vec2 size, engine::Vec2 position) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    object->AddComponent<engine::UiRect>()->SetFixed(anchor, anchor, size);
    object->SetLocalPosition({position.x, position.y, 0.0f});
    return object;
}

engine::UiText* AddText(engine::SceneObject* object, const std::string& text, float size,
                        engine::Color color) {
    auto* label = object->AddComponent<engine::UiText>();
    label->mText = text;
    label->mFontSize = size;
    label->mColor = color;
    return label;
}

}  // namespace

HouseAdCard::HouseAdCard(const std::string& title, const std::string& message,
                         const std::string& closeLabel, std::function<void()> onClose) {
    Build(title, message, closeLabel, std::move(onClose));
}

HouseAdCard::~HouseAdCard() {
    // The root is null when Build found no canvas or when Forget has already run. In both cases
    // mGuard is null too, so it must not be touched.
    if (mRoot == nullptr) {
        return;
    }
    // Must come before Destroy. The holder's destructor would otherwise call Forget on a card that
    // may already be gone.
    mGuard->Disarm();
    // The card may be closing from inside its own button's click, so the handler
    // is switched off rather than destroyed.
    if (mCloseButton != nullptr) {
        mCloseButton->mInteractable = false;
    }
    engine::SceneObject::Destroy(mRoot);
}

void HouseAdCard::Build(const std::string& title, const std::string& message,
                        const std::string& closeLabel, std::function<void()> onClose) {
    engine::SceneObject* canvas = HouseAdCanvas::Get();
    // Without a canvas the card stays valid but empty: IsOnScreen is false, GetRoot returns null
    // and SetFooter does nothing.
    if (canvas == nullptr) {
        return;
    }
    mRoot = engine::SceneObject::Create("HouseAdCard", canvas);
    mRoot->AddComponent<engine::UiRect>()->SetStretch();
    // The backdrop catches every pointer, so nothing under the card reacts.
    mRoot->AddComponent<engine::UiImage>()->mColor = BACKDROP;
    // The callback captures this card's address, so the card must stay where it was built. The
    // deleted copy operations also rule out moves.
    mGuard = mRoot->AddComponent<ServiceHolder>([this] { Forget(); });

    engine::SceneObject* panel = AddFixed(mRoot, "Panel", {0.5f, 0.5f}, {600.0f, 680.0f}, {});
    panel->AddComponent<engine::UiImage>()->mColor = PANEL;

    engine::SceneObject* titleObject =
        AddFixed(panel, "Title", {0.5f, 1.0f}, {560.0f, 90.0f}, {0.0f, -70.0f});
    AddText(titleObject, title, 44.0f, TITLE);

    engine::SceneObject* body =
        AddFixed(panel, "Message", {0.5f, 0.5f}, {500.0f, 320.0f}, {0.0f, 30.0f});
    engine::UiText* bodyText = AddText(body, message, 32.0f, TEXT);
    bodyText->mLineSpacing = 1.2f;
    bodyText->mWrap = true;

    engine::SceneObject* footer =
        AddFixed(panel, "Footer", {0.5f, 0.0f}, {560.0f, 60.0f}, {0.0f, 190.0f});
    mFooter = AddText(footer, "", 28.0f, TEXT);

    // With an empty label no button is made and onClose is dropped, so the owner has to take the
    // card down some other way.
    if (!closeLabel.empty()) {
        engine::SceneObject* button =
            AddFixed(panel, "BtnClose", {0.5f, 0.0f}, {300.0f, 96.0f}, {0.0f, 90.0f});
        button->AddComponent<engine::UiImage>()->mColor = BUTTON;
        mCloseButton = button->AddComponent<engine::UiButton>();
        mCloseButton->mOnClick = std::move(onClose);
        mCloseButton->mBackButton = true;
        engine::SceneObject* label = engine::SceneObject::Create("Label", button);
        label->AddComponent<engine::UiRect>()->SetStretch();
        AddText(label, closeLabel, 36.0f, BUTTON_TEXT);
    }
}

void HouseAdCard::SetFooter(const std::string& text) {
    if (mFooter != nullptr) {
        mFooter->mText = text;
    }
}

// Runs from the holder's destructor while the scene objects are going away, so it clears pointers
// and calls nothing on them.
void HouseAdCard::Forget() {
    mRoot = nullptr;
    mFooter = nullptr;
    mCloseButton = nullptr;
    mGuard = nullptr;
}
