/*
 * Builds the pause canvas in code and switches the pause on and off. The paused state lives in the
 * engine rather than in this component, so IsPaused asks the engine each time. The P key and a tap
 * on the shade both go through SetPaused, which changes the engine's state and the shade together
 * so that they stay in step.
 */
#include "game/ui/PauseOverlay.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/SceneWorld.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "game/services/AudioManager.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiStyle.h"
#include "game/ui/UiWidgetUtil.h"

using engine::SceneObject;

PauseOverlay* PauseOverlay::CreatePauseOverlay() {
    SceneObject* root = SceneObject::Create("PauseOverlay");
    auto* overlay = root->AddComponent<PauseOverlay>();
    root->AddComponent<engine::UiCanvas>()->mSortOrder = SORT_ORDER;
    root->AddComponent<engine::UiRect>()->SetStretch();

    SceneObject* shade = UiStyle::CreateStretch("Shade", root);
    shade->AddComponent<engine::UiImage>()->mColor = UiStyle::SHADE_COLOR;
    // The button lies on the shade, which stretches over the whole root, so a tap need not hit a
    // particular spot. The handler captures the raw overlay pointer, which belongs to the root of
    // the same object tree.
    shade->AddComponent<engine::UiButton>()->mOnClick = [overlay] {
        AudioManager::Instance().PlayOneShotSe(SoundId::ID::SE_BUTTON);
        overlay->SetPaused(false);
    };
    overlay->SHADE = shade;
    overlay->TXT_PAUSE =
        UiStyle::CreateLabel("TxtPause", shade, {0.0f, 60.0f}, {680.0f, 100.0f}, 72.0f);
    overlay->TXT_PAUSE->mColor = UiStyle::TITLE_COLOR;
    overlay->TXT_PAUSE->mShadow = true;
    overlay->TXT_HINT = UiStyle::CreateLabel("TxtHint", shade, {0.0f, -40.0f}, {680.0f, 60.0f});
    overlay->TXT_HINT->mShadow = true;
    // The shade starts hidden, and only SetPaused shows it.
    shade->SetActive(false);
    return overlay;
}

// Looks at root objects only, which suffices because CreatePauseOverlay puts the component on the
// root itself.
PauseOverlay* PauseOverlay::FindInScene() {
    for (const auto& root : engine::Engine::Get().GetWorld().GetRoots()) {
        if (auto* overlay = root->GetComponent<PauseOverlay>()) {
            return overlay;
        }
    }
    return nullptr;
}

void PauseOverlay::Update(float deltaTime) {
    (void)deltaTime;
    // Toggles from the engine's current state, so the key also works after the pause was changed
    // by a tap.
    if (engine::Engine::Get().GetInput().GetKeyDown(engine::KeyCode::P)) {
        SetPaused(!IsPaused());
    }
}

void PauseOverlay::SetPaused(bool paused) {
    engine::Engine::Get().SetGamePaused(paused);
    UiWidgetUtil::SetShown(SHADE, paused);
    if (paused) {
        // The texts are picked at every pause instead of at creation, so a language changed in
        // between is respected.
        UiLang::SetText(TXT_PAUSE, UiLang::Pick("ＰＡＵＳＥ", "ポーズ"));
        UiLang::SetText(TXT_HINT, UiLang::Pick("ＰＲＥＳＳ　Ｐ　ＯＲ　ＴＡＰ　ＴＯ　ＧＯ　ＯＮ",
                                               "Ｐキーかタップでつづける"));
    }
}

bool PauseOverlay::IsPaused() const {
    return engine::Engine::Get().IsGamePaused();
}
