#include "game/maze/ui/ItemDetailPanel.h"

#include "game/ui/StringConverter.h"
#include "game/ui/UiLang.h"

void ItemDetailPanel::InitItemDetail(ItemId::ID id) {
    const bool eng = UiLang::IsEnglish();
    mItemName = ItemId::GetName(id, eng);
    UiLang::SetText(TXT_NAME, mItemName);
    // Full-width like every other line, so it is drawn at their size; the
    // longest runs onto a second line between words.
    UiLang::SetText(TXT_INFO, StringConverter::BreakAtSpaces(
                                  StringConverter::Ascii2FullwidthStr(ItemId::GetInfo(id, eng)),
                                  INFO_LINE_LENGTH));
}
