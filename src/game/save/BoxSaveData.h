/*
 * Describes the box in the form its file has and converts it to and from a BoxManager. The set,
 * get and check methods pass a private Arrays bundle to shared static code, so weapons and armour
 * follow the same rules and differ in which three arrays they hand over.
 */
#pragma once

#include <cstdint>

#include "game/ids/ArmorId.h"
#include "game/ids/WeaponId.h"
#include "game/save/SaveCodec.h"

class BoxManager;

// The box file's record: six parallel arrays of 200 positions; position i
// holds list index i of the live box, empty positions at the end.
class BoxSaveData {
public:
    // Members in file order.
    SaveArray mBoxWeaponIdArray;
    SaveArray mBoxWeaponLevelArray;
    SaveArray mBoxWeaponEigenvalueArray;
    SaveArray mBoxArmorIdArray;
    SaveArray mBoxArmorLevelArray;
    SaveArray mBoxArmorEigenvalueArray;

    void CopySaveData2ManagerData(BoxManager& dst);
    void CopyManagerData2SaveData(const BoxManager& src);
    void SetBoxWeapon(int index, WeaponId::ID weapon, int level, int eigenvalue);
    void SetBoxArmor(int index, ArmorId::ID armor, int level, int eigenvalue);
    // Returns false just for an index outside the box. An empty position returns true with
    // identifier ZERO, so callers have to look at the identifier too. Not const, since reading may
    // create or extend the arrays.
    bool GetBoxWeapon(int index, WeaponId::ID& weapon, int& level, int& eigenvalue);
    bool GetBoxArmor(int index, ArmorId::ID& armor, int& level, int& eigenvalue);
    void CheckBoxWeaponArray();
    void CheckBoxArmorArray();
    void InitBoxSaveData();

    static const SaveCodec<BoxSaveData>& Codec();

private:
    struct Arrays {
        SaveArray* mId;
        SaveArray* mLevel;
        SaveArray* mEigenvalue;
    };
    Arrays WeaponArrays() {
        return {&mBoxWeaponIdArray, &mBoxWeaponLevelArray, &mBoxWeaponEigenvalueArray};
    }
    Arrays ArmorArrays() {
        return {&mBoxArmorIdArray, &mBoxArmorLevelArray, &mBoxArmorEigenvalueArray};
    }
    static void CheckArrays(const Arrays& arrays, const char* extendedLog);
    static void SetEntry(const Arrays& arrays, int index, int32_t id, int level, int eigenvalue);
    static bool GetEntry(const Arrays& arrays, int index, int32_t& id, int& level, int& eigenvalue);
};
