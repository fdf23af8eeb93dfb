/*
 * Builds the banner strip on the shared ad canvas the first time a load succeeds. The strip
 * carries a HouseBannerStrip, which fills and turns the text, and a button that asks the ticker
 * for the next message.
 */
#include "game/services/HouseBanner.h"

#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "game/services/HouseAdCanvas.h"
#include "game/services/HouseBannerStrip.h"

void HouseBanner::LoadAd(const AdRequest&) {
    if (!mEnabled || mLoadedFlg) {
        return;
    }
    engine::SceneObject* canvas = HouseAdCanvas::Get();
    if (canvas == nullptr) {
        return;
    }
    // Set only once a canvas was found, so a load that came too early can be repeated, while a
    // second load after success adds no second strip.
    mLoadedFlg = true;
    // Vertical anchor and pivot share this value: 0 holds the strip to the bottom edge, 1 to the
    // top.
    const float edge = mPosition == AdPosition::BOTTOM ? 0.0f : 1.0f;
    engine::SceneObject* strip = engine::SceneObject::Create("HouseBanner", canvas);
    auto* rect = strip->AddComponent<engine::UiRect>();
    if (mSize == AdSize::SMART_BANNER) {
        // The adaptive size spans the screen's width.
        rect->mAnchorMin = {0.0f, edge};
        rect->mAnchorMax = {1.0f, edge};
        rect->mPivot = {0.5f, edge};
        rect->mSizeDelta = {0.0f, HEIGHT};
    } else {
        rect->SetFixed({0.5f, edge}, {0.5f, edge}, {STANDARD_WIDTH, HEIGHT});
    }
    strip->AddComponent<engine::UiImage>()->mColor = engine::Color::FromRgba8(22, 24, 36, 235);

    engine::SceneObject* label = engine::SceneObject::Create("Text", strip);
    label->AddComponent<engine::UiRect>()->SetStretch(16.0f, 8.0f, 16.0f, 8.0f);
    auto* text = label->AddComponent<engine::UiText>();
    text->mFontSize = 26.0f;
    text->mColor = engine::Color::FromRgba8(236, 226, 190);

    auto* ticker = strip->AddComponent<HouseBannerStrip>(text);
    auto* button = strip->AddComponent<engine::UiButton>();
    // The raw ticker pointer is captured because the ticker and the button sit on the same strip
    // object.
    button->mOnClick = [ticker] { ticker->ShowNextMessage(); };
    button->mNavigable = false;  // a touch-only extra, never in the keys' way
}
