/*
 * Drives the room manager with the inputs a player gives and checks the outcome in the hero, the
 * save data, the monsters, the traps and the markers. The tests press a key or start a charge, let
 * time pass with Play, then compare cells, HP, stamina or effects with worked-out numbers. Some
 * results exist as soon as InputKey returns, such as spent stamina, poison damage and a reserved
 * blow; the blow itself lands only once its delay has been played. Tests of that moment call
 * InputKey directly, others go through Input, which plays the motion out.
 */
#include <algorithm>

#include "engine/SceneObject.h"
#include "game/actors/Effect.h"
#include "game/data/AttackParamMaster.h"
#include "game/frame/RandomManager.h"
#include "game/maze/Marker.h"
#include "game/maze/MazeFloorFixture.h"
#include "game/rules/GameCalcUtil.h"

namespace {
using B = BlockId::ID;
using D = DirectionId::ID;
}  // namespace

// The entrance floor of the plain dungeon: the hero starts at (6, 8) facing
// RIGHT (+X) with open floor up to the stairs at (10, 8).
class RoomManagerPlayTest : public MazeFloorFixture {
protected:
    void SetUp() override {
        MazeFloorFixture::SetUp();
        Enter(DungeonId::ID::PLAIN, 0);
    }
    // Half a second outlasts a slowed step (0.1875 s) and a tired hero's reserved blow (0.25 s),
    // so the next input meets a hero who has finished the last one.
    void Input(D dir) {
        mRoom->InputKey(dir);
        Play(0.5f);
    }
    std::pair<int, int> Cell() const { return {HeroCell().mPosX, HeroCell().mPosZ}; }
    int Hp() const { return Save().mStatusHpNow; }
    int Stamina() const { return Save().mStatusStaminaNow; }
};

// Keys are relative to the facing: UP steps ahead, DOWN steps back, LEFT and RIGHT turn by a
// quarter.
TEST_F(RoomManagerPlayTest, HeroWalksTurnsAndStepsBack) {
    ASSERT_EQ(Cell(), std::make_pair(6, 8));
    const int stamina = Stamina();
    Input(D::UP);
    EXPECT_EQ(Cell(), std::make_pair(7, 8));
    // A cell is 5 units wide, so column 7 lies at x = 35.
    EXPECT_EQ(Hero().GetSceneObject()->GetLocalPosition().x, 35.0f);
    Input(D::LEFT);
    EXPECT_EQ(HeroCell().mDirection, D::UP);
    EXPECT_EQ(Cell(), std::make_pair(7, 8)) << "a turn never moves";
    Input(D::RIGHT);
    Input(D::RIGHT);
    EXPECT_EQ(HeroCell().mDirection, D::DOWN);
    // Facing DOWN looks towards smaller z, so the step back raises z from 8 to 9.
    Input(D::DOWN);
    EXPECT_EQ(Cell(), std::make_pair(7, 9));
    EXPECT_EQ(HeroCell().mDirection, D::DOWN) << "stepping back keeps the facing";
    EXPECT_EQ(Stamina(), stamina) << "walking and turning are free";

    // The low wall frame at z = 6 stops the hero walking down from (7, 7).
    Input(D::UP);
    // The two steps lead from z = 9 over 8 to 7, where the wall frame is the next cell.
    Input(D::UP);
    EXPECT_EQ(Cell(), std::make_pair(7, 7));
    EXPECT_FALSE(mRoom->DoPlayerTapAction(false));
    EXPECT_EQ(Cell(), std::make_pair(7, 7));
}

// From the same start the LEFT key turned the hero UP in the test above; with the flag set it
// turns him DOWN, and RIGHT undoes that turn.
TEST_F(RoomManagerPlayTest, ReversedInputSwapsTheTurns) {
    Global::Instance().GetSystemSD().mInputReverseFlg = true;
    Input(D::LEFT);
    EXPECT_EQ(HeroCell().mDirection, D::DOWN);
    Input(D::RIGHT);
    EXPECT_EQ(HeroCell().mDirection, D::RIGHT);
}

TEST_F(RoomManagerPlayTest, TapIntoAMonsterReservesAHitThatLandsLater) {
    Monster& rat = PutMonster(MonsterId::ID::RAT, 5, 7, 8, D::LEFT);
    const int hpBefore = rat.GetData().mHpNow;
    const int stamina = Stamina();
    // No time is played here, so the checks below see the blow while it is still reserved.
    mRoom->InputKey(D::UP);
    EXPECT_EQ(Cell(), std::make_pair(6, 8)) << "attacking does not step";
    EXPECT_FLOAT_EQ(mRoom->GetPlayersAtkReserveDelayCount(), 0.2f);
    EXPECT_FALSE(mRoom->IsPlayersAtkReserveCharge());
    EXPECT_EQ(Stamina(), stamina - 1) << "a normal attack costs the weapon level";
    EXPECT_EQ(rat.GetData().mHpNow, hpBefore) << "the blow has not landed yet";
    // 0.25 s is just past the 0.2 s delay, enough for the blow to land.
    Play(0.25f);
    EXPECT_FLOAT_EQ(mRoom->GetPlayersAtkReserveDelayCount(), 0.0f);
    const PlayerStatusData& status = Hero().GetData();
    // The expected loss comes from the same stats the blow uses, so the test holds when weapon or
    // monster data are retuned. HP stops at 0, hence the max below.
    const int expected = GameCalcUtil::CalcDamageValue(
        status.mPhysicalPowerTotalValueAndAmplifier, status.mNormalAttackParam->mElemental,
        rat.GetData().mPhysical, rat.GetData().mParam->mElementalId);
    EXPECT_EQ(rat.GetData().mHpNow, std::max(hpBefore - expected, 0));
    EXPECT_EQ(Hero().ATTACK_EFFECT->GetEffectId(), status.mNormalAttackParam->mEffect);
}

// The target is looked up when the delay runs out, not when the key is pressed; a monster that has
// left the line by then is spared.
TEST_F(RoomManagerPlayTest, ReservedHitFindsWhateverStandsOnTheLineWhenItLands) {
    Monster& rat = PutMonster(MonsterId::ID::RAT, 5, 7, 8, D::LEFT);
    const int hpBefore = rat.GetData().mHpNow;
    mRoom->InputKey(D::UP);
    rat.SetGridPos(7, 0, 9);  // it moves out of the line before the blow lands
    Play(0.25f);
    EXPECT_EQ(rat.GetData().mHpNow, hpBefore);
}

TEST_F(RoomManagerPlayTest, DeadOrDyingMonstersAndStepsBackNeverAttack) {
    Monster& rat = PutMonster(MonsterId::ID::RAT, 5, 7, 8, D::LEFT);
    rat.AddDamage(rat.GetData().mHpNow);
    // A rat without HP is still enabled until time passes, so it goes on blocking its cell: the
    // hero can neither strike it nor step there.
    ASSERT_TRUE(rat.IsEnableMonster());
    EXPECT_FALSE(mRoom->DoPlayerTapAction(false));
    EXPECT_EQ(mRoom->GetPlayersAtkReserveDelayCount(), 0.0f);
    EXPECT_EQ(Cell(), std::make_pair(6, 8));

    Monster& behind = PutMonster(MonsterId::ID::RAT, 5, 5, 8, D::RIGHT);
    // With true the action goes backwards, to (5, 8). The monster there blocks the step, and a
    // step back does not turn into an attack.
    EXPECT_FALSE(mRoom->DoPlayerTapAction(true));
    EXPECT_EQ(mRoom->GetPlayersAtkReserveDelayCount(), 0.0f);
    EXPECT_EQ(behind.GetData().mHpNow, behind.GetData().mHpMax);
}

// The pre-tap starts the charge, time fills it, and the next key press spends it as a blow.
TEST_F(RoomManagerPlayTest, ChargeTakesItsTimeAndStrikesTheCellAhead) {
    mRoom->InputPreTap();
    EXPECT_TRUE(Hero().IsCharging());
    Play(0.5f);
    EXPECT_FALSE(Hero().IsCharged());
    // That makes 0.8 s in all; the charge fills somewhere between 0.5 and 0.8 s.
    Play(0.3f);
    ASSERT_TRUE(Hero().IsCharged());
    const Marker& marker = *mRoom->MARKER;
    EXPECT_TRUE(marker.ATK_RANGE_GROUP->IsActiveSelf()) << "a ready charge shows its reach";
    // The cone and the reach display take turns: while the reach is shown, the cone is off.
    EXPECT_FALSE(marker.RED_CONE->IsActiveSelf());

    const int stamina = Stamina();
    mRoom->InputKey(D::UP);
    EXPECT_TRUE(mRoom->IsPlayersAtkReserveCharge());
    EXPECT_EQ(Stamina(), stamina - 2) << "a charged attack costs twice the weapon level";
    EXPECT_FALSE(Hero().IsCharging());
    EXPECT_FALSE(marker.ATK_RANGE_GROUP->IsActiveSelf());
    Play(0.5f);
    // The longsword's charged blow reaches one cell: it shows on the empty cell ahead.
    const AttackParamData& charge = *Hero().GetData().mChargeAttackParam;
    ASSERT_EQ(charge.mDistance, 1);
    EXPECT_EQ(Hero().ATTACK_EFFECT->GetEffectId(), charge.mEffect);
    // The cell ahead of (6, 8) is (7, 8), which at 5 units per cell is (35, 40) in the world.
    const engine::Vec3 at = Hero().ATTACK_EFFECT->GetSceneObject()->GetWorldPosition();
    EXPECT_FLOAT_EQ(at.x, 35.0f);
    EXPECT_FLOAT_EQ(at.z, 40.0f);
}

TEST_F(RoomManagerPlayTest, TiredHeroCannotChargeButStillActs) {
    Save().mStatusStaminaNow = 1;
    Monster& rat = PutMonster(MonsterId::ID::RAT, 50, 7, 8, D::LEFT);
    rat.GetData().mPhysical = 0;  // tough but harmless, so the hero lives on
    // The normal attack costs 1, exactly what is left, so it still goes through and leaves the
    // hero at 0.
    mRoom->InputKey(D::UP);
    EXPECT_EQ(Stamina(), 0) << "the last stamina is spent";
    Play(0.5f);
    // With stamina at 0 the pre-tap is refused: no charge starts and no blow is reserved.
    mRoom->InputPreTap();
    EXPECT_FALSE(Hero().IsCharging());
    EXPECT_FLOAT_EQ(mRoom->GetPlayersAtkReserveDelayCount(), 0.0f);
    mRoom->InputKey(D::UP);
    // The usual delay of 0.2 s is stretched by a quarter: 0.2 x 1.25 = 0.25.
    EXPECT_FLOAT_EQ(mRoom->GetPlayersAtkReserveDelayCount(), 0.25f) << "tired motions are slower";
    EXPECT_EQ(Stamina(), 0);
    EXPECT_FALSE(mRoom->UsePlayersStamina(3));
}

TEST_F(RoomManagerPlayTest, PoisonHurtsOnArrivalUnlessTheAntidoteWorks) {
    mRoom->GetRoomData().SetBlock(7, 8, B::POISON);
    mRoom->GetRoomData().SetBlock(8, 8, B::POISON);
    const int hp = Hp();
    Input(D::UP);
    // 2 x (base level 5 + added level 0 + floor 0) - 2 - armour level 1 - no guard.
    EXPECT_EQ(Hp(), hp - 7);
    EXPECT_EQ(Hero().DAMAGE_EFFECT->GetEffectId(), EffectId::ID::POISON);
    // The antidote is used between the two poison cells, so the first step shows the full damage
    // and the second shows none.
    mRoom->DoUsePlayersItem(ItemId::ID::ANTIDOTE);
    EXPECT_TRUE(mRoom->IsAntidote());
    Input(D::UP);
    EXPECT_EQ(Hp(), hp - 7);
    // Even setting up the same floor again clears the antidote.
    mRoom->InitRoom(0);
    EXPECT_FALSE(mRoom->IsAntidote()) << "the antidote lasts one floor";
}

TEST_F(RoomManagerPlayTest, PoisonDamageGrowsWithTheFloorAndNeverDropsBelowOne) {
    Enter(DungeonId::ID::TUTORIAL, 3);
    Monsters().InitMonsters(mRoom->GetRoomData(), DungeonId::ID::TUTORIAL, FloorTypeId::ID::PLAIN,
                            3, 1, 0, 1);
    Traps().InitTraps(mRoom->GetRoomData(), mRoom->GetDungeonParam(), 1, 0, 1);
    mRoom->GetRoomData().SetBlock(5, 4, B::POISON);
    const int hp = Hp();
    // The tutorial's base level 1 on floor 3: 2 x 4 - 2 - armour level 1 = 5.
    PlaceHero(4, 4, D::RIGHT);
    // The damage is already taken when InputKey returns, so no time has to pass before HP is read.
    mRoom->InputKey(D::UP);
    EXPECT_EQ(Hp(), hp - 5);
    // Armour level 50 would give 2 x 4 - 2 - 50 = -44; the damage is raised to 1, so the total
    // lost is 5 + 1 = 6.
    Save().SetCarryArmor(0, ArmorId::ID::HEROARMOR, 50, 0);
    Hero().ChangeArmorByCarryIndex(0);
    Play(0.5f);
    // Back to the first cell, so that the same key steps onto the poison at (5, 4) once more.
    PlaceHero(4, 4, D::RIGHT);
    mRoom->InputKey(D::UP);
    EXPECT_EQ(Hp(), hp - 6) << "heavy armour still takes 1";
}

TEST_F(RoomManagerPlayTest, DamagedHugeLevelsCannotWrapStaminaOrPoisonAround) {
    const int stamina = Stamina();
    // The cost is 4294967294. Cut down to 32 bits it would be -2, and paying it would add stamina;
    // it has to stay 64-bit until it is compared with the bar.
    EXPECT_TRUE(mRoom->UsePlayersStamina(int64_t{2147483647} * 2));
    EXPECT_EQ(Stamina(), 0) << "a vast cost empties the bar instead of filling it";
    Save().mStatusStaminaNow = stamina;

    mRoom->GetRoomData().SetBlock(7, 8, B::POISON);
    // This is the smallest int, written as a difference because 2147483648 does not fit an int
    // literal. Subtracting it from 2 x 5 - 2 = 8 gives 2147483656, which is past the int range, so
    // the poison sum needs a wider type.
    Save().SetCarryArmor(0, ArmorId::ID::HEROARMOR, -2147483647 - 1, 0);
    Hero().ChangeArmorByCarryIndex(0);
    Input(D::UP);
    EXPECT_EQ(Hp(), 0) << "a negative armour level makes poison stronger, never harmless";
}

TEST_F(RoomManagerPlayTest, LeavingWildGroundCostsStaminaAndSlowsTheStep) {
    mRoom->GetRoomData().SetBlock(7, 8, B::WILDERNESS);
    mRoom->GetRoomData().SetBlock(8, 8, B::WILDERNESS);
    const int stamina = Stamina();
    Input(D::UP);
    EXPECT_EQ(Stamina(), stamina) << "stepping onto wild ground is free";
    // Only the key press, without playing time: the cost and the slowed motion have to be read
    // while the step is under way.
    mRoom->InputKey(D::UP);
    EXPECT_EQ(Stamina(), stamina - 1) << "leaving it costs armour level minus guard";
    EXPECT_FALSE(Hero().IsAbleStep()) << "the slowed step cannot be cut short";
    // The normal step time of 0.15 s grows by a quarter to 0.1875 s.
    EXPECT_FLOAT_EQ(Hero().GetActionFinishCount(), 0.15f * 1.25f);
    Play(0.5f);
    EXPECT_EQ(Cell(), std::make_pair(8, 8));
}

TEST_F(RoomManagerPlayTest, CoinsAreTakenAtOnceEquipmentWaitsForTheQuestion) {
    ASSERT_TRUE(Traps().PutTrap(TrapId::ID::COIN, 1, 1, 7, 8, D::RIGHT));
    const int money = Save().mMoney;
    Input(D::UP);
    EXPECT_EQ(Save().mMoney, money + 1);
    EXPECT_EQ(Save().mDungeonGetCoin, 1);

    // The 8 after the trap type becomes the level of the piece, and the next argument says which
    // weapon it is.
    ASSERT_TRUE(Traps().PutTrap(TrapId::ID::WEAPON, 8, static_cast<int>(WeaponId::ID::AXE), 8, 8,
                                D::RIGHT));
    Input(D::UP);
    Trap* weapon = Traps().GetTrapByGridPos(8, 8);
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(weapon->IsTaked()) << "equipment is taken by answering the question";
    // Stands for the answer "take it" and works on the trap under the hero.
    mRoom->TakePlayersTrap();
    EXPECT_TRUE(weapon->IsTaked());
    WeaponId::ID id = WeaponId::ID::ZERO;
    int level = 0;
    // Starts at -1 so that the 0 expected below proves that the call wrote it.
    int eigenvalue = -1;
    // The starting weapon is in slot 0, so the first find goes to slot 1.
    ASSERT_TRUE(Save().GetCarryWeapon(1, id, level, eigenvalue));
    EXPECT_EQ(id, WeaponId::ID::AXE);
    EXPECT_EQ(level, 8);
    EXPECT_EQ(eigenvalue, 0) << "the entrance floor gives plain pieces";
    EXPECT_EQ(Share().mTakeNewEquipIndex, 1);
    EXPECT_EQ(Save().mMaxTakeEquipLevel, 8);
    mRoom->TakePlayersTrap();
    EXPECT_FALSE(Save().IsExistCarryWeapon(2)) << "a taken trap gives nothing twice";
}

// The value is drawn from a seed, not from a running generator, so the same dive, floor and cell
// give the same piece again.
TEST_F(RoomManagerPlayTest, EigenvalueOfTreasureDependsOnDiveFloorAndCell) {
    Enter(DungeonId::ID::PLAIN, 4);
    const GridPositionData start = HeroCell();
    // The trap lies under the hero, so it can be taken without a step.
    ASSERT_TRUE(Traps().PutTrap(TrapId::ID::ARMOR, 3, static_cast<int>(ArmorId::ID::HEROARMOR),
                                start.mPosX, start.mPosZ, D::RIGHT));
    mRoom->TakePlayersTrap();
    ArmorId::ID id = ArmorId::ID::ZERO;
    int level = 0;
    int eigenvalue = 0;
    ASSERT_TRUE(Save().GetCarryArmor(1, id, level, eigenvalue));
    // The seed adds the floor (4), the dive's seed and x * 18 + z. The factor keeps neighbouring
    // cells apart: (6, 8) gives 116, (6, 9) gives 117 and (7, 8) gives 134.
    const int expected = RandomManager::Instance().GetIntRandBySeed(
        0, 999999999, 4 + Save().mDungeonSeed + start.mPosX * 18 + start.mPosZ);
    EXPECT_EQ(eigenvalue, expected);
}

TEST_F(RoomManagerPlayTest, FoodRestoresAndFloorChangeAppliesTheRing) {
    // Both bars start low so that their maximum does not hide part of the gain.
    Save().mStatusHpNow = 10;
    Save().mStatusStaminaNow = 10;
    ASSERT_TRUE(Traps().PutTrap(TrapId::ID::MEAT, 2, 1, 7, 8, D::RIGHT));
    ASSERT_TRUE(Traps().PutTrap(TrapId::ID::CAKE, 3, 1, 8, 8, D::RIGHT));
    Input(D::UP);
    // Meat of level 2 gives 20 stamina, and below a cake of level 3 gives 30 HP: 10 per level in
    // both cases.
    EXPECT_EQ(Stamina(), 30);
    Input(D::UP);
    EXPECT_EQ(Hp(), 40);

    Save().SetCarryRing(0, RingId::ID::LIFERING, 1);
    Hero().ChangeRingByCarryIndex(0);
    // The ring works on leaving the floor: HP goes from 40 to 45 before InitRoom sets up the next
    // one.
    mRoom->FloorMoveProcess();
    EXPECT_EQ(Hp(), 45) << "the life ring restores 5 per shown level";
    mRoom->InitRoom(1);
    EXPECT_EQ(mRoom->GetFloorNum(), 1);
}

TEST_F(RoomManagerPlayTest, DeathEndsControlAndPreparesTheCastle) {
    Monster& rat = PutMonster(MonsterId::ID::RAT, 5, 7, 8, D::LEFT);
    // The damage is 5 more than the hero has, to show that HP stops at 0.
    mRoom->AddPlayerDamage(ElementalId::ID::DARK, Hp() + 5);
    EXPECT_EQ(Hp(), 0);
    EXPECT_TRUE(Hero().IsGrave());
    EXPECT_EQ(Share().mContinueDungeon, DungeonId::ID::PLAIN);
    // Base level 5, added level 0 and floor 0, less 1, make a present of level 4.
    EXPECT_EQ(Share().mKingsPresentLevel, 5 + 0 + 0 - 1)
        << "before the tutorial is cleared a present always comes";
    Play(1.0f);
    // The rat is on the cell ahead, so a living hero would attack with this key.
    mRoom->InputKey(D::UP);
    Play(0.5f);
    EXPECT_EQ(mRoom->GetPlayersAtkReserveDelayCount(), 0.0f) << "the dead hero does not attack";
    mRoom->AttackEnemy2Player(&rat);
    EXPECT_EQ(Hp(), 0);
    // The cell behind, (5, 8), is open floor; only death keeps the hero from stepping back.
    Input(D::DOWN);
    EXPECT_EQ(Cell(), std::make_pair(6, 8));

    mRoom->RecoveryPlayerHp(10, true);
    EXPECT_EQ(Hp(), 10);
    EXPECT_FALSE(Hero().IsGrave()) << "healing revives the hero";
}

TEST_F(RoomManagerPlayTest, RedConeMarksAFreeCellAhead) {
    Play(0.1f);
    const Marker& marker = *mRoom->MARKER;
    EXPECT_TRUE(marker.RED_CONE->IsActiveSelf());
    // Facing away, the rat spends its first turn turning round, not attacking.
    PutMonster(MonsterId::ID::RAT, 5, 7, 8, D::RIGHT);
    // Markers follow the room as time is played, so each change needs a short Play before it is
    // checked.
    Play(0.1f);
    EXPECT_FALSE(marker.RED_CONE->IsActiveSelf());
    PlaceHero(5, 8, D::LEFT);
    Play(0.1f);
    EXPECT_FALSE(marker.RED_CONE->IsActiveSelf()) << "a low wall ahead";
}

TEST_F(RoomManagerPlayTest, OnlyFullWallsStopAnAttackOfLongReach) {
    // Each row gives the block on the cell between hero and rat, and whether the blow gets past
    // it.
    const std::pair<B, bool> table[] = {
        {B::BLOCK, true}, {B::ZERO, true}, {B::WALLHALF, true}, {B::WALLFULL, false}};
    // A reach of 2 is needed: the hero stands at x = 6, the rat at x = 8 and the block at x = 7.
    const AttackParamData& spear = AttackParamMaster::GetParam(AttackId::ID::SPEARNORMAL);
    ASSERT_EQ(spear.mDistance, 2);
    for (const auto& [between, hit] : table) {
        SCOPED_TRACE(static_cast<int>(between));
        // Ends the motion left from the previous row, so that each row starts from the same state.
        Hero().StopAction();
        PlaceHero(6, 8, D::RIGHT);
        mRoom->GetRoomData().SetBlock(7, 8, between);
        Monster& rat = PutMonster(MonsterId::ID::RAT, 5, 8, 8, D::LEFT);
        rat.GetData().mPhysical = 0;
        const int hpBefore = rat.GetData().mHpNow;
        // Lends the hero the spear's attack without equipping one; the charged blow then uses its
        // reach.
        Hero().GetData().mChargeAttackParam = &spear;
        Hero().ChargeStart();
        // Fills the charge in one call on the hero alone, so the rat gets no time to act before
        // the blow.
        Hero().UpdatePlayer(Player::MAX_CHARGE_COUNT);
        mRoom->InputKey(D::UP);
        ASSERT_TRUE(mRoom->IsPlayersAtkReserveCharge());
        Play(1.0f);
        // Any loss of HP counts as a hit; the amount does not matter here.
        EXPECT_EQ(rat.GetData().mHpNow < hpBefore, hit);
    }
}
