/*
 * Holds the player's progress as plain fields and applies the rules for changing them: a dungeon
 * start resets the run, sums are clamped, and clear flags and records report whether they changed.
 * The carried weapons, armour, rings and items go through CarryList views built anew for each
 * call, which also create missing arrays. The two clear-record accessors call
 * CheckClearRecordArray before they index. Nothing here writes to disk; the codec built from
 * FIELDS is what the saving code uses to encode and decode the record.
 */
#include "game/save/PlayerSaveData.h"

#include <algorithm>
#include <array>

#include "game/frame/GameConst.h"
#include "game/frame/RandomManager.h"

namespace {

using P = PlayerSaveData;

const std::array<SaveField<PlayerSaveData>, 31> FIELDS{{
    {"mChallengeNum", &P::mChallengeNum},
    {"mDungeonId", &P::mDungeonId},
    {"mDungeonSeed", &P::mDungeonSeed},
    {"mDungeonAddLevel", &P::mDungeonAddLevel},
    {"mDungeonFloorNum", &P::mDungeonFloorNum},
    {"mDungeonGetCoin", &P::mDungeonGetCoin},
    {"mDungeonKill", &P::mDungeonKill},
    {"mDungeonAdStaminaRecovery", &P::mDungeonAdStaminaRecovery},
    {"mMaxTakeEquipLevel", &P::mMaxTakeEquipLevel},
    {"mCurrentWeaponIndex", &P::mCurrentWeaponIndex},
    {"mCarryWeaponIdArray", &P::mCarryWeaponIdArray},
    {"mCarryWeaponLevelArray", &P::mCarryWeaponLevelArray},
    {"mCarryWeaponEigenvalueArray", &P::mCarryWeaponEigenvalueArray},
    {"mCurrentArmorIndex", &P::mCurrentArmorIndex},
    {"mCarryArmorIdArray", &P::mCarryArmorIdArray},
    {"mCarryArmorLevelArray", &P::mCarryArmorLevelArray},
    {"mCarryArmorEigenvalueArray", &P::mCarryArmorEigenvalueArray},
    {"mCurrentRingIndex", &P::mCurrentRingIndex},
    {"mCarryRingIdArray", &P::mCarryRingIdArray},
    {"mCarryRingLevelArray", &P::mCarryRingLevelArray},
    {"mCarryItemIdArray", &P::mCarryItemIdArray},
    {"mStatusHpMax", &P::mStatusHpMax},
    {"mStatusHpNow", &P::mStatusHpNow},
    {"mStatusStaminaMax", &P::mStatusStaminaMax},
    {"mStatusStaminaNow", &P::mStatusStaminaNow},
    {"mMoney", &P::mMoney},
    {"mMedal", &P::mMedal},
    {"mDropRatioBunshi", &P::mDropRatioBunshi},
    {"mClearDungeons", &P::mClearDungeons},
    {"mClearRecordArray", &P::mClearRecordArray},
    {"mMaxClearFloorLevel", &P::mMaxClearFloorLevel},
}};

// Bounds for the random dungeon seed: the smallest nine-digit number and the first one with ten
// digits.
constexpr int32_t SEED_MIN = 100000000;
constexpr int32_t SEED_END = 1000000000;

// Sums stay in int32 range whatever a file held.
int32_t ClampedSum(int32_t value, int32_t add, int32_t max) {
    // Added in 64 bits, since the int32 sum could overflow before it is clamped. With a maximum of
    // 100, 90 plus 20 gives 100. The lower bound is INT32_MIN and not zero, so results may be
    // negative.
    const int64_t sum = static_cast<int64_t>(value) + add;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, max));
}

int32_t Id(auto id) {
    return static_cast<int32_t>(id);
}

}  // namespace

void PlayerSaveData::InitPlayerSaveData() {
    *this = PlayerSaveData();
}

DungeonId::ID PlayerSaveData::GetDungeonId() const {
    return static_cast<DungeonId::ID>(mDungeonId);
}

void PlayerSaveData::ChangeDungeonId(DungeonId::ID id, int addLevel) {
    // ZERO does not count as a challenge, but the reset below runs for it as well, with a new seed
    // and full hp and stamina.
    if (id != DungeonId::ID::ZERO) {
        mChallengeNum = ClampedSum(mChallengeNum, 1, INT32_MAX);
    }
    mDungeonId = Id(id);
    mDungeonSeed = RandomManager::Instance().GetIntRand(SEED_MIN, SEED_END);
    mDungeonGetCoin = 0;
    mDungeonAddLevel = addLevel;
    mDungeonFloorNum = 0;
    mDungeonKill = 0;
    mDungeonAdStaminaRecovery = false;
    mStatusHpNow = mStatusHpMax;
    mStatusStaminaNow = mStatusStaminaMax;
}

bool PlayerSaveData::UpdateMaxTakeEquipLevel(int level) {
    // The stored level only rises here; an equal level is no change and returns false.
    if (level <= mMaxTakeEquipLevel) {
        return false;
    }
    mMaxTakeEquipLevel = level;
    return true;
}

// The view points at this object's own members, so it must not outlive the record. Building it per
// call also keeps copies of the record apart, since each copy gets pointers to its own arrays. The
// longsword is placed in slot 0 when the arrays are first created.
CarryList PlayerSaveData::WeaponList() {
    return CarryList({&mCarryWeaponIdArray, &mCarryWeaponLevelArray, &mCarryWeaponEigenvalueArray},
                     &mCurrentWeaponIndex, Id(WeaponId::ID::LONGSWORD));
}

CarryList PlayerSaveData::ArmorList() {
    return CarryList({&mCarryArmorIdArray, &mCarryArmorLevelArray, &mCarryArmorEigenvalueArray},
                     &mCurrentArmorIndex, Id(ArmorId::ID::HEROARMOR));
}

// Two arrays and no starter: rings have no stored eigenvalue, and a new record begins without one.
CarryList PlayerSaveData::RingList() {
    return CarryList({&mCarryRingIdArray, &mCarryRingLevelArray}, &mCurrentRingIndex, 0);
}

// Items have neither a level nor an equipped slot, hence the single array and the null index.
CarryList PlayerSaveData::ItemList() {
    return CarryList({&mCarryItemIdArray}, nullptr, 0);
}

int32_t PlayerSaveData::UpgradeLimit() const {
    // Equipment can be raised to one level above the highest level recorded. With
    // mMaxTakeEquipLevel at 4 the limit is 5, so a level 4 piece can become 5 and a level 5 piece
    // is refused. The clamp stops the limit at MAX_STATUS_VALUE.
    return ClampedSum(mMaxTakeEquipLevel, 1, GameConst::MAX_STATUS_VALUE);
}

void PlayerSaveData::SetCarryWeapon(int index, WeaponId::ID weapon, int level, int eigenvalue) {
    WeaponList().Set(index, {Id(weapon), level, eigenvalue});
}

int PlayerSaveData::AddCarryWeapon(WeaponId::ID weapon, int level, int eigenvalue) {
    return WeaponList().Add({Id(weapon), level, eigenvalue});
}

bool PlayerSaveData::GetCarryWeapon(int index, WeaponId::ID& weapon, int& level, int& eigenvalue) {
    // Can stay unset, because Get fills it on both paths; an index outside the slots yields
    // identifier 0, level 1 and eigenvalue 0.
    CarryList::Slot slot;
    const bool found = WeaponList().Get(index, slot);
    weapon = static_cast<WeaponId::ID>(slot[0]);
    level = slot[1];
    eigenvalue = slot[2];
    return found;
}

bool PlayerSaveData::EraseCarryWeapon(int index) {
    return WeaponList().Erase(index);
}

bool PlayerSaveData::IsExistCarryWeapon(int index) {
    return WeaponList().IsExist(index);
}

bool PlayerSaveData::UpgradeEquipWeapon() {
    return WeaponList().UpgradeEquipped(UpgradeLimit());
}

void PlayerSaveData::CheckCarryWeaponArray() {
    WeaponList().Check();
}

void PlayerSaveData::SetCarryArmor(int index, ArmorId::ID armor, int level, int eigenvalue) {
    ArmorList().Set(index, {Id(armor), level, eigenvalue});
}

int PlayerSaveData::AddCarryArmor(ArmorId::ID armor, int level, int eigenvalue) {
    return ArmorList().Add({Id(armor), level, eigenvalue});
}

bool PlayerSaveData::GetCarryArmor(int index, ArmorId::ID& armor, int& level, int& eigenvalue) {
    CarryList::Slot slot;
    const bool found = ArmorList().Get(index, slot);
    armor = static_cast<ArmorId::ID>(slot[0]);
    level = slot[1];
    eigenvalue = slot[2];
    return found;
}

bool PlayerSaveData::EraseCarryArmor(int index) {
    return ArmorList().Erase(index);
}

bool PlayerSaveData::IsExistCarryArmor(int index) {
    return ArmorList().IsExist(index);
}

bool PlayerSaveData::UpgradeEquipArmor() {
    return ArmorList().UpgradeEquipped(UpgradeLimit());
}

void PlayerSaveData::CheckCarryArmorArray() {
    ArmorList().Check();
}

void PlayerSaveData::SetCarryRing(int index, RingId::ID ring, int level) {
    RingList().Set(index, {Id(ring), level, 0});
}

int PlayerSaveData::AddCarryRing(RingId::ID ring, int level) {
    return RingList().Add({Id(ring), level, 0});
}

bool PlayerSaveData::GetCarryRing(int index, RingId::ID& ring, int& level) {
    CarryList::Slot slot;
    const bool found = RingList().Get(index, slot);
    ring = static_cast<RingId::ID>(slot[0]);
    level = slot[1];
    return found;
}

bool PlayerSaveData::EraseCarryRing(int index) {
    return RingList().Erase(index);
}

bool PlayerSaveData::IsExistCarryRing(int index) {
    return RingList().IsExist(index);
}

void PlayerSaveData::CheckCarryRingArray() {
    RingList().Check();
}

void PlayerSaveData::SetCarryItem(int index, ItemId::ID item) {
    // The 1 and 0 just complete the Slot; Write drops them, as the item view has an identifier
    // array alone.
    ItemList().Set(index, {Id(item), 1, 0});
}

int PlayerSaveData::AddCarryItem(ItemId::ID item) {
    return ItemList().Add({Id(item), 1, 0});
}

ItemId::ID PlayerSaveData::GetCarryItem(int index) {
    CarryList::Slot slot;
    // The result can be ignored: an index outside the slots gives identifier 0, the same as an
    // empty slot.
    ItemList().Get(index, slot);
    return static_cast<ItemId::ID>(slot[0]);
}

bool PlayerSaveData::EraseCarryItem(int index) {
    return ItemList().Erase(index);
}

bool PlayerSaveData::IsExistCarryItem(int index) {
    return ItemList().IsExist(index);
}

void PlayerSaveData::CheckCarryItemArray() {
    ItemList().Check();
}

int PlayerSaveData::AddMoney(int value) {
    // Capped at the top but not at zero: 30 plus -50 stores -20, so a caller that spends has to
    // compare the price with mMoney first.
    mMoney = ClampedSum(mMoney, value, GameConst::MAX_MONEY_VALUE);
    return mMoney;
}

int PlayerSaveData::AddHp(int value) {
    // Healing stops at the current maximum; damage may take the value below zero, so a test for
    // zero hp must include negatives.
    mStatusHpNow = ClampedSum(mStatusHpNow, value, mStatusHpMax);
    return mStatusHpNow;
}

int PlayerSaveData::AddStamina(int value) {
    mStatusStaminaNow = ClampedSum(mStatusStaminaNow, value, mStatusStaminaMax);
    return mStatusStaminaNow;
}

bool PlayerSaveData::IsTiredness() const {
    // Includes negative values, which AddStamina can produce.
    return mStatusStaminaNow <= 0;
}

bool PlayerSaveData::SetClearDungeonFlg(DungeonId::ID id, bool flg) {
    const int bit = Id(id);
    // Shifting a 32-bit value by a negative count or by 32 or more is undefined, so the identifier
    // is tested before the shift.
    if (bit < 0 || bit >= 32) {
        return false;
    }
    // Unsigned arithmetic lets bit 31 be used like the others. Identifier 3 gives mask 8: setting
    // it in 0 stores 8 and returns true, and setting it again returns false.
    const uint32_t mask = 1u << bit;
    const auto before = static_cast<uint32_t>(mClearDungeons);
    const uint32_t after = flg ? before | mask : before & ~mask;
    mClearDungeons = static_cast<int32_t>(after);
    return after != before;
}

bool PlayerSaveData::CheckClearDungeonFlg(DungeonId::ID id) const {
    const int bit = Id(id);
    // The shift binds tighter than the &, so this moves the wanted bit to position 0 and then
    // isolates it.
    return bit >= 0 && bit < 32 && (static_cast<uint32_t>(mClearDungeons) >> bit & 1u) != 0;
}

void PlayerSaveData::CheckClearRecordArray() {
    if (!mClearRecordArray) {
        mClearRecordArray.emplace(CLEAR_RECORD_NUM, 0);
    } else if (mClearRecordArray->size() < CLEAR_RECORD_NUM) {
        // Existing records are kept; the added entries are 0, the value GetClearRecord also
        // returns for an identifier outside the array.
        mClearRecordArray->resize(CLEAR_RECORD_NUM, 0);
    }
}

int PlayerSaveData::GetClearRecord(DungeonId::ID id) {
    CheckClearRecordArray();
    const int index = Id(id);
    // Compared with the real size, not CLEAR_RECORD_NUM, so the extra entries of a longer array
    // stay reachable.
    if (index < 0 || static_cast<size_t>(index) >= mClearRecordArray->size()) {
        return 0;
    }
    return (*mClearRecordArray)[static_cast<size_t>(index)];
}

bool PlayerSaveData::UpdateClearRecord(DungeonId::ID id, int record, bool force) {
    CheckClearRecordArray();
    const int index = Id(id);
    if (index < 0 || static_cast<size_t>(index) >= mClearRecordArray->size()) {
        return false;
    }
    int32_t& stored = (*mClearRecordArray)[static_cast<size_t>(index)];
    // A tie is no improvement: with 7 stored, both 7 and 5 are refused. With force, 5 replaces the
    // 7 and the result is true.
    if (!force && record <= stored) {
        return false;
    }
    stored = record;
    return true;
}

const SaveCodec<PlayerSaveData>& PlayerSaveData::Codec() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const SaveCodec<PlayerSaveData> codec("PlayerSaveData", FIELDS);
    return codec;
}
