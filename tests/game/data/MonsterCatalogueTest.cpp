/*
 * Checks the monster rows served by MonsterParamMaster against totals, ranges and single rows, so
 * that an edited stat, drop or behaviour shows up as a failed test. The loops over the table start
 * at id 1, leaving out row 0, and FIRST_BOSS splits what they read into ordinary monsters and the
 * bosses at the end of the list. Totals catch a change that looks fine by itself, ranges catch an
 * outlier, and the rows written out in full catch values put in the wrong column or row.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Utf8.h"
#include "game/data/MonsterParamMaster.h"

namespace {
// Ids below this are ordinary monsters, and ids from here up to MONSTER_NUM are bosses. With
// CHAMELEON at 162 and NUM at 170 that makes 161 ordinary rows and 8 bosses. A new ordinary
// monster must go before CHAMELEON, or it will be held to the boss rules.
constexpr int FIRST_BOSS = static_cast<int>(MonsterId::ID::CHAMELEON);
constexpr int MONSTER_NUM = static_cast<int>(MonsterId::ID::NUM);

// Lets the loops walk the table by plain number. The cast checks nothing, so the caller must keep
// id below MONSTER_NUM.
const MonsterParamData& Row(int id) {
    return MonsterParamMaster::GetParam(static_cast<MonsterId::ID>(id));
}
}  // namespace

TEST(MonsterCatalogue, StatedCounts) {
    int flyers = 0;
    std::map<MonsterAiId::ID, int> behaviours;
    std::map<AttackId::ID, int> attacks;
    for (int id = 1; id < MONSTER_NUM; ++id) {
        const auto& m = Row(id);
        flyers += m.mFlyFlg ? 1 : 0;
        // Attacks are counted for bosses too, so expectedAttacks adds up to 169, while behaviours
        // are counted below FIRST_BOSS and add up to 161. A key met for the first time starts at
        // zero in std::map.
        ++attacks[m.mNormalAttack];
        if (id < FIRST_BOSS) {
            ++behaviours[m.mMonsterAi];
        }
    }
    EXPECT_EQ(flyers, 44);
    using AI = MonsterAiId::ID;
    const std::map<AI, int> expectedBehaviours = {
        {AI::PAWN, 37},    {AI::ROUNDER, 27}, {AI::TRAVELER, 24}, {AI::LOITERINGER, 23},
        {AI::STALKER, 18}, {AI::RANDOM, 17},  {AI::LOOKER, 13},   {AI::ESCAPE, 2}};
    // Map equality compares keys as well as counts, so a behaviour missing from the list fails the
    // test even when the listed counts are right.
    EXPECT_EQ(behaviours, expectedBehaviours);
    // The count above says that two monsters use ESCAPE. These two lines say which, so handing the
    // behaviour to another monster cannot pass.
    EXPECT_EQ(Row(static_cast<int>(MonsterId::ID::FAIRY)).mMonsterAi, AI::ESCAPE);
    EXPECT_EQ(Row(static_cast<int>(MonsterId::ID::ROADRUNNER)).mMonsterAi, AI::ESCAPE);
    using K = AttackId::ID;
    const std::map<K, int> expectedAttacks = {
        {K::BLOWNORMAL, 83}, {K::SLASHNORMAL, 18}, {K::STINGNORMAL, 10},  {K::SHOCKWAVENORMAL, 9},
        {K::MAGICFIRE, 9},   {K::MAGICDARK, 9},    {K::MAGICEARTH, 7},    {K::MAGICWATER, 6},
        {K::MAGICLIGHT, 5},  {K::DARKBLADE, 5},    {K::HEATBLADE, 2},     {K::EARTHBLADE, 2},
        {K::AQUABLADE, 1},   {K::LIGHTBLADE, 1},   {K::SHOCKWAVEDARK, 1}, {K::SHOCKWAVEEARTH, 1}};
    EXPECT_EQ(attacks, expectedAttacks);
}

// Puts the drops of each row into sets, where repeats vanish, and compares the set sizes with the
// number of real ids. There are 169 rows for 160 weapons and 87 armours, so some pieces are
// dropped by more than one monster.
TEST(MonsterCatalogue, EveryPieceIsSomebodysDrop) {
    std::set<WeaponId::ID> weapons;
    std::set<ArmorId::ID> armors;
    for (int id = 1; id < MONSTER_NUM; ++id) {
        weapons.insert(Row(id).mDropWeapon);
        armors.insert(Row(id).mDropArmor);
    }
    EXPECT_EQ(weapons.count(WeaponId::ID::ZERO), 0u);
    EXPECT_EQ(armors.count(ArmorId::ID::ZERO), 0u);
    // NUM counts the ZERO entry as well, hence the minus one: 161 - 1 = 160 weapons. The checks
    // that ZERO is absent are needed for this, since a set holding ZERO could reach the right size
    // with a real piece missing.
    EXPECT_EQ(weapons.size(), static_cast<size_t>(WeaponId::ID::NUM) - 1);
    EXPECT_EQ(armors.size(), static_cast<size_t>(ArmorId::ID::NUM) - 1);
}

TEST(MonsterCatalogue, RangesAndBossBehaviours) {
    int usualPace = 0;
    for (int id = 1; id < MONSTER_NUM; ++id) {
        const auto& m = Row(id);
        // Adds the monster's file name to failures in this iteration, since the bare numbers would
        // not tell which row broke.
        SCOPED_TRACE(m.mNameFile);
        const auto ai = static_cast<int>(m.mMonsterAi);
        if (id < FIRST_BOSS) {
            EXPECT_GE(m.mStatusHp, 70);
            EXPECT_LE(m.mStatusHp, 160);
            EXPECT_GE(m.mStatusPhysical, 50);
            EXPECT_LE(m.mStatusPhysical, 160);
            EXPECT_GE(m.mStatusMagic, 50);
            EXPECT_LE(m.mStatusMagic, 150);
            EXPECT_GE(m.mTurnInterval, 70);
            EXPECT_LE(m.mTurnInterval, 120);
            usualPace += (m.mTurnInterval >= 90 && m.mTurnInterval <= 110) ? 1 : 0;
            EXPECT_GE(ai, static_cast<int>(MonsterAiId::ID::PAWN));
            EXPECT_LE(ai, static_cast<int>(MonsterAiId::ID::RANDOM));
            // A range cannot leave out single values, so these two behaviours are ruled out for
            // ordinary monsters by name.
            EXPECT_NE(m.mMonsterAi, MonsterAiId::ID::LOITERING_L);
            EXPECT_NE(m.mMonsterAi, MonsterAiId::ID::LOITERING_R);
        } else {
            EXPECT_GE(m.mStatusHp, 70);
            EXPECT_LE(m.mStatusHp, 140);
            EXPECT_GE(m.mStatusPhysical, 80);
            EXPECT_LE(m.mStatusPhysical, 110);
            EXPECT_GE(m.mStatusMagic, 80);
            EXPECT_LE(m.mStatusMagic, 130);
            EXPECT_GE(m.mTurnInterval, 70);
            EXPECT_LE(m.mTurnInterval, 90);
            // Each boss has the behaviour named after it, in the same order.
            EXPECT_EQ(ai - static_cast<int>(MonsterAiId::ID::BOSS_CHAMELEON), id - FIRST_BOSS);
        }
    }
    // More than half of the ordinary monsters must have a turn interval from 90 to 110. Integer
    // division makes the bound 80, so at least 81 are needed. The 161 is written out and has to
    // follow FIRST_BOSS when monsters are added.
    EXPECT_GT(usualPace, 161 / 2);
}

TEST(MonsterCatalogue, TellingRows) {
    using E = ElementalId::ID;
    using AI = MonsterAiId::ID;
    using K = AttackId::ID;
    using W = WeaponId::ID;
    using A = ArmorId::ID;
    // The rows below fill these fields by position. The four stats are all int, so two swapped
    // numbers would still compile.
    struct Case {
        MonsterId::ID mId;
        E mElement;
        bool mFly;
        int mHp, mPhys, mMagic, mTurn;
        AI mAi;
        K mAttack;
        W mWeapon;
        A mArmor;
    };
    // Holds all eight bosses and some rows at the ends of the ranges checked above, such as RAT
    // with 70 HP and GIANTROCK with 160 HP and 160 physical.
    const Case cases[] = {
        {MonsterId::ID::BABYBEAST, E::NORMAL, false, 100, 80, 80, 120, AI::PAWN, K::BLOWNORMAL,
         W::BEAR, A::PRIMITIVE},
        {MonsterId::ID::RAT, E::NORMAL, false, 70, 70, 60, 100, AI::TRAVELER, K::BLOWNORMAL,
         W::RICEBALL, A::RAVER},
        {MonsterId::ID::GOBLINMAGE, E::NORMAL, false, 70, 70, 130, 110, AI::PAWN, K::MAGICDARK,
         W::STAFF, A::MAGICROBE},
        {MonsterId::ID::PROPELLER, E::NORMAL, true, 100, 100, 100, 90, AI::LOITERINGER,
         K::BLOWNORMAL, W::SCISSORS, A::ACADEMIC},
        {MonsterId::ID::GIANTROCK, E::EARTH, false, 160, 160, 60, 120, AI::PAWN, K::BLOWNORMAL,
         W::DRILL, A::IRONARMOR},
        {MonsterId::ID::FAIRY, E::LIGHT, true, 80, 70, 130, 90, AI::ESCAPE, K::MAGICLIGHT,
         W::ANGELROD, A::PRINCESS},
        {MonsterId::ID::ROADRUNNER, E::NORMAL, false, 110, 100, 80, 80, AI::ESCAPE, K::BLOWNORMAL,
         W::TRUMP, A::CATEAR},
        {MonsterId::ID::MIMIC, E::NORMAL, false, 100, 150, 100, 100, AI::LOOKER, K::BLOWNORMAL,
         W::GOLDDICE, A::HEROARMOR},
        {MonsterId::ID::PUDDINGSLIME, E::NORMAL, false, 140, 80, 80, 90, AI::TRAVELER,
         K::BLOWNORMAL, W::CANDY, A::COCK},
        {MonsterId::ID::CHAMELEON, E::NORMAL, false, 70, 80, 100, 90, AI::BOSS_CHAMELEON,
         K::BLOWNORMAL, W::BRANCH, A::RIDERSUIT},
        {MonsterId::ID::WEREWOLF, E::NORMAL, false, 100, 100, 80, 80, AI::BOSS_WEREWOLF,
         K::SLASHNORMAL, W::IRONCLAW, A::TIGERMASK},
        {MonsterId::ID::CACTUSKING, E::EARTH, false, 140, 100, 100, 90, AI::BOSS_CACTUSKING,
         K::STINGNORMAL, W::CACTUS, A::PUMPKIN},
        {MonsterId::ID::MOLER, E::NORMAL, false, 100, 100, 100, 80, AI::BOSS_MOLER, K::BLOWNORMAL,
         W::PICKAXE, A::MOLE},
        {MonsterId::ID::CLIONE, E::WATER, true, 90, 80, 120, 70, AI::BOSS_CLIONE, K::BLOWNORMAL,
         W::CARVINGKNIFE, A::SQUIDRESS},
        {MonsterId::ID::ANUBIS, E::LIGHT, true, 110, 100, 110, 80, AI::BOSS_ANUBIS, K::BLOWNORMAL,
         W::MONKSTAFF, A::PRIEST},
        {MonsterId::ID::CERBERUS, E::FIRE, false, 130, 110, 110, 70, AI::BOSS_CERBERUS,
         K::SLASHNORMAL, W::FLAMBERGE, A::SOLDIER},
        {MonsterId::ID::LUCIFER, E::DARK, true, 140, 100, 130, 80, AI::BOSS_LUCIFER, K::BLOWNORMAL,
         W::BLACKROD, A::DEVILMAN},
    };
    for (const auto& c : cases) {
        const auto& m = MonsterParamMaster::GetParam(c.mId);
        SCOPED_TRACE(m.mNameFile);
        EXPECT_EQ(m.mElementalId, c.mElement);
        EXPECT_EQ(m.mFlyFlg, c.mFly);
        EXPECT_EQ(m.mStatusHp, c.mHp);
        EXPECT_EQ(m.mStatusPhysical, c.mPhys);
        EXPECT_EQ(m.mStatusMagic, c.mMagic);
        EXPECT_EQ(m.mTurnInterval, c.mTurn);
        EXPECT_EQ(m.mMonsterAi, c.mAi);
        EXPECT_EQ(m.mNormalAttack, c.mAttack);
        EXPECT_EQ(m.mDropWeapon, c.mWeapon);
        EXPECT_EQ(m.mDropArmor, c.mArmor);
    }
}

TEST(MonsterCatalogue, Names) {
    struct Case {
        MonsterId::ID mId;
        const char* mFile;
        const char* mEng;
        const char* mJpn;
    };
    const Case cases[] = {
        {MonsterId::ID::BABYBEAST, "babybeast", "ＢＡＢＹＢＥＡＳＴ", "ケダモ"},
        {MonsterId::ID::MISTERFACE, "misterface", "ＭＲ．ＦＡＣＥ", "オヤジガオ"},
        {MonsterId::ID::PROPELLER, "propeller", "ＰＲＯＰＥＬＬＥＲ", "プロペラ―"},
        {MonsterId::ID::REDOGRE, "redogre", "ＲＥＤＯＧＲＥ", "赤鬼"},
        {MonsterId::ID::SLIME, "slime", "ＳＬＩＭＥ", "スライム"},
        {MonsterId::ID::BALLOONGHOST, "balloonghost", "ＢＡＬＯＮＧＨＯＳＴ", "バルーンゴースト"},
        {MonsterId::ID::DEVILSOLDIER, "devilsoldier", "ＤＶＬＳＯＬＤＩＥＲ", "デビルソルジャー"},
        {MonsterId::ID::PUDDINGSLIME, "puddingslime", "ＰＵＤＤＩＮＧ", "プリンスライム"},
        {MonsterId::ID::LUCIFER, "lucifer", "ＬＵＣＩＦＥＲ", "ルシファー"},
    };
    for (const auto& c : cases) {
        const auto& m = MonsterParamMaster::GetParam(c.mId);
        EXPECT_STREQ(m.mNameFile, c.mFile);
        EXPECT_STREQ(m.mNameEng, c.mEng);
        EXPECT_STREQ(m.mNameJpn, c.mJpn);
    }
    for (int id = 1; id < MONSTER_NUM; ++id) {
        // The limit is 10 characters, not 10 bytes. A full-width letter takes three bytes in
        // UTF-8, so ＢＡＬＯＮＧＨＯＳＴ just fits with 10 code points although strlen would give 30.
        EXPECT_LE(engine::Utf8::CountCodePoints(Row(id).mNameEng), 10u) << Row(id).mNameFile;
    }
}
