#pragma once

#include <array>

#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

// The five rows of the carried items; the last row closes the list unless
// the overflow slot holds an item.
class ItemSelectPanel : public engine::Behaviour {
public:
    static constexpr int MAX_ITEM_CARRY_NUM = 4;
    static constexpr int LIST_NUM = MAX_ITEM_CARRY_NUM + 1;

    std::array<engine::UiButton*, LIST_NUM> BTN_LIST{};
    engine::UiText* TXT_LABEL = nullptr;
    engine::SceneObject* CURSOR_ARROW = nullptr;
    engine::UiText* TXT_CURSOR_NEW = nullptr;
    engine::UiImage* IMG_BACK_SCREEN = nullptr;
    engine::SceneObject* ITEM_OVERFLOW_PANEL = nullptr;

    void InitItemSelectPanel();
    void SetCursorArrow(int index);
    void SetCursorNew(int index);
    bool IsCloseButtonEnable() const { return mCloseButtonEnable; }

private:
    const engine::UiButton* GetRow(int index) const;
    engine::UiText* GetButtonLabel(int index) const;

    bool mCloseButtonEnable = true;
};
