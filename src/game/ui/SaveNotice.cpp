/*
 * Shows a short notice when the save writer's failure count changes. CreateSaveNotice builds the
 * hidden panel and remembers the count of that moment. Update compares the current count with the
 * remembered one, calls Show on a difference, and hides the panel when the countdown runs out.
 */
#include "game/ui/SaveNotice.h"

#include "engine/SceneObject.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "game/save/Global.h"
#include "game/ui/UiLang.h"
#include "game/ui/UiStyle.h"
#include "game/ui/UiWidgetUtil.h"

using engine::SceneObject;

namespace {

int FailureCount() {
    return Global::Instance().GetSaveWriter().GetFailureCount();
}

}  // namespace

SaveNotice* SaveNotice::CreateSaveNotice() {
    SceneObject* root = SceneObject::Create("SaveNotice");
    auto* notice = root->AddComponent<SaveNotice>();
    root->AddComponent<engine::UiCanvas>()->mSortOrder = SORT_ORDER;
    root->AddComponent<engine::UiRect>()->SetStretch();

    // Anchor and pivot are both top centre, so the panel hangs from the upper edge with a gap of 6
    // units.
    SceneObject* panel = UiStyle::CreateRect("NoticePanel", root, {0.0f, -6.0f}, {700.0f, 56.0f},
                                             {0.5f, 1.0f}, {0.5f, 1.0f});
    auto* shade = panel->AddComponent<engine::UiImage>();
    shade->mColor = UiStyle::SHADE_COLOR;
    // Keeps the backing image from catching taps meant for the scene below.
    shade->mRaycastTarget = false;
    notice->PANEL = panel;
    notice->TXT_NOTICE =
        UiStyle::CreateLabel("TxtSaveNotice", panel, {0.0f, 0.0f}, {680.0f, 48.0f}, 26.0f);
    notice->TXT_NOTICE->mShadow = true;
    panel->SetActive(false);
    // Failures before this scene were told in the scene they happened in.
    notice->mSeenFailures = FailureCount();
    return notice;
}

void SaveNotice::Update(float deltaTime) {
    const int failures = FailureCount();
    // The count is stored before showing, so one change triggers one notice; several failures
    // between two updates also give just one.
    if (failures != mSeenFailures) {
        mSeenFailures = failures;
        Show();
    }
    if (mShowCount > 0.0f) {
        // Runs only while a notice is up, so the panel is hidden once, in the update where the
        // count reaches zero.
        mShowCount -= deltaTime;
        if (mShowCount <= 0.0f) {
            UiWidgetUtil::SetShown(PANEL, false);
        }
    }
}

// A further failure while the notice is up sets the full 4 seconds again, so the time is extended
// and not added up.
void SaveNotice::Show() {
    UiLang::SetText(TXT_NOTICE,
                    UiLang::Pick("ＣＯＵＬＤ　ＮＯＴ　ＳＡＶＥ　－　ＷＩＬＬ　ＴＲＹ　ＡＧＡＩＮ",
                                 "セーブできませんでした　つぎにまたためします"));
    UiWidgetUtil::SetShown(PANEL, true);
    mShowCount = SHOW_SECONDS;
}

// PANEL must be set, as CreateSaveNotice does.
bool SaveNotice::IsShown() const {
    return PANEL->IsActiveSelf();
}
