/*
 * Compares the weapon and armour tables with known rows and with rules that hold across the rows.
 * Sample rows are looked up by identifier and compared field by field. The walks then step through
 * the numeric identifiers from 1 and check name width, name length, power ranges and ratio digits.
 * Row 0 is left out of them because it is a placeholder, whose dash for a name would not pass as
 * full-width Latin.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Utf8.h"
#include "game/data/ArmorParamMaster.h"
#include "game/data/WeaponParamMaster.h"

namespace {
// Display names are full-width Latin (U+FF01..U+FF5E) or the ideographic space.
bool IsFullWidth(const char* text) {
    // Decodes to code points first, because each of the accepted characters takes three bytes in
    // UTF-8. Ｌ is U+FF2C and passes, a plain L is U+004C and fails; an empty text passes.
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (!((c >= 0xFF01 && c <= 0xFF5E) || c == 0x3000)) {
            return false;
        }
    }
    return true;
}
}  // namespace

TEST(WeaponCatalogue, SampleRows) {
    using S = AttacksetId::ID;
    // A null mJpn marks a row of which only the file name, English name, element and type are
    // compared; its -1 powers and empty sets are fillers that the loop skips.
    struct Case {
        WeaponId::ID mId;
        const char* mFile;
        const char* mEng;
        const char* mJpn;
        ElementalId::ID mElement;
        WeaponTypeId::ID mType;
        int mPhys;
        int mMagic;
        // Ordered as pair 1 normal, pair 1 charge, pair 2 normal and so on; the array got below
        // must list the columns in the same order.
        S mSets[6];
    };
    const Case cases[] = {
        {WeaponId::ID::LONGSWORD,
         "longsword",
         "ＬＯＮＧＳＷＯＲＤ",
         "ロングソード",
         ElementalId::ID::NORMAL,
         WeaponTypeId::ID::SWORD,
         110,
         90,
         {S::ONLY_SLASHNORMAL, S::MAGICBLADE3, S::ONLY_SLASHNORMAL, S::MAGICBLADE3,
          S::ONLY_SLASHNORMAL, S::MAGICBLADE5}},
        {WeaponId::ID::SPEAR,
         "spear",
         "ＳＰＥＡＲ",
         "スピア",
         ElementalId::ID::NORMAL,
         WeaponTypeId::ID::SPEAR,
         100,
         95,
         {S::ONLY_STINGNORMAL, S::ONLY_SPEARNORMAL, S::ONLY_STINGNORMAL, S::ONLY_SPEARNORMAL,
          S::ONLY_STINGNORMAL, S::MAGICBLADE5}},
        {WeaponId::ID::FUMASHURIKEN,
         "fumashuriken",
         "ＦＵＭＡ",
         nullptr,
         ElementalId::ID::DARK,
         WeaponTypeId::ID::DICE,
         -1,
         -1,
         {}},
        {WeaponId::ID::BROOM,
         "broom",
         "ＢＲＯＯＭ",
         "ほうき",
         ElementalId::ID::NORMAL,
         WeaponTypeId::ID::SPEAR,
         90,
         110,
         {S::ONLY_BLOWNORMAL, S::MAGIC5, S::MAGIC5, S::ONLY_SPEARNORMAL, S::MAGIC5,
          S::ONLY_SPEARNORMAL}},
        {WeaponId::ID::SKULL,
         "skull",
         "ＳＫＵＬＬ",
         "ドクロ",
         ElementalId::ID::DARK,
         WeaponTypeId::ID::DICE,
         100,
         110,
         {S::ONLY_BLOWNORMAL, S::ONLY_MAGICDARK, S::ONLY_MAGICDARK, S::MAGIC3, S::ONLY_MAGICDARK,
          S::ONLY_SHOTNORMAL}},
        {WeaponId::ID::REDSCROLL,
         "redscroll",
         "Ｒ．ＳＣＲＯＬＬ",
         nullptr,
         ElementalId::ID::FIRE,
         WeaponTypeId::ID::DICE,
         -1,
         -1,
         {}},
        {WeaponId::ID::CARVINGKNIFE,
         "carvingknife",
         "ＣＲＶＮＧＫＮＩＦ",
         "包丁",
         ElementalId::ID::NORMAL,
         WeaponTypeId::ID::KNIFE,
         75,
         75,
         {S::ONLY_STINGNORMAL, S::ONLY_STINGNORMAL, S::ONLY_STINGNORMAL, S::ONLY_MAGICWATER,
          S::ONLY_STINGNORMAL, S::ONLY_MAGICWATER}},
    };
    for (const auto& c : cases) {
        const auto& w = WeaponParamMaster::GetParam(c.mId);
        SCOPED_TRACE(c.mFile);
        EXPECT_STREQ(w.mNameFile, c.mFile);
        EXPECT_STREQ(w.mNameEng, c.mEng);
        EXPECT_EQ(w.mElemental, c.mElement);
        EXPECT_EQ(w.mWeaponType, c.mType);
        if (c.mJpn == nullptr) {
            continue;
        }
        EXPECT_STREQ(w.mNameJpn, c.mJpn);
        EXPECT_EQ(w.mPhysicalPower, c.mPhys);
        EXPECT_EQ(w.mMagicPower, c.mMagic);
        const S got[6] = {w.mAttackset1Normal, w.mAttackset1Charge, w.mAttackset2Normal,
                          w.mAttackset2Charge, w.mAttackset3Normal, w.mAttackset3Charge};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(got[i], c.mSets[i]) << "column " << i;
        }
    }
}

TEST(WeaponCatalogue, ClassBlocksElementsAndRanges) {
    // Each entry holds the last identifier of its class, in rising order: swords are 1 to 27,
    // knives 28 to 51, hammers 52 to 71, and so on to dice, 133 to 160.
    const std::pair<int, WeaponTypeId::ID> blocks[] = {
        {27, WeaponTypeId::ID::SWORD},  {51, WeaponTypeId::ID::KNIFE},
        {71, WeaponTypeId::ID::HAMMER}, {100, WeaponTypeId::ID::SPEAR},
        {115, WeaponTypeId::ID::BOW},   {132, WeaponTypeId::ID::WAND},
        {160, WeaponTypeId::ID::DICE}};
    std::map<ElementalId::ID, int> elements;
    int block = 0;
    for (int id = 1; id <= 160; ++id) {
        // One step is enough because identifiers rise by one and no class is empty: 28 exceeds 27
        // and moves on to the knives. The last entry ends at 160, so block stays in range only
        // while the loop ends there too.
        if (id > blocks[block].first) {
            ++block;
        }
        const auto& w = WeaponParamMaster::GetParam(static_cast<WeaponId::ID>(id));
        EXPECT_EQ(w.mWeaponType, blocks[block].second) << w.mNameFile;
        EXPECT_EQ(w.mRare, 0);
        EXPECT_TRUE(IsFullWidth(w.mNameEng)) << w.mNameFile;
        // Counts characters, not bytes: nine full-width letters take 27 bytes.
        EXPECT_LE(engine::Utf8::CountCodePoints(w.mNameEng), 9u) << w.mNameFile;
        ++elements[w.mElemental];
        if (w.mWeaponType == WeaponTypeId::ID::HAMMER) {
            EXPECT_GE(w.mPhysicalPower, 135);
            EXPECT_LE(w.mPhysicalPower, 160);
        }
        if (w.mWeaponType == WeaponTypeId::ID::WAND) {
            EXPECT_GE(w.mMagicPower, 120);
            EXPECT_LE(w.mMagicPower, 135);
        }
        if (w.mWeaponType == WeaponTypeId::ID::KNIFE) {
            EXPECT_GE(w.mPhysicalPower, 60);
            EXPECT_LE(w.mPhysicalPower, 95);
            EXPECT_GE(w.mMagicPower, 60);
            EXPECT_LE(w.mMagicPower, 100);
        }
    }
    // The six counts add up to 160, the number of rows walked, so no weapon has another element.
    // Changing one weapon's element alters two of them.
    EXPECT_EQ(elements[ElementalId::ID::NORMAL], 47);
    EXPECT_EQ(elements[ElementalId::ID::EARTH], 30);
    EXPECT_EQ(elements[ElementalId::ID::LIGHT], 24);
    EXPECT_EQ(elements[ElementalId::ID::FIRE], 20);
    EXPECT_EQ(elements[ElementalId::ID::WATER], 20);
    EXPECT_EQ(elements[ElementalId::ID::DARK], 19);
}

TEST(ArmorCatalogue, SampleRowsAndRatioDigits) {
    struct Case {
        ArmorId::ID mId;
        const char* mFile;
        const char* mEng;
        const char* mJpn;
        ElementalId::ID mElement;
        int mPhys;
        int mMagic;
        // Seven decimal digits packed into one number, each checked below to lie from 1 to 7.
        int mRatio;
    };
    const Case cases[] = {
        {ArmorId::ID::HEROARMOR, "heroarmor", "ＨＥＲＯＡＲＭＯＲ", "ブロンズアーマー",
         ElementalId::ID::NORMAL, 130, 80, 6355323},
        {ArmorId::ID::MAGICROBE, "magicrobe", "ＭＡＧＩＣＲＯＢＥ", "ローブ",
         ElementalId::ID::NORMAL, 70, 140, 3513575},
        {ArmorId::ID::BATLEARMR, "batlearmr", "ＢＡＴＬＥＡＲＭＲ", "バトルアーマー",
         ElementalId::ID::NORMAL, 150, 60, 5555323},
    };
    for (const auto& c : cases) {
        const auto& a = ArmorParamMaster::GetParam(c.mId);
        EXPECT_STREQ(a.mNameFile, c.mFile);
        EXPECT_STREQ(a.mNameEng, c.mEng);
        EXPECT_STREQ(a.mNameJpn, c.mJpn);
        EXPECT_EQ(a.mElemental, c.mElement);
        EXPECT_EQ(a.mPhysicalGuard, c.mPhys);
        EXPECT_EQ(a.mMagicGuard, c.mMagic);
        EXPECT_EQ(a.mWeaponRatio, c.mRatio);
    }
    EXPECT_STREQ(ArmorParamMaster::GetParam(ArmorId::ID::DEVILMAN).mNameFile, "devilman");
    for (int id = 1; id < static_cast<int>(ArmorId::ID::NUM); ++id) {
        const auto& a = ArmorParamMaster::GetParam(static_cast<ArmorId::ID>(id));
        EXPECT_TRUE(IsFullWidth(a.mNameEng)) << a.mNameFile;
        EXPECT_LE(engine::Utf8::CountCodePoints(a.mNameEng), 9u) << a.mNameFile;
        int ratio = a.mWeaponRatio;
        // Takes the digits from the right: 6355323 gives 3, 2, 3, 5, 5, 3, 6 and leaves 0. A
        // number with fewer than seven digits fails because a missing digit reads as 0.
        for (int digit = 0; digit < 7; ++digit, ratio /= 10) {
            EXPECT_GE(ratio % 10, 1) << a.mNameFile;
            EXPECT_LE(ratio % 10, 7) << a.mNameFile;
        }
        // Anything left over here means an eighth digit.
        EXPECT_EQ(ratio, 0) << a.mNameFile;
    }
}
