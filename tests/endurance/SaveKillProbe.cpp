// The other half of the kill test. "write DIR" saves the progress record
// over and over, each save a step further, and prints the number of every
// save that returned; the script kills it with SIGKILL at a random moment.
// "check DIR" loads the record the way the game does at start-up and prints
// its number, or fails when the record is not one whole save.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/save/Global.h"

namespace {

// Every field a save touches follows from its number, so a record mixed from
// two saves, or cut short, shows.
void Stamp(PlayerSaveData& psd, int number) {
    psd.mMoney = number;
    psd.mChallengeNum = number;
    psd.mStatusHpMax = 50 + number % 1000;
    psd.mDungeonFloorNum = 1 + number % 20;
    psd.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 1 + number % 99, number);
    psd.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 1 + number % 77, number * 3);
}

bool IsStamped(PlayerSaveData& psd, int number) {
    WeaponId::ID weapon = WeaponId::ID::ZERO;
    ArmorId::ID armor = ArmorId::ID::ZERO;
    int weaponLevel = 0;
    int armorLevel = 0;
    int weaponEigen = 0;
    int armorEigen = 0;
    psd.GetCarryWeapon(0, weapon, weaponLevel, weaponEigen);
    psd.GetCarryArmor(0, armor, armorLevel, armorEigen);
    return psd.mChallengeNum == number && psd.mStatusHpMax == 50 + number % 1000 &&
           psd.mDungeonFloorNum == 1 + number % 20 && weapon == WeaponId::ID::LONGSWORD &&
           weaponLevel == 1 + number % 99 && weaponEigen == number &&
           armor == ArmorId::ID::HEROARMOR && armorLevel == 1 + number % 77 &&
           armorEigen == number * 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "check") != 0)) {
        std::fprintf(stderr, "usage: save_kill_probe write|check DIR\n");
        return 2;
    }
    engine::HeadlessPlatform platform(argv[2]);
    engine::Engine engine(platform);
    engine.GetFiles().CreateFolders(argv[2]);
    PlayerSaveData& psd = Global::Instance().GetPlayerSD();
    // A fresh folder loads the initial record: number 0.
    const int loaded = psd.mMoney;
    if (loaded != 0 && !IsStamped(psd, loaded)) {
        std::fprintf(stderr, "save_kill_probe: the record of save %d is not whole\n", loaded);
        return 1;
    }
    if (std::strcmp(argv[1], "check") == 0) {
        std::printf("%d\n", loaded);
        return 0;
    }
    for (int number = loaded + 1;; ++number) {
        Stamp(psd, number);
        Global::Instance().SavePlayerSD();
        std::printf("%d\n", number);
        std::fflush(stdout);
    }
}
