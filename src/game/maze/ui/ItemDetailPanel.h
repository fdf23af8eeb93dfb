#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/UiText.h"
#include "game/ids/ItemId.h"

// The selected item's name and what it does.
class ItemDetailPanel : public engine::Behaviour {
public:
    engine::UiText* TXT_NAME = nullptr;
    engine::UiText* TXT_INFO = nullptr;

    void InitItemDetail(ItemId::ID id);
    const std::string& GetItemName() const { return mItemName; }

private:
    std::string mItemName;
};
