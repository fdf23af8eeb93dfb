#include "game/maze/ui/ItemDetailPanel.h"

#include "game/ui/UiLang.h"

void ItemDetailPanel::InitItemDetail(ItemId::ID id) {
    const bool eng = UiLang::IsEnglish();
    mItemName = ItemId::GetName(id, eng);
    UiLang::SetText(TXT_NAME, mItemName);
    UiLang::SetText(TXT_INFO, ItemId::GetInfo(id, eng));
}
