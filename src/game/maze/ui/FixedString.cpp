/*
 * Looks up the word for STR_ID and puts it into the object's text widget; without a widget nothing
 * is written.
 */
#include "game/maze/ui/FixedString.h"

#include "engine/SceneObject.h"
#include "engine/UiText.h"
#include "game/save/Global.h"

void FixedString::UpdateText() {
    engine::SceneObject* owner = GetSceneObject();
    engine::UiText* text = owner != nullptr ? owner->GetComponent<engine::UiText>() : nullptr;
    if (text != nullptr) {
        text->SetText(StringId::GetStr(STR_ID, Global::Instance().IsEnglish()));
    }
}
