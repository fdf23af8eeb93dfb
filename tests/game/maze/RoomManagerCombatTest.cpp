/*
 * Checks the exact results of fights, drops, money and items, as the room manager applies them to
 * the hero, the monsters and the save. A usual attack places a monster with Target, fixes the
 * hero's power, enters a normal or charged attack by key, and reads the lost HP through Hit. Stats
 * and save values are written directly so that the expected numbers follow from a base damage of
 * 10. What a step writes stays in place for the rest of the test, so looping cases set their
 * inputs again on each pass.
 */
#include <set>

#include "game/actors/Effect.h"
#include "game/data/AttackParamMaster.h"
#include "game/frame/RandomManager.h"
#include "game/maze/MazeFloorFixture.h"

namespace {
using D = DirectionId::ID;
using M = MonsterId::ID;
}  // namespace

// The hero at (6, 8) facing RIGHT on the entrance floor, one monster at (7, 8).
// Power 2 against guard 0 makes a base damage of 10.
class RoomManagerCombatTest : public MazeFloorFixture {
protected:
    // The fixture's own SetUp has to come before Enter. The entrance floor starts without
    // monsters, so the tests meet only those they place.
    void SetUp() override {
        MazeFloorFixture::SetUp();
        Enter(DungeonId::ID::PLAIN, 0);
    }
    // Zero stats keep the guard from reducing the base damage. The 10000 HP outlast repeated hits:
    // 300 dice rolls of at most 18 take no more than 5400. Distance counts cells along row 8, so 4
    // puts the monster at (10, 8).
    Monster& Target(M id, D facing, int distance = 1) {
        Monster& m = PutMonster(id, 5, 6 + distance, 8, facing);
        m.GetData().mPhysical = 0;
        m.GetData().mMagic = 0;
        m.GetData().mHpMax = m.GetData().mHpNow = 10000;
        return m;
    }
    // Sets both totals, so physical and magic attacks start from the same base. Tests call it
    // after ChangeWeapon, so whatever a new weapon does to the totals is overwritten.
    void SetPower(int power) {
        Hero().GetData().mPhysicalPowerTotalValueAndAmplifier = power;
        Hero().GetData().mMagicPowerTotalValueAndAmplifier = power;
    }
    int Hit(Monster& target, int distance) {
        const int before = target.GetData().mHpNow;
        EXPECT_TRUE(mRoom->AttackPlayer2Monster(&target, distance));
        return before - target.GetData().mHpNow;
    }
    // The order matters: the charge is started, filled to its maximum in one update, and only then
    // is the key sent that turns it into a reserved charged attack. A failing ASSERT leaves this
    // helper only; the calling test goes on.
    void ReserveChargedAttack() {
        Hero().ChargeStart();
        Hero().UpdatePlayer(Player::MAX_CHARGE_COUNT);
        mRoom->InputKey(D::UP);
        ASSERT_TRUE(mRoom->IsPlayersAtkReserveCharge());
    }
};

TEST_F(RoomManagerCombatTest, EveryModifierInItsOrderAndRounding) {
    struct Case {
        const char* mName;
        WeaponId::ID mWeapon;
        M mMonster;
        D mMonsterFacing;
        bool mTired;
        bool mCharged;
        int mDistance;
        bool mMagic;
        int mRingBonus;
        int mExpected;
    };
    const WeaponId::ID sword = WeaponId::ID::LONGSWORD;
    // Charged rows fall by 4 a cell: 22, 18, 10 and 6 at 1, 2, 4 and 5 cells, so past 4 cells a
    // charge is weaker than a normal hit. Halving drops the fraction: 15 becomes 7, and a second
    // halving gives 3. The ring bonus joins the base before the position bonus, so 11 grows to 17,
    // where adding it last would give 16.
    const Case cases[] = {
        {"face to face", sword, M::RAT, D::LEFT, false, false, 1, false, 0, 10},
        {"from behind, tired: 15.5 -> 15, halved", sword, M::RAT, D::RIGHT, true, false, 1, false,
         0, 7},
        {"from the side", sword, M::RAT, D::UP, false, false, 1, false, 0, 15},
        {"charged at 1 cell", sword, M::RAT, D::LEFT, false, true, 1, false, 0, 22},
        {"charged at 2 cells", sword, M::RAT, D::LEFT, false, true, 2, false, 0, 18},
        {"charged at 4 cells keeps the damage", sword, M::RAT, D::LEFT, false, true, 4, false, 0,
         10},
        {"charged at 5 cells", sword, M::RAT, D::LEFT, false, true, 5, false, 0, 6},
        {"sword on a flyer is halved", sword, M::BAT, D::LEFT, false, false, 1, false, 0, 5},
        {"bow on a flyer is not", WeaponId::ID::BOW, M::BAT, D::LEFT, false, false, 1, false, 0,
         10},
        {"magic on a flyer is not", sword, M::BAT, D::LEFT, false, false, 1, true, 0, 10},
        {"flyer from behind while tired", sword, M::BAT, D::RIGHT, true, false, 1, false, 0, 3},
        {"ring bonus of the attack's element", sword, M::RAT, D::LEFT, false, false, 1, false, 3,
         13},
        {"ring bonus then behind", sword, M::RAT, D::DOWN, false, false, 1, false, 1, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        Hero().StopAction();
        Hero().ChangeWeapon(c.mWeapon, 1, 0);
        SetPower(2);
        PlayerStatusData& status = Hero().GetData();
        if (c.mMagic) {
            // Comes after ChangeWeapon, so the spell replaces the weapon's normal attack and is
            // not replaced by it.
            status.mNormalAttackParam = &AttackParamMaster::GetParam(AttackId::ID::MAGICFIRE);
        }
        // The old bonuses are cleared because they would carry over between cases. The slot is
        // picked by the element of the attack in use, so this has to follow the magic override.
        status.mRingData.mElementalBonus.fill(0);
        status.mRingData
            .mElementalBonus[static_cast<size_t>(status.mNormalAttackParam->mElemental)] =
            c.mRingBonus;
        Save().mStatusStaminaNow = 50;
        Monster& target = Target(c.mMonster, c.mMonsterFacing, c.mDistance);
        if (c.mCharged) {
            ReserveChargedAttack();
            // Gives the charged attack the normal attack's parameters, so the charge and the
            // distance are all that set these rows apart from the others.
            Hero().GetData().mChargeAttackParam = Hero().GetData().mNormalAttackParam;
        } else {
            mRoom->InputKey(D::UP);
            ASSERT_FALSE(mRoom->IsPlayersAtkReserveCharge());
        }
        // Stamina is 50 while the attack is entered and drops to 0 only now, so tiredness acts on
        // the damage and not on the key input.
        Save().mStatusStaminaNow = c.mTired ? 0 : 50;
        EXPECT_EQ(Hit(target, c.mDistance), c.mExpected);
    }
}

TEST_F(RoomManagerCombatTest, DiceRollsOneOfSixFactors) {
    Hero().ChangeWeapon(WeaponId::ID::DICE, 1, 0);
    SetPower(2);
    Monster& target = Target(M::BAT, D::LEFT);
    std::set<int> seen;
    // With six equally likely faces, the chance of missing a given one in 300 rolls is (5/6)^300,
    // about 2 in 10^24, so the test does not fail by bad luck.
    for (int i = 0; i < 300; ++i) {
        seen.insert(Hit(target, 1));
    }
    // 10 x 0.25, 0.55, 0.85, 1.15, 1.45, 1.75 rounded; a flyer takes dice in full.
    const std::set<int> faces = {3, 6, 9, 12, 15, 18};
    // Halves round up here, 2.5 to 3 and 17.5 to 18, unlike the tired penalty, which cuts 7.5 to
    // 7. Equal sets mean that each face turned up and no other value did.
    EXPECT_EQ(seen, faces);
}

TEST_F(RoomManagerCombatTest, ADyingTargetIsNotHitAgain) {
    Monster& target = Target(M::RAT, D::LEFT);
    // Kills the target without going through the room manager, so no kill is counted. The refused
    // attack must leave that count at 0.
    target.AddDamage(target.GetData().mHpNow);
    EXPECT_FALSE(mRoom->AttackPlayer2Monster(&target, 1));
    EXPECT_EQ(Save().mDungeonKill, 0);
}

TEST_F(RoomManagerCombatTest, KillCountsHealsAndDropsOnTheCell) {
    Save().mStatusHpNow = 20;
    // Healing is paid per kill: 20 HP plus 4 gives the 24 checked below.
    Hero().GetData().mRingData.mLifeRecoveryByKill = 4;
    Monster& target = Target(M::RAT, D::LEFT);
    target.GetData().mHpNow = 1;
    Hit(target, 1);
    EXPECT_FALSE(target.IsLiveMonstger());
    EXPECT_EQ(Save().mDungeonKill, 1);
    EXPECT_EQ(Save().mStatusHpNow, 24);
    const Trap* drop = Traps().GetTrapByGridPos(7, 8);
    ASSERT_NE(drop, nullptr);
    const bool money =
        drop->GetTrapId() == TrapId::ID::COIN || drop->GetTrapId() == TrapId::ID::COINS;
    // The chance grew by the ring's add value (1), unless it paid out at once.
    EXPECT_EQ(Save().mDropRatioBunshi, money ? 1 : 0);
    // The target stops being live at the hit itself, while its object is switched off later, so a
    // second of play has to pass before this check.
    Play(1.0f);
    EXPECT_FALSE(target.IsEnableMonster()) << "the corpse is gone after its death";
}

TEST_F(RoomManagerCombatTest, BeatingTheBossOpensTheNookAndAlwaysDropsEquipment) {
    Enter(DungeonId::ID::PLAIN, 11);
    Monster& boss = *Monsters().GetEnableMonsterList().front();
    // A copy, not a reference, so the cell where the drop is expected stays the same whatever
    // happens to the boss.
    const GridPositionData cell = boss.GetGridPosition();
    PlaceHero(cell.mPosX + 1, cell.mPosZ, D::LEFT);
    boss.GetData().mHpNow = 1;
    ASSERT_FALSE(mRoom->GetRoomData().IsAbleRideOnBlock(4, 11));
    Hit(boss, 1);
    EXPECT_TRUE(mRoom->GetWallMap().empty());
    EXPECT_TRUE(mRoom->GetRoomData().IsAbleRideOnBlock(4, 11)) << "the way to the stairs is open";
    const Trap* drop = Traps().GetTrapByGridPos(cell.mPosX, cell.mPosZ);
    ASSERT_NE(drop, nullptr);
    EXPECT_NE(drop->GetTrapId(), TrapId::ID::COIN);
    EXPECT_NE(drop->GetTrapId(), TrapId::ID::COINS);
    // Unlike an ordinary kill without money, a boss kill leaves the drop chance at 0 and does not
    // add to it.
    EXPECT_EQ(Save().mDropRatioBunshi, 0);
}

TEST_F(RoomManagerCombatTest, AFullDropChanceGivesEquipmentAndResets) {
    for (int i = 0; i < 20; ++i) {
        Monster& target = Target(M::RAT, D::LEFT);
        // At 100 the chance is full, so equipment must drop on each pass. The kind is still
        // random, hence the 20 passes and the checks that apply to one kind only.
        Save().mDropRatioBunshi = 100;
        Traps().InitTraps(mRoom->GetRoomData(), mRoom->GetDungeonParam(), 1, 0, 1);
        mRoom->DropMonstersMement(&target);
        const Trap* drop = Traps().GetTrapByGridPos(7, 8);
        ASSERT_NE(drop, nullptr);
        const TrapId::ID kind = drop->GetTrapId();
        EXPECT_TRUE(kind == TrapId::ID::WEAPON || kind == TrapId::ID::ARMOR ||
                    kind == TrapId::ID::ITEM || kind == TrapId::ID::RING);
        if (kind == TrapId::ID::WEAPON) {
            EXPECT_EQ(drop->GetTrapWeaponId(), target.GetData().mParam->mDropWeapon);
            // The weapon takes the monster's own level, 5 as set by Target, while an item drops at
            // level 1.
            EXPECT_EQ(drop->GetTrapLevel(), 5);
        }
        if (kind == TrapId::ID::ITEM) {
            EXPECT_EQ(drop->GetTrapLevel(), 1);
        }
        EXPECT_EQ(Save().mDropRatioBunshi, 0);
    }
}

TEST_F(RoomManagerCombatTest, SpecialMonstersLeaveTheirOwnDrops) {
    struct Case {
        M mMonster;
        TrapId::ID mDrop;
        int mLevel;
    };
    // Target makes level 5 monsters, so twice the level is 10.
    const Case cases[] = {{M::ROADRUNNER, TrapId::ID::MEAT, 10},
                          {M::PUDDINGSLIME, TrapId::ID::CAKE, 10}};
    for (const Case& c : cases) {
        Monster& target = Target(c.mMonster, D::LEFT);
        Traps().InitTraps(mRoom->GetRoomData(), mRoom->GetDungeonParam(), 1, 0, 1);
        Save().mDropRatioBunshi = 0;
        mRoom->DropMonstersMement(&target);
        const Trap* drop = Traps().GetTrapByGridPos(7, 8);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->GetTrapId(), c.mDrop);
        EXPECT_EQ(drop->GetTrapLevel(), c.mLevel) << "twice the monster's level";
    }
    // A mimic's weapon-or-armour roll follows the dive seed and the kill count.
    for (int kills = 0; kills < 6; ++kills) {
        Monster& mimic = Target(M::MIMIC, D::LEFT);
        Traps().InitTraps(mRoom->GetRoomData(), mRoom->GetDungeonParam(), 1, 0, 1);
        Save().mDropRatioBunshi = 0;
        // DropMonstersMement is called without a kill, so the kill count that feeds the roll has
        // to be set by hand.
        Save().mDungeonKill = kills;
        mRoom->DropMonstersMement(&mimic);
        const int seed = Save().mDungeonSeed + kills;
        // Repeats the roll with the dive seed plus the kill count. The same seed then picks the
        // weapon or armour itself, which makes the whole drop repeatable.
        const bool weapon = RandomManager::Instance().GetRandBySeed(seed) < 0.5f;
        const Trap* drop = Traps().GetTrapByGridPos(7, 8);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->GetTrapId(), weapon ? TrapId::ID::WEAPON : TrapId::ID::ARMOR);
        if (weapon) {
            EXPECT_EQ(drop->GetTrapWeaponId(), WeaponId::GetRandomWeaponBySeed(seed));
        } else {
            EXPECT_EQ(drop->GetTrapArmorId(), ArmorId::GetRandomArmorBySeed(seed));
        }
    }
}

TEST_F(RoomManagerCombatTest, MonsterHitsOnTheHero) {
    struct Case {
        const char* mName;
        D mMonsterFacing;
        bool mTired;
        int mExpected;
    };
    // Only the attacker's facing changes; its cell stays (7, 8). Facing RIGHT like the hero counts
    // as an attack from behind. Tiredness doubles the damage after the position bonus: from the
    // side 10 becomes 15, then 30.
    const Case cases[] = {
        {"face to face", D::LEFT, false, 10},
        {"from behind", D::RIGHT, false, 15},
        {"tired", D::LEFT, true, 20},
        {"tired, from the side", D::DOWN, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        Monster& attacker = Target(M::RAT, c.mMonsterFacing);
        attacker.GetData().mPhysical = 2;
        Hero().GetData().mPhysicalGuardTotalValueAndAmplifier = 0;
        Save().mStatusHpNow = 50;
        Save().mStatusStaminaNow = c.mTired ? 0 : 10;
        mRoom->AttackEnemy2Player(&attacker);
        EXPECT_EQ(Save().mStatusHpNow, 50 - c.mExpected);
        EXPECT_EQ(attacker.GetCurrentAction(), Monster::ACTION::HOP);
    }
    // A named spell uses the magic values.
    Monster& caster = Target(M::RAT, D::LEFT);
    // The physical value is still 0 from Target, so the 10 damage below can only come from the
    // magic value.
    caster.GetData().mMagic = 2;
    Hero().GetData().mMagicGuardTotalValueAndAmplifier = 0;
    Save().mStatusHpNow = 50;
    Save().mStatusStaminaNow = 10;
    const AttackParamData& spell = AttackParamMaster::GetParam(AttackId::ID::MAGICFIRE);
    mRoom->AttackEnemy2Player(&caster, &spell);
    // The hero's armour is NORMAL: the spell's element neither beats nor loses.
    EXPECT_EQ(Save().mStatusHpNow, 40);
    EXPECT_EQ(Hero().DAMAGE_EFFECT->GetEffectId(), spell.mEffect);
}

TEST_F(RoomManagerCombatTest, MoneyIsCappedButGatheredCoinsCountInFull) {
    // 999989 + 20 would be 1000009, so the purse stops at 999999, while the dive's coin count
    // takes the full 20.
    Save().mMoney = 999989;
    mRoom->PresentMoney(20);
    EXPECT_EQ(Save().mMoney, 999999);
    EXPECT_EQ(Save().mDungeonGetCoin, 20);
    // Placed on the hero's own cell (6, 8), where TakePlayersTrap collects it. A pile of level 7
    // pays 8.
    ASSERT_TRUE(Traps().PutTrap(TrapId::ID::COINS, 7, 1, 6, 8, D::RIGHT));
    Save().mMoney = 0;
    mRoom->TakePlayersTrap();
    EXPECT_EQ(Save().mMoney, 8) << "a pile pays its level plus the coin value";
}

TEST_F(RoomManagerCombatTest, ItemsRestoreTheirShareOfTheMaxima) {
    struct Case {
        ItemId::ID mItem;
        int mHp;
        int mStamina;
    };
    // From HP 10 / 100 and stamina 10 / 200.
    const Case cases[] = {
        {ItemId::ID::HERB, 60, 10},         {ItemId::ID::LUNCH_BOX, 10, 110},
        {ItemId::ID::ENERGY_DRINK, 40, 70}, {ItemId::ID::HP_POTION, 100, 10},
        {ItemId::ID::ST_POTION, 10, 200},   {ItemId::ID::POTION, 60, 110},
        {ItemId::ID::ELIXIR, 100, 200},     {ItemId::ID::ANTIDOTE, 10, 10},
        {ItemId::ID::ZERO, 10, 10},
    };
    // Shares are taken from the maximum and added to the present value: a herb gives 10 + 50 = 60
    // HP, and an energy drink adds 30 percent to both, reaching 40 HP and 70 stamina. A full
    // potion stops at the maximum, 100 and not 110.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mItem));
        Save().mStatusHpMax = 100;
        Save().mStatusHpNow = 10;
        Save().mStatusStaminaMax = 200;
        Save().mStatusStaminaNow = 10;
        mRoom->DoUsePlayersItem(c.mItem);
        EXPECT_EQ(Save().mStatusHpNow, c.mHp);
        EXPECT_EQ(Save().mStatusStaminaNow, c.mStamina);
    }
    Save().mStatusHpMax = 1;
    Save().mStatusHpNow = 0;
    mRoom->DoUsePlayersItem(ItemId::ID::HERB);
    EXPECT_EQ(Save().mStatusHpNow, 0) << "half of 1 is nothing";
}

TEST_F(RoomManagerCombatTest, CleanerErasesTheWalls) {
    Enter(DungeonId::ID::PLAIN, 11);
    ASSERT_FALSE(mRoom->GetWallMap().empty());
    // IsAbleUsePlayersItem refuses the cleaner in this boss room, yet DoUsePlayersItem still
    // carries out the effect. Asking for permission is therefore up to the caller.
    mRoom->DoUsePlayersItem(ItemId::ID::CLEANER);
    EXPECT_TRUE(mRoom->GetWallMap().empty());
}
