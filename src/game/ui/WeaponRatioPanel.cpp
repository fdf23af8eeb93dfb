/*
 * Writes each weapon type's signed ratio text and dims the icons of the types not held.
 */
#include "game/ui/WeaponRatioPanel.h"

#include <string>

#include "game/ui/ImageUtil.h"

void WeaponRatioPanel::SetWeaponRatio(int weaponType, int rank) {
    if (weaponType < 0 || weaponType >= WEAPON_TYPE_NUM || TXT_RATIO_LIST[weaponType] == nullptr) {
        return;
    }
    // Rank 4 is the zero point: rank 6 shows "+2", rank 4 "+0", rank 1 "-3".
    const int value = rank - 4;
    TXT_RATIO_LIST[weaponType]->SetText((value >= 0 ? "+" : "") + std::to_string(value));
}

void WeaponRatioPanel::SetCurrentWeapon(int weaponType) {
    for (int c = 0; c < WEAPON_TYPE_NUM; ++c) {
        if (IMG_ICON_LIST[c] != nullptr) {
            ImageUtil::SetColorA(IMG_ICON_LIST[c], c == weaponType ? 1.0f : NON_CURRENT_OPACITY);
        }
    }
}
