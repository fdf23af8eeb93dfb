/*
 * Pins the exact words that ItemId and StringId return, where the flag true asks for English and
 * false for Japanese. The tables also hold ids outside the defined range, which must give a fixed
 * fallback. The last-floor rule is checked by walking through the item ids in turn.
 */
#include <gtest/gtest.h>

#include "game/ids/ItemId.h"
#include "game/ids/StringId.h"

TEST(ItemIdText, NamesAndDescriptions) {
    using I = ItemId::ID;
    struct Case {
        I mItem;
        const char* mNameEng;
        const char* mNameJpn;
        const char* mInfoEng;
        const char* mInfoJpn;
    };
    // ZERO is an entry of its own with a single dash for every text, while NUM and -1 share the
    // fallback of three question marks, so a lookup must check both ends of its range.
    const Case cases[] = {
        {I::ZERO, "ー", "ー", "ー", "ー"},
        {I::HERB, "ＨＥＲＢ", "やくそう", "HP RECOVERY (50%)", "ＨＰ回復(５０％)"},
        {I::LUNCH_BOX, "ＬＵＮＣＨ ＢＯＸ", "おべんとう", "ST RECOVERY (50%)", "ＳＴ回復(５０％)"},
        {I::ENERGY_DRINK, "Ｅ ＤＲＩＮＫ", "エナジードリンク", "HP&ST RECOVERY (30%)",
         "ＨＰ＆ＳＴ回復(３０％)"},
        {I::ELIXIR, "ＥＬＩＸＩＲ", "エリクサー", "HP&ST RECOVERY (100%)",
         "ＨＰ＆ＳＴ回復(１００％)"},
        {I::ANTIDOTE, "ＡＮＴＩＤＯＴＥ", "どくけしそう", "DISABLING POISON",
         "フロア内の毒を無効化"},
        {I::NUM, "？？？", "？？？", "？？？", "？？？"},
        {static_cast<I>(-1), "？？？", "？？？", "？？？", "？？？"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemId::GetName(c.mItem, true), c.mNameEng);
        EXPECT_EQ(ItemId::GetName(c.mItem, false), c.mNameJpn);
        EXPECT_EQ(ItemId::GetInfo(c.mItem, true), c.mInfoEng);
        EXPECT_EQ(ItemId::GetInfo(c.mItem, false), c.mInfoJpn);
    }
}

TEST(ItemIdText, LadderAndCleanerAreUselessOnTheLastFloor) {
    // The loop includes NUM, so a value past the last item still counts as usable.
    for (int i = 0; i <= static_cast<int>(ItemId::ID::NUM); ++i) {
        const auto item = static_cast<ItemId::ID>(i);
        EXPECT_EQ(ItemId::IsAbleUseLastFloor(item),
                  item != ItemId::ID::LADDER && item != ItemId::ID::CLEANER);
    }
}

TEST(StringIdText, FixedWords) {
    using S = StringId::ID;
    // Unlike ItemId, an id without a word gives an empty string here, in both languages.
    const std::tuple<S, const char*, const char*> cases[] = {
        {S::YES, "ＹＥＳ", "はい"},         {S::NO, "ＮＯ", "いいえ"},
        {S::CLOSE, "ＣＬＯＳＥ", "とじる"}, {S::EQUIP, "EQUIP", "そうび"},
        {S::SELL, "SELL", "うる"},          {S::ZERO, "", ""},
        {static_cast<S>(6), "", ""},        {static_cast<S>(-1), "", ""}};
    for (const auto& [id, eng, jpn] : cases) {
        EXPECT_EQ(StringId::GetStr(id, true), eng);
        EXPECT_EQ(StringId::GetStr(id, false), jpn);
    }
}
