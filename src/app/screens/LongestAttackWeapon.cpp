/*
 * Searches the weapon table for the weapon and attack set whose normal and charge attack names are
 * longest in one language. For each set the longest slot of each kind is found on its own, and the
 * two lengths together are compared with the best so far. The winning set and slots are then
 * packed as decimal digits into one eigenvalue.
 */
#include "app/screens/LongestAttackWeapon.h"

#include <algorithm>
#include <utility>

#include "engine/Utf8.h"
#include "game/data/AttackParamMaster.h"
#include "game/data/WeaponParamMaster.h"
#include "game/rules/GameCalcUtil.h"

namespace screens {

namespace {

constexpr int SLOT_COUNT = 5;
constexpr int SET_COUNT = 3;
// Sixth digit 0, 6 and 9 pick attack sets 1, 2 and 3.
constexpr int SET_DIGITS[SET_COUNT] = {0, 6, 9};
constexpr int SET_DIGIT_PLACE = 1000000;
constexpr int CHARGE_DIGIT_PLACE = 100000;
constexpr int NORMAL_DIGIT_PLACE = 10000;

// Counts code points, not bytes, so a Japanese name of three UTF-8 bytes a letter is not taken for
// three times its length.
size_t NameLength(AttackId::ID attack, bool english) {
    const AttackParamData& p = AttackParamMaster::GetParam(attack);
    return engine::Utf8::CountCodePoints(english ? p.mNameEng : p.mNameJpn);
}

// The slot of an attack set with the longest name, and that length.
std::pair<int, size_t> LongestSlot(AttacksetId::ID set, int digitPlace, bool charge, bool english) {
    std::pair<int, size_t> best{0, 0};
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // Slots lie two apart in their digit: slot 3 at the normal place gives 2 * 3 * 10000 =
        // 60000. The other digits stay 0.
        const int eigenvalue = 2 * slot * digitPlace;
        const AttackId::ID attack = charge ? GameCalcUtil::GetWeaponChargeAttack(set, eigenvalue)
                                           : GameCalcUtil::GetWeaponNormalAttack(set, eigenvalue);
        const size_t length = NameLength(attack, english);
        // Strictly longer, so the first of equal names wins; if no name has a letter, slot 0 with
        // length 0 is returned.
        if (length > best.second) {
            best = {slot, length};
        }
    }
    return best;
}

}  // namespace

LongestAttackWeapon LongestAttackWeapon::Find(bool english) {
    LongestAttackWeapon found;
    std::pair<size_t, size_t> bestLengths{0, 0};  // the longer name, then both together
    for (const WeaponParamData& weapon : WeaponParamMaster::PARAM_MAP) {
        if (weapon.mWeaponId == WeaponId::ID::ZERO) {
            continue;
        }
        for (int no = 0; no < SET_COUNT; ++no) {
            const auto [normalSlot, normalLength] =
                LongestSlot(weapon.GetAttacksetId(no, false), NORMAL_DIGIT_PLACE, false, english);
            const auto [chargeSlot, chargeLength] =
                LongestSlot(weapon.GetAttacksetId(no, true), CHARGE_DIGIT_PLACE, true, english);
            const std::pair<size_t, size_t> lengths{std::max(normalLength, chargeLength),
                                                    normalLength + chargeLength};
            // Pairs compare their first members first: {9, 12} beats {8, 16}, and the sum only
            // settles ties.
            if (lengths > bestLengths) {
                bestLengths = lengths;
                found.mId = weapon.mWeaponId;
                // Set index 1, charge slot 2 and normal slot 3 give 6000000 + 400000 + 60000 =
                // 6460000.
                found.mEigenvalue = SET_DIGITS[no] * SET_DIGIT_PLACE +
                                    2 * chargeSlot * CHARGE_DIGIT_PLACE +
                                    2 * normalSlot * NORMAL_DIGIT_PLACE;
            }
        }
    }
    return found;
}

}  // namespace screens
