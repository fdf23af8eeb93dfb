#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

// One pooled floating number: digit images that rise over the target and
// settle, living one second.
class DamageText : public engine::Behaviour {
public:
    static constexpr float DAMAGE_PRINT_TIME = 1.0f;
    static constexpr float FONT_POS_INTERVAL = 12.0f;
    static constexpr int RECOVERY_SIGN = 10;

    std::array<std::shared_ptr<const engine::Sprite>, 11> SPRITE_FONT_LIST{};
    engine::SceneObject* FONT_GROUP = nullptr;
    engine::UiImage* IMG_FONT_0 = nullptr;

    void Awake() override;

    void InitDamageText();
    void SetDamageValue(engine::Vec3 printPosition, int damage, bool recovery, engine::Color color);
    void UpdateDamageText(float deltaTime);
    bool IsDamageTextEnable() const { return mDamageTextEnableFlg; }
    engine::UiImage* GetImgFont(int index);
    int GetShownFontNum() const { return mShownFontNum; }
    // The world point the number is drawn at for a remaining life of printTime.
    static engine::Vec3 CalcPrintPoint(engine::Vec3 printPosition, float printTime);

private:
    void UpdatePos();

    engine::UiText* mText = nullptr;
    engine::Vec3 mPrintPosition;
    bool mDamageTextEnableFlg = false;
    float mPrintTime = 0.0f;
    std::vector<engine::UiImage*> mImageFontList;
    int mShownFontNum = 0;
};
