/*
 * Picks random items and supplies their texts. Both draw methods take a number from 0 to 99 and
 * hand it to ItemByDraw, so shared-stream and seeded items follow the same odds; the text methods
 * both go through FindText, which decides what counts as a known item. The two tables are ordered
 * differently: texts by item number, chances by rising bound.
 */
#include "game/ids/ItemId.h"

#include <array>

#include "game/frame/RandomManager.h"

namespace {
struct ItemText {
    const char* mNameEng;
    const char* mNameJpn;
    const char* mInfoEng;
    const char* mInfoJpn;
};

constexpr std::array<ItemText, static_cast<size_t>(ItemId::ID::NUM)> ITEM_TEXTS = {{
    {"ー", "ー", "ー", "ー"},                                                      // ZERO
    {"ＨＥＲＢ", "やくそう", "HP RECOVERY (50%)", "ＨＰ回復(５０％)"},             // HERB
    {"ＬＵＮＣＨ ＢＯＸ", "おべんとう", "ST RECOVERY (50%)", "ＳＴ回復(５０％)"},  // LUNCH_BOX
    {"Ｅ ＤＲＩＮＫ", "エナジードリンク", "HP&ST RECOVERY (30%)",
     "ＨＰ＆ＳＴ回復(３０％)"},  // ENERGY_DRINK
    {"ＨＰ ＰＯＴＩＯＮ", "ＨＰポーション", "HP RECOVERY (100%)",
     "ＨＰ回復(１００％)"},  // HP_POTION
    {"ＳＴ ＰＯＴＩＯＮ", "ＳＴポーション", "ST RECOVERY (100%)",
     "ＳＴ回復(１００％)"},                                                            // ST_POTION
    {"ＰＯＴＩＯＮ", "ポーション", "HP&ST RECOVERY (50%)", "ＨＰ＆ＳＴ回復(５０％)"},  // POTION
    {"ＥＬＩＸＩＲ", "エリクサー", "HP&ST RECOVERY (100%)", "ＨＰ＆ＳＴ回復(１００％)"},  // ELIXIR
    {"ＬＡＤＤＥＲ", "なわばしご", "GO NEXT FLOOR", "次の階へ移動"},                      // LADDER
    {"ＣＬＥＡＮＥＲ", "ブロッククリーナー", "ERASE ALL WALLS", "フロア内の壁を消す"},    // CLEANER
    {"ＡＮＴＩＤＯＴＥ", "どくけしそう", "DISABLING POISON", "フロア内の毒を無効化"},  // ANTIDOTE
}};

constexpr const char* UNKNOWN_TEXT = "？？？";

// Upper bounds (exclusive) of the draw 0..99 for each item, in table order.
struct ItemChance {
    int mBelow;
    ItemId::ID mItem;
};

// An item's chance is its bound minus the previous one: HERB gets 20 in 100, POTION 85 - 80 = 5,
// ELIXIR only the draw 95. Bounds must rise and end at 100.
constexpr std::array<ItemChance, 10> ITEM_CHANCES = {{
    {20, ItemId::ID::HERB},
    {40, ItemId::ID::LUNCH_BOX},
    {60, ItemId::ID::ENERGY_DRINK},
    {70, ItemId::ID::HP_POTION},
    {80, ItemId::ID::ST_POTION},
    {85, ItemId::ID::POTION},
    {90, ItemId::ID::LADDER},
    {95, ItemId::ID::CLEANER},
    {96, ItemId::ID::ELIXIR},
    {100, ItemId::ID::ANTIDOTE},
}};

ItemId::ID ItemByDraw(int n) {
    for (const auto& chance : ITEM_CHANCES) {
        if (n < chance.mBelow) {
            return chance.mItem;
        }
    }
    // Reached only by a draw of 100 or more, which the callers' range excludes.
    return ITEM_CHANCES.back().mItem;
}

const ItemText* FindText(ItemId::ID id) {
    // Negative ids become huge when cast, so they fail the size test and give null, which the text
    // methods turn into UNKNOWN_TEXT.
    const auto index = static_cast<size_t>(id);
    return index < ITEM_TEXTS.size() ? &ITEM_TEXTS[index] : nullptr;
}
}  // namespace

ItemId::ID ItemId::GetRandomItem() {
    return ItemByDraw(RandomManager::Instance().GetIntRand(0, 100));
}

ItemId::ID ItemId::GetRandomItemBySeed(int seed) {
    return ItemByDraw(RandomManager::Instance().GetIntRandBySeed(0, 100, seed));
}

std::string ItemId::GetName(ID id, bool eng) {
    const ItemText* text = FindText(id);
    if (text == nullptr) {
        return UNKNOWN_TEXT;
    }
    return eng ? text->mNameEng : text->mNameJpn;
}

std::string ItemId::GetInfo(ID id, bool eng) {
    const ItemText* text = FindText(id);
    if (text == nullptr) {
        return UNKNOWN_TEXT;
    }
    return eng ? text->mInfoEng : text->mInfoJpn;
}

// Everything not listed here passes, including ZERO and unknown numbers.
bool ItemId::IsAbleUseLastFloor(ID id) {
    return id != ID::LADDER && id != ID::CLEANER;
}
