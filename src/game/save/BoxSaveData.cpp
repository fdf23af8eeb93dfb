/*
 * Translates between the live box and the six arrays of its file. On loading, occupied positions
 * are handed to the BoxManager one by one; on saving, every position is written, with ZERO, level
 * 1 and eigenvalue 0 where the box has no piece. Access by index first brings the three arrays of
 * the kind to full length, so a new record or one read with short arrays can be indexed directly.
 * The FIELDS table ties each array to its name for the codec.
 */
#include "game/save/BoxSaveData.h"

#include <array>

#include "game/frame/GameConst.h"
#include "game/save/BoxManager.h"
#include "game/save/SaveStore.h"

namespace {

using B = BoxSaveData;

const std::array<SaveField<BoxSaveData>, 6> FIELDS{{
    {"mBoxWeaponIdArray", &B::mBoxWeaponIdArray},
    {"mBoxWeaponLevelArray", &B::mBoxWeaponLevelArray},
    {"mBoxWeaponEigenvalueArray", &B::mBoxWeaponEigenvalueArray},
    {"mBoxArmorIdArray", &B::mBoxArmorIdArray},
    {"mBoxArmorLevelArray", &B::mBoxArmorLevelArray},
    {"mBoxArmorEigenvalueArray", &B::mBoxArmorEigenvalueArray},
}};

constexpr size_t BOX_NUM = GameConst::MAX_EQUIP_BOX_NUM;

bool InBox(int index) {
    return index >= 0 && static_cast<size_t>(index) < BOX_NUM;
}

}  // namespace

void BoxSaveData::CheckArrays(const Arrays& arrays, const char* extendedLog) {
    const std::array<std::pair<SaveArray*, int32_t>, 3> parts{
        {{arrays.mId, 0}, {arrays.mLevel, 1}, {arrays.mEigenvalue, 0}}};
    bool anyAbsent = false;
    bool anyShort = false;
    for (const auto& [array, empty] : parts) {
        anyAbsent = anyAbsent || !array->has_value();
        anyShort = anyShort || (array->has_value() && (*array)->size() < BOX_NUM);
    }
    // The three arrays describe the same positions, so when one is absent the others cannot be
    // matched to it and all three are rebuilt empty, dropping what they held. When all exist,
    // short ones are just extended: 150 levels get 50 more of value 1. Longer arrays stay as they
    // are.
    for (const auto& [array, empty] : parts) {
        if (anyAbsent) {
            array->emplace(BOX_NUM, empty);
        } else if ((*array)->size() < BOX_NUM) {
            (*array)->resize(BOX_NUM, empty);
        }
    }
    // Only the extension of short arrays is logged; creating them is the normal course for a new
    // record.
    if (!anyAbsent && anyShort) {
        SaveStore::LogToEngine(extendedLog);
    }
}

void BoxSaveData::CheckBoxWeaponArray() {
    CheckArrays(WeaponArrays(), "ketl weapon kakutyo");
}

void BoxSaveData::CheckBoxArmorArray() {
    CheckArrays(ArmorArrays(), "ketl kakutyou armor");
}

void BoxSaveData::InitBoxSaveData() {
    *this = BoxSaveData();
}

// The matching Check method must have run before, since the optional arrays are dereferenced here
// without a test.
void BoxSaveData::SetEntry(const Arrays& arrays, int index, int32_t id, int level, int eigenvalue) {
    if (InBox(index)) {
        const auto i = static_cast<size_t>(index);
        (**arrays.mId)[i] = id;
        (**arrays.mLevel)[i] = level;
        (**arrays.mEigenvalue)[i] = eigenvalue;
    }
}

bool BoxSaveData::GetEntry(const Arrays& arrays, int index, int32_t& id, int& level,
                           int& eigenvalue) {
    if (!InBox(index)) {
        id = 0;
        level = 1;
        eigenvalue = 0;
        return false;
    }
    const auto i = static_cast<size_t>(index);
    id = (**arrays.mId)[i];
    level = (**arrays.mLevel)[i];
    eigenvalue = (**arrays.mEigenvalue)[i];
    return true;
}

void BoxSaveData::SetBoxWeapon(int index, WeaponId::ID weapon, int level, int eigenvalue) {
    CheckBoxWeaponArray();
    SetEntry(WeaponArrays(), index, static_cast<int32_t>(weapon), level, eigenvalue);
}

void BoxSaveData::SetBoxArmor(int index, ArmorId::ID armor, int level, int eigenvalue) {
    CheckBoxArmorArray();
    SetEntry(ArmorArrays(), index, static_cast<int32_t>(armor), level, eigenvalue);
}

bool BoxSaveData::GetBoxWeapon(int index, WeaponId::ID& weapon, int& level, int& eigenvalue) {
    CheckBoxWeaponArray();
    int32_t id = 0;
    const bool found = GetEntry(WeaponArrays(), index, id, level, eigenvalue);
    weapon = static_cast<WeaponId::ID>(id);
    return found;
}

bool BoxSaveData::GetBoxArmor(int index, ArmorId::ID& armor, int& level, int& eigenvalue) {
    CheckBoxArmorArray();
    int32_t id = 0;
    const bool found = GetEntry(ArmorArrays(), index, id, level, eigenvalue);
    armor = static_cast<ArmorId::ID>(id);
    return found;
}

void BoxSaveData::CopySaveData2ManagerData(BoxManager& dst) {
    // Drops the pieces the box held. This also clears mLoadFlg, which LoadBoxData sets again after
    // the copy.
    dst.InitBoxData();
    // Runs from the last position to the first because the Add methods insert at the front. With A
    // at 0 and B at 1, B goes in first and A is then placed before it, giving A, B again. Empty
    // positions are skipped, so gaps in the file close up.
    for (int i = static_cast<int>(BOX_NUM) - 1; i >= 0; --i) {
        WeaponId::ID weapon = WeaponId::ID::ZERO;
        int level = 1;
        int eigenvalue = 0;
        GetBoxWeapon(i, weapon, level, eigenvalue);
        if (weapon != WeaponId::ID::ZERO) {
            dst.AddWeaponData(weapon, level, eigenvalue);
        }
    }
    for (int i = static_cast<int>(BOX_NUM) - 1; i >= 0; --i) {
        ArmorId::ID armor = ArmorId::ID::ZERO;
        int level = 1;
        int eigenvalue = 0;
        GetBoxArmor(i, armor, level, eigenvalue);
        if (armor != ArmorId::ID::ZERO) {
            dst.AddArmorData(armor, level, eigenvalue);
        }
    }
}

void BoxSaveData::CopyManagerData2SaveData(const BoxManager& src) {
    // GetData returns nothing past the end of the list, so one loop writes both the used positions
    // and the empty tail.
    for (int i = 0; i < static_cast<int>(BOX_NUM); ++i) {
        const std::optional<BoxData> weapon = src.GetData(true, i);
        if (weapon) {
            SetBoxWeapon(i, weapon->mWeaponId, weapon->mLevel, weapon->mEigenvalue);
        } else {
            SetBoxWeapon(i, WeaponId::ID::ZERO, 1, 0);
        }
    }
    for (int i = 0; i < static_cast<int>(BOX_NUM); ++i) {
        const std::optional<BoxData> armor = src.GetData(false, i);
        if (armor) {
            SetBoxArmor(i, armor->mArmorId, armor->mLevel, armor->mEigenvalue);
        } else {
            SetBoxArmor(i, ArmorId::ID::ZERO, 1, 0);
        }
    }
}

const SaveCodec<BoxSaveData>& BoxSaveData::Codec() {
    static const SaveCodec<BoxSaveData> codec("BoxSaveData", FIELDS);
    return codec;
}
