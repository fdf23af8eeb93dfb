#pragma once

#include <cstddef>
#include <string>

#include "engine/Behaviour.h"
#include "engine/UiText.h"
#include "game/ids/ItemId.h"

// The selected item's name and what it does.
class ItemDetailPanel : public engine::Behaviour {
public:
    engine::UiText* TXT_NAME = nullptr;
    engine::UiText* TXT_INFO = nullptr;
    // Full-width characters that fit on one line of TXT_INFO.
    size_t INFO_LINE_LENGTH = 0;

    void InitItemDetail(ItemId::ID id);
    const std::string& GetItemName() const { return mItemName; }

private:
    std::string mItemName;
};
