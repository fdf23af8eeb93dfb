/*
 * Holds the hero's progress as plain numbers, flags and optional int32 arrays, so that SaveCodec
 * can carry the whole record to and from an object stream. Weapons, armors, rings and items have
 * parallel groups of methods that address a carried thing by its slot index. A thing with several
 * properties is spread over one array per property, which ties those arrays together by index.
 * Loading and saving go through Codec(), while the other methods work on the record in memory.
 */
#pragma once

#include <cstdint>

#include "game/ids/ArmorId.h"
#include "game/ids/DungeonId.h"
#include "game/ids/ItemId.h"
#include "game/ids/RingId.h"
#include "game/ids/WeaponId.h"
#include "game/save/CarryList.h"
#include "game/save/SaveCodec.h"

// The progress record: the dive in progress, what the hero carries, HP,
// stamina, money, cleared dungeons and records. Carry arrays stay absent
// until first used; indexes are carry slots 0-6 and every accessor checks them.
class PlayerSaveData {
public:
    static constexpr int CLEAR_RECORD_NUM = 11;

    // Members in file order.
    int32_t mChallengeNum = 0;
    // Every member kept in the file has to be a string, int32_t, bool or SaveArray, since
    // SaveField can point to no other type.
    int32_t mDungeonId = 0;
    int32_t mDungeonSeed = 0;
    int32_t mDungeonAddLevel = 0;
    int32_t mDungeonFloorNum = 1;
    int32_t mDungeonGetCoin = 0;
    int32_t mDungeonKill = 0;
    bool mDungeonAdStaminaRecovery = false;
    int32_t mMaxTakeEquipLevel = 0;
    int32_t mCurrentWeaponIndex = 0;
    // One weapon is the same index in all three arrays: slot 2 is id[2], level[2] and
    // eigenvalue[2]. A change to the length or order of one must be made to the others too.
    SaveArray mCarryWeaponIdArray;
    SaveArray mCarryWeaponLevelArray;
    SaveArray mCarryWeaponEigenvalueArray;
    int32_t mCurrentArmorIndex = 0;
    SaveArray mCarryArmorIdArray;
    SaveArray mCarryArmorLevelArray;
    SaveArray mCarryArmorEigenvalueArray;
    int32_t mCurrentRingIndex = 0;
    // Rings have an id and a level but no eigenvalue, so two arrays describe them.
    SaveArray mCarryRingIdArray;
    SaveArray mCarryRingLevelArray;
    SaveArray mCarryItemIdArray;
    // Initial values matter for loading as well: Decode starts from a default record, so a member
    // missing from the codec's field table would come back as its initial value, here 50.
    int32_t mStatusHpMax = 50;
    int32_t mStatusHpNow = 50;
    int32_t mStatusStaminaMax = 50;
    int32_t mStatusStaminaNow = 50;
    int32_t mMoney = 0;
    int32_t mMedal = 0;
    int32_t mDropRatioBunshi = 0;
    int32_t mClearDungeons = 0;
    SaveArray mClearRecordArray;
    int32_t mMaxClearFloorLevel = 0;

    void InitPlayerSaveData();

    DungeonId::ID GetDungeonId() const;
    void ChangeDungeonId(DungeonId::ID id, int addLevel);
    bool UpdateMaxTakeEquipLevel(int level);

    void SetCarryWeapon(int index, WeaponId::ID weapon, int level, int eigenvalue);
    int AddCarryWeapon(WeaponId::ID weapon, int level, int eigenvalue);
    bool GetCarryWeapon(int index, WeaponId::ID& weapon, int& level, int& eigenvalue);
    bool EraseCarryWeapon(int index);
    bool IsExistCarryWeapon(int index);
    bool UpgradeEquipWeapon();
    void CheckCarryWeaponArray();

    void SetCarryArmor(int index, ArmorId::ID armor, int level, int eigenvalue);
    int AddCarryArmor(ArmorId::ID armor, int level, int eigenvalue);
    bool GetCarryArmor(int index, ArmorId::ID& armor, int& level, int& eigenvalue);
    bool EraseCarryArmor(int index);
    bool IsExistCarryArmor(int index);
    bool UpgradeEquipArmor();
    void CheckCarryArmorArray();

    void SetCarryRing(int index, RingId::ID ring, int level);
    int AddCarryRing(RingId::ID ring, int level);
    bool GetCarryRing(int index, RingId::ID& ring, int& level);
    bool EraseCarryRing(int index);
    bool IsExistCarryRing(int index);
    void CheckCarryRingArray();

    void SetCarryItem(int index, ItemId::ID item);
    int AddCarryItem(ItemId::ID item);
    ItemId::ID GetCarryItem(int index);
    bool EraseCarryItem(int index);
    bool IsExistCarryItem(int index);
    void CheckCarryItemArray();

    int AddMoney(int value);
    int AddHp(int value);
    int AddStamina(int value);
    bool IsTiredness() const;

    bool SetClearDungeonFlg(DungeonId::ID id, bool flg);
    bool CheckClearDungeonFlg(DungeonId::ID id) const;
    int GetClearRecord(DungeonId::ID id);
    bool UpdateClearRecord(DungeonId::ID id, int record, bool force);

    // SaveSlots::Of keeps this reference inside a callback, so the codec has to outlive every slot
    // made from it.
    static const SaveCodec<PlayerSaveData>& Codec();

private:
    CarryList WeaponList();
    CarryList ArmorList();
    CarryList RingList();
    CarryList ItemList();
    int32_t UpgradeLimit() const;
    void CheckClearRecordArray();
};
