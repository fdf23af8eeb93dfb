/*
 * Shows one floating number built from digit images and moves it along a curve until its time runs
 * out. SetDamageValue lays out the digits and starts the countdown, and UpdateDamageText moves the
 * number and finally hides it. Digit images are created on demand and kept for later numbers.
 */
#include "game/maze/ui/DamageText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/maze/ui/UiWorldPoint.h"

namespace {

constexpr float BASE_HEIGHT = 1.25f;
constexpr float RISE_HEIGHT = 5.0f;
constexpr float SETTLE_TIME = 0.5f;
constexpr float HALF_FONT_INTERVAL = DamageText::FONT_POS_INTERVAL * 0.5f;

}  // namespace

void DamageText::Awake() {
    mText = GetSceneObject()->GetComponent<engine::UiText>();
    if (mImageFontList.empty() && IMG_FONT_0 != nullptr) {
        mImageFontList.push_back(IMG_FONT_0);
    }
}

void DamageText::InitDamageText() {
    // Run here as well, so the setup does not depend on Awake having been called; the empty check
    // there prevents a second entry for the first digit.
    Awake();
    mDamageTextEnableFlg = false;
    GetSceneObject()->SetActive(false);
}

engine::Vec3 DamageText::CalcPrintPoint(engine::Vec3 printPosition, float printTime) {
    const float t = std::max(printTime, SETTLE_TIME);
    return {printPosition.x,
            BASE_HEIGHT - RISE_HEIGHT * std::cos(1.5f * std::numbers::pi_v<float> * t),
            printPosition.z};
}

void DamageText::UpdatePos() {
    UiWorldPoint::Place(*GetSceneObject(), CalcPrintPoint(mPrintPosition, mPrintTime));
}

engine::UiImage* DamageText::GetImgFont(int index) {
    if (mImageFontList.empty()) {
        return nullptr;
    }
    // Grows the list up to the index. Copy k sits k intervals left of the first image, which
    // therefore holds the ones digit.
    while (static_cast<int>(mImageFontList.size()) <= index) {
        const int k = static_cast<int>(mImageFontList.size());
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(*IMG_FONT_0->GetSceneObject(), FONT_GROUP);
        copy->SetLocalPosition({-FONT_POS_INTERVAL * static_cast<float>(k), 0.0f, 0.0f});
        mImageFontList.push_back(copy->GetComponent<engine::UiImage>());
    }
    return mImageFontList[static_cast<size_t>(index)];
}

void DamageText::SetDamageValue(engine::Vec3 printPosition, int damage, bool recovery,
                                engine::Color color) {
    mPrintTime = DAMAGE_PRINT_TIME;
    mPrintPosition = printPosition;
    if (mText != nullptr) {
        mText->SetText(std::to_string(damage));
        // The text keeps its own opacity: it stands in only where digit art is missing.
        mText->mColor = {color.r, color.g, color.b, mText->mColor.a};
    }
    mDamageTextEnableFlg = true;
    GetSceneObject()->SetActive(true);
    UpdatePos();
    int shown = 0;
    if (damage >= 1) {
        // Digits come out lowest first: 120 gives 0, 2, 1. A recovery sign takes the next place,
        // left of the highest digit.
        for (int rest = damage; rest > 0; rest /= 10) {
            if (engine::UiImage* image = GetImgFont(shown)) {
                image->mSprite = SPRITE_FONT_LIST[static_cast<size_t>(rest % 10)];
                image->mColor = color;
                image->GetSceneObject()->SetActive(true);
            }
            ++shown;
        }
        if (recovery) {
            if (engine::UiImage* image = GetImgFont(shown)) {
                image->mSprite = SPRITE_FONT_LIST[RECOVERY_SIGN];
                image->mColor = color;
                image->GetSceneObject()->SetActive(true);
            }
            ++shown;
        }
    }
    // Hides images left over from a longer number.
    for (size_t k = static_cast<size_t>(shown); k < mImageFontList.size(); ++k) {
        mImageFontList[k]->GetSceneObject()->SetActive(false);
    }
    mShownFontNum = shown;
    if (FONT_GROUP != nullptr) {
        const engine::Vec3 p = FONT_GROUP->GetLocalPosition();
        // Shifts the group right by half the row's span to centre it: three images shift by one
        // interval.
        FONT_GROUP->SetLocalPosition(
            {static_cast<float>(shown - 1) * HALF_FONT_INTERVAL, p.y, p.z});
    }
}

void DamageText::UpdateDamageText(float deltaTime) {
    if (!mDamageTextEnableFlg) {
        return;
    }
    mPrintTime -= deltaTime;
    if (mPrintTime <= 0.0f) {
        mDamageTextEnableFlg = false;
        GetSceneObject()->SetActive(false);
        return;
    }
    UpdatePos();
}
