/*
 * Pins rows of the dungeon, attack, attack set and ring tables. The test of the physical attacks
 * leans on the id layout: attacks and effects come in runs of six in element order, so a first id
 * and an offset reach a whole run. Most of the others look up chosen rows, while the ring test
 * walks its whole table to check one rule with two exceptions.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/AttackParamMaster.h"
#include "game/data/AttacksetMaster.h"
#include "game/data/DungeonParamMaster.h"
#include "game/data/RingParamMaster.h"

TEST(DungeonTable, Rows) {
    struct Case {
        DungeonId::ID mId;
        const char* mEng;
        const char* mJpn;
        int mBaseLevel;
        FloorTypeId::ID mFloor;
        MonsterId::ID mBoss;
        WeaponGachaId::ID mWeaponGacha;
    };
    // ZERO is a filled row with level 1, a plain floor and SLIME as its boss. Its English name is
    // an ASCII hyphen and its Japanese name a full-width one, so the two strings are not
    // interchangeable.
    const Case cases[] = {
        {DungeonId::ID::ZERO, "-", "－", 1, FloorTypeId::ID::PLAIN, MonsterId::ID::SLIME,
         WeaponGachaId::ID::NORMAL},
        {DungeonId::ID::ENDLESS, "ＥＮＤＬＥＳＳ", "無限ダンジョン", 300, FloorTypeId::ID::ZERO,
         MonsterId::ID::SLIME, WeaponGachaId::ID::NORMAL},
        {DungeonId::ID::CAVE, "ＣＡＶＥ", "洞窟", 50, FloorTypeId::ID::CAVE, MonsterId::ID::MOLER,
         WeaponGachaId::ID::DARK},
        {DungeonId::ID::VOLCANO, "ＶＯＬＣＡＮＯ", "火山", 180, FloorTypeId::ID::VOLCANO,
         MonsterId::ID::CERBERUS, WeaponGachaId::ID::FIRE},
        {DungeonId::ID::LUCIFER_PALACE, "ＬＵＣＩＦＥＲ\u3000ＰＡＬＡＣＥ", "魔王城", 250,
         FloorTypeId::ID::LUCIFER, MonsterId::ID::LUCIFER, WeaponGachaId::ID::LUCIFER},
    };
    for (const auto& c : cases) {
        const auto& d = DungeonParamMaster::GetParam(c.mId);
        EXPECT_STREQ(d.mNameEng, c.mEng);
        EXPECT_STREQ(d.mNameJpn, c.mJpn);
        EXPECT_EQ(d.mBaseLevel, c.mBaseLevel);
        EXPECT_EQ(d.mFloorType, c.mFloor);
        EXPECT_EQ(d.mBoss, c.mBoss);
        EXPECT_EQ(d.mDungeonWeaponGacha, c.mWeaponGacha);
    }
    // The armour gacha has no column in Case, so one row is checked by itself.
    EXPECT_EQ(DungeonParamMaster::GetParam(DungeonId::ID::FOREST).mDungeonArmorGacha,
              ArmorGachaId::ID::EARTH);
    // The palace's two words are parted by an ideographic space, not an ASCII one.
    EXPECT_NE(std::string(DungeonParamMaster::GetParam(DungeonId::ID::LUCIFER_PALACE).mNameEng)
                  .find("\xE3\x80\x80"),
              std::string::npos);
}

TEST(AttackTable, ElementAndEffectFamiliesOfThePhysicalBlocks) {
    // One run of six attacks that share distance, magic flag, sound and motion flag and differ in
    // element and effect.
    struct Block {
        AttackId::ID mFirst;
        EffectId::ID mFirstEffect;
        int mDistance;
        bool mMagic;
        SoundId::ID mSound;
    };
    // Spears and arrows use the sting effects and shots use the blow effects, so mFirstEffect
    // cannot be told from the attack's name. The shockwave run is the one here with the magic flag
    // set.
    const Block blocks[] = {
        {AttackId::ID::SLASHNORMAL, EffectId::ID::SLASH_NORMAL, 1, false, SoundId::ID::SE_SLASH},
        {AttackId::ID::STINGNORMAL, EffectId::ID::STING_NORMAL, 1, false, SoundId::ID::SE_SLASH},
        {AttackId::ID::BLOWNORMAL, EffectId::ID::BLOW_NORMAL, 1, false, SoundId::ID::SE_BLOW},
        {AttackId::ID::SPEARNORMAL, EffectId::ID::STING_NORMAL, 2, false, SoundId::ID::SE_SLASH},
        {AttackId::ID::SHOTNORMAL, EffectId::ID::BLOW_NORMAL, 4, false, SoundId::ID::SE_BLOW},
        {AttackId::ID::ARROWNORMAL, EffectId::ID::STING_NORMAL, 4, false, SoundId::ID::SE_BLOW},
        {AttackId::ID::SHOCKWAVENORMAL, EffectId::ID::SHOCKWAVE_NORMAL, 2, true,
         SoundId::ID::SE_SHOCKWAVE},
    };
    for (const auto& block : blocks) {
        for (int e = 0; e < 6; ++e) {
            // The element number is added to the first id of the run. SPEARNORMAL is 19, so e = 5
            // reads attack 24 and expects the effect five past STING_NORMAL. An id inserted inside
            // a run would shift the rest and break the match.
            const auto id = static_cast<AttackId::ID>(static_cast<int>(block.mFirst) + e);
            const auto& a = AttackParamMaster::GetParam(id);
            EXPECT_EQ(a.mElemental, static_cast<ElementalId::ID>(e)) << static_cast<int>(id);
            EXPECT_EQ(a.mEffect,
                      static_cast<EffectId::ID>(static_cast<int>(block.mFirstEffect) + e));
            EXPECT_EQ(a.mDistance, block.mDistance);
            EXPECT_EQ(a.mMagicFlg, block.mMagic);
            EXPECT_EQ(a.mSound, block.mSound);
            // Holds for the shockwaves as well: they have mMagicFlg set but no magic motion, so
            // one flag does not imply the other.
            EXPECT_FALSE(a.mMagicMotionFlg);
        }
    }
    // The loop works on numbers alone. This pair is named outright, to tie its offsets to real
    // enumerators.
    EXPECT_EQ(AttackParamMaster::GetParam(AttackId::ID::SPEARWATER).mEffect,
              EffectId::ID::STING_WATER);
}

// These texts must stay exactly as they are in the table, even where they differ from the id:
// STINGDARK reads SLASH and HEATBLADE reads HEARTBLADE. Changing one to match its id fails here.
TEST(AttackTable, NamesThatLookLikeSlipsButAreNot) {
    EXPECT_STREQ(AttackParamMaster::GetParam(AttackId::ID::STINGDARK).mNameEng, "SLASH");
    EXPECT_STREQ(AttackParamMaster::GetParam(AttackId::ID::STINGNORMAL).mNameJpn, "斬撃");
    EXPECT_STREQ(AttackParamMaster::GetParam(AttackId::ID::HEATBLADE).mNameEng, "HEARTBLADE");
    EXPECT_STREQ(AttackParamMaster::GetParam(AttackId::ID::ARROWEARTH).mNameEng, "EARTH ARROW");
    EXPECT_STREQ(AttackParamMaster::GetParam(AttackId::ID::ARROWEARTH).mNameJpn, "石の矢");
    EXPECT_STREQ(AttackParamMaster::GetParam(AttackId::ID::MAGICDARK).mNameJpn, "ダークネス");
    const auto& spell = AttackParamMaster::GetParam(AttackId::ID::MAGICLIGHT);
    EXPECT_EQ(spell.mDistance, 3);
    EXPECT_TRUE(spell.mMagicMotionFlg);
    EXPECT_EQ(spell.mSound, SoundId::ID::SE_MAGIC_LIGHT);
    // Unlike the spell above, a blade attack has the magic flag without the magic motion.
    const auto& blade = AttackParamMaster::GetParam(AttackId::ID::EARTHBLADE);
    EXPECT_TRUE(blade.mMagicFlg);
    EXPECT_FALSE(blade.mMagicMotionFlg);
    EXPECT_EQ(blade.mSound, SoundId::ID::SE_EARTH_BLADE);
    EXPECT_EQ(blade.mEffect, EffectId::ID::EARTH_BLADE);
}

TEST(AttacksetTable, MixedSetsInSlotOrder) {
    using K = AttackId::ID;
    struct Case {
        AttacksetId::ID mId;
        K mSlots[5];
    };
    const Case cases[] = {
        {AttacksetId::ID::ZERO, {K::ZERO, K::ZERO, K::ZERO, K::ZERO, K::ZERO}},
        {AttacksetId::ID::MAGICBLADE3,
         {K::HEATBLADE, K::AQUABLADE, K::EARTHBLADE, K::SLASHNORMAL, K::SLASHNORMAL}},
        {AttacksetId::ID::ONLY_SHOCKWAVE,
         {K::SHOCKWAVENORMAL, K::SHOCKWAVENORMAL, K::SHOCKWAVENORMAL, K::SHOCKWAVENORMAL,
          K::SHOCKWAVENORMAL}},
        {AttacksetId::ID::ARROW3,
         {K::ARROWFIRE, K::ARROWWATER, K::ARROWEARTH, K::ARROWNORMAL, K::ARROWNORMAL}},
        {AttacksetId::ID::BOW,
         {K::BLOWNORMAL, K::BLOWNORMAL, K::BLOWNORMAL, K::BLOWNORMAL, K::BLOWFIRE}},
        {AttacksetId::ID::WAND,
         {K::BLOWNORMAL, K::BLOWNORMAL, K::MAGICFIRE, K::MAGICWATER, K::MAGICEARTH}},
        {AttacksetId::ID::MAGIC5,
         {K::MAGICFIRE, K::MAGICWATER, K::MAGICEARTH, K::MAGICLIGHT, K::MAGICDARK}},
    };
    for (const auto& c : cases) {
        const auto& s = AttacksetMaster::GetParam(c.mId);
        // The slots are five separate members, so they are copied into an array in slot order and
        // compared by index. Order counts: BOW must have BLOWFIRE in slot 4, and the same five
        // attacks in another order would fail.
        const K got[5] = {s.mAttack0, s.mAttack1, s.mAttack2, s.mAttack3, s.mAttack4};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(got[i], c.mSlots[i]) << static_cast<int>(c.mId) << " slot " << i;
        }
    }
}

// A ring's stored maximum is its level interval times 9999, so MONKRING with interval 6 must hold
// 6 * 9999 = 59994. ZERO and THIEFRING are outside the rule, with fixed maxima of 999 and 900. A
// ring added to PARAM_MAP is held to the rule without a change here.
TEST(RingTable, MaxLevelIsNineThousandNineHundredNinetyNineShownLevels) {
    for (const auto& ring : RingParamMaster::PARAM_MAP) {
        if (ring.mRingId == RingId::ID::ZERO) {
            EXPECT_EQ(ring.mMaxLevel, 999);
        } else if (ring.mRingId == RingId::ID::THIEFRING) {
            EXPECT_EQ(ring.mMaxLevel, 900);
        } else {
            EXPECT_EQ(ring.mMaxLevel, ring.mLevelInterval * 9999) << ring.mNameEng;
        }
    }
    const auto& stamina = RingParamMaster::GetParam(RingId::ID::STAMINRING);
    EXPECT_STREQ(stamina.mNameEng, "ＳＴＡＭＮＲＩＮＧ");
    EXPECT_STREQ(stamina.mInfoJpn, "フロア移動時にＳＴ回復");
    const auto& monk = RingParamMaster::GetParam(RingId::ID::MONKRING);
    EXPECT_STREQ(monk.mInfoEng, "PHYSICAL ATK & DEF UP");
    EXPECT_EQ(monk.mLevelInterval, 6);
    // The dash is the full-width one, even in the English text.
    EXPECT_STREQ(RingParamMaster::GetParam(RingId::ID::ZERO).mInfoEng, "－");
}
