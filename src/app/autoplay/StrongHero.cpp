#include "app/autoplay/StrongHero.h"

#include "app/autoplay/DungeonOrder.h"
#include "game/save/Global.h"

namespace autoplay {

void StrongHero::WriteSave(DungeonId::ID first) {
    Global& global = Global::Instance();
    PlayerSaveData& psd = global.GetPlayerSD();
    psd.InitPlayerSaveData();
    psd.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, GEAR_LEVEL, 0);
    psd.SetCarryArmor(0, ArmorId::ID::HEROARMOR, GEAR_LEVEL, 0);
    psd.mCurrentWeaponIndex = 0;
    psd.mCurrentArmorIndex = 0;
    psd.UpdateMaxTakeEquipLevel(GEAR_LEVEL);
    psd.mStatusHpMax = HP;
    psd.mStatusHpNow = HP;
    psd.mStatusStaminaMax = STAMINA;
    psd.mStatusStaminaNow = STAMINA;
    for (DungeonId::ID id : DungeonOrder::ORDER) {
        if (id == first) {
            break;
        }
        psd.SetClearDungeonFlg(id, true);
        ++psd.mChallengeNum;  // one dive each at least; a save with none starts the tutorial
    }
    global.SavePlayerSD();
    // On disk before anything reads the folder (a recording's header does).
    global.WaitForSaves();
}

}  // namespace autoplay
