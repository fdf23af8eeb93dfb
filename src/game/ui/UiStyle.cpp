/*
 * Builds the interface's basic widgets by creating a scene object, giving it a UiRect and adding
 * image, text or button components. Panels and buttons share AddFrame, which takes a sliced sprite
 * from LoadSlicedSprite or, when the picture is empty, draws the frame with two plain rectangles.
 * The sliced sprites are kept in a cache, so widgets with the same picture and border use one
 * copy.
 */
#include "game/ui/UiStyle.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/Engine.h"
#include "engine/UiRect.h"

using engine::Color;
using engine::SceneObject;
using engine::UiImage;
using engine::UiRect;
using engine::UiText;
using engine::Vec2;

// The position is an offset from the anchor point, and the pivot is the point of the rectangle
// that is placed there.
SceneObject* UiStyle::CreateRect(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size,
                                 Vec2 anchor, Vec2 pivot) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<UiRect>()->SetFixed(anchor, pivot, size);
    object->SetLocalPosition({pos.x, pos.y, 0.0f});
    return object;
}

SceneObject* UiStyle::CreateStretch(const std::string& name, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<UiRect>()->SetStretch();
    return object;
}

UiImage* UiStyle::CreateImage(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size,
                              Color color) {
    SceneObject* object = CreateRect(name, parent, pos, size);
    auto* image = object->AddComponent<UiImage>();
    image->mColor = color;
    return image;
}

std::shared_ptr<const engine::Sprite> UiStyle::LoadSlicedSprite(const std::string& path,
                                                                float border) {
    // Pictures carry no slice insets of their own; one sliced copy per loaded
    // picture and border is shared by every widget.
    struct Entry {
        // The weak pointer lets the loaded picture be released although the cache knows it; the
        // sliced copy is held strongly.
        std::weak_ptr<const engine::Sprite> mSource;
        float mBorder;
        std::shared_ptr<const engine::Sprite> mSliced;
    };
    // The list lives for the whole program and has no lock, so calls belong on one thread.
    static std::vector<Entry> cache;
    auto source = engine::Engine::Get().GetResources().LoadSprite(path);
    // An empty picture is returned uncached, and AddFrame recognises it by the same Empty test.
    if (source->Empty()) {
        return source;
    }
    for (const Entry& e : cache) {
        // An expired source locks to null and cannot equal the picture just loaded, so an entry
        // for a released picture is not reused. The border is part of the key because one picture
        // may be sliced in different widths.
        if (e.mSource.lock() == source && e.mBorder == border) {
            return e.mSliced;
        }
    }
    // Stale entries are dropped only when a new one is about to be added. Widgets still showing an
    // old sliced copy keep it through their own shared pointer.
    std::erase_if(cache, [](const Entry& e) { return e.mSource.expired(); });
    // The insets are set on a copy, so other users of the loaded picture are unaffected.
    auto sliced = std::make_shared<engine::Sprite>(*source);
    for (float& inset : sliced->mBorder) {
        inset = border;
    }
    cache.push_back({source, border, sliced});
    return sliced;
}

// Puts one UiImage on the object itself in both cases; CreatePanel relies on this when it fetches
// the component afterwards. The two colours matter only without art.
void UiStyle::AddFrame(SceneObject* object, const char* spritePath, float border, Color fill,
                       Color edge) {
    auto sprite = LoadSlicedSprite(spritePath, border);
    auto* image = object->AddComponent<UiImage>();
    if (!sprite->Empty()) {
        image->mSprite = sprite;
        image->mType = UiImage::Type::SLICED;
        return;
    }
    // Without art: an edge colour rectangle with the fill inset over it.
    image->mColor = edge;
    SceneObject* inner = CreateStretch("Fill", object);
    // Insetting the fill by EDGE_WIDTH on all sides leaves a rim 3 units wide in the edge colour.
    inner->GetComponent<UiRect>()->SetStretch(EDGE_WIDTH, EDGE_WIDTH, EDGE_WIDTH, EDGE_WIDTH);
    auto* fillImage = inner->AddComponent<UiImage>();
    fillImage->mColor = fill;
    // Hits go to the outer image, which covers the full rectangle, as it does with art.
    fillImage->mRaycastTarget = false;
}

UiImage* UiStyle::CreatePanel(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size) {
    SceneObject* object = CreateRect(name, parent, pos, size);
    AddFrame(object, PANEL_SPRITE, PANEL_BORDER, PANEL_COLOR, PANEL_EDGE_COLOR);
    return object->GetComponent<UiImage>();
}

// Expects a panel whose frame is EDGE_WIDTH wide or more, so that the inset fill leaves the rim
// visible.
void UiStyle::FillInside(UiImage* panel) {
    SceneObject* inside = CreateStretch("Inside", panel->GetSceneObject());
    inside->GetComponent<UiRect>()->SetStretch(EDGE_WIDTH, EDGE_WIDTH, EDGE_WIDTH, EDGE_WIDTH);
    auto* fill = inside->AddComponent<UiImage>();
    fill->mColor = PANEL_COLOR;
    // PANEL_COLOR has an alpha of 0.92, which would let texts below shine through.
    fill->mColor.a = 1.0f;
    // The fill is only a backdrop, so taps are left to the panel's own image.
    fill->mRaycastTarget = false;
}

UiText* UiStyle::CreateLabel(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size,
                             float fontSize, engine::TextAlign align, Color color) {
    SceneObject* object = CreateRect(name, parent, pos, size);
    auto* text = object->AddComponent<UiText>();
    text->mFontSize = fontSize;
    text->mAlignment = align;
    text->mColor = color;
    return text;
}

// Compares the whole name, including case, so a new leaving button needs its exact name in this
// list.
bool UiStyle::IsBackName(std::string_view name) {
    static constexpr std::string_view BACK_NAMES[] = {
        "BtnClose", "BtnCancel", "BtnBack", "BtnExit", "BtnSellNo", "BtnGoField", "BtnGoTitle"};
    return std::find(std::begin(BACK_NAMES), std::end(BACK_NAMES), name) != std::end(BACK_NAMES);
}

UiStyle::Button UiStyle::CreateButton(const std::string& name, SceneObject* parent, Vec2 pos,
                                      Vec2 size, const std::string& label,
                                      std::function<void()> onClick, float fontSize) {
    Button result;
    result.mObject = CreateRect(name, parent, pos, size);
    // The frame comes before the label, so without art the Fill child is created ahead of the text
    // that belongs on it.
    AddFrame(result.mObject, BUTTON_SPRITE, BUTTON_BORDER, BUTTON_COLOR, BUTTON_EDGE_COLOR);
    result.mButton = result.mObject->AddComponent<engine::UiButton>();
    result.mButton->mOnClick = std::move(onClick);
    // The object's name decides this, so renaming a button can change whether Escape presses it.
    result.mButton->mBackButton = IsBackName(name);
    // The label is a stretched child, so it follows the button's size.
    SceneObject* labelObject = CreateStretch("Label", result.mObject);
    result.mLabel = labelObject->AddComponent<UiText>();
    result.mLabel->mFontSize = fontSize;
    result.mLabel->mText = label;
    return result;
}
