// The other half of the kill test. "write DIR" plays blacksmith visits over
// and over: each move (a pickup in the dungeon, or putting a weapon into the
// box, taking one out, selling one or upgrading the equipped one, then
// leaving) is saved the way the game saves it, and the number of every move
// whose save returned is printed; the script kills it with SIGKILL at a
// random moment. "check DIR" loads both records the way the game does and
// prints the move number, or fails unless box, carried weapons and money are
// exactly what that many moves give: every weapon once, nothing torn.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/save/BoxManager.h"
#include "game/save/Global.h"

namespace {

constexpr int CARRY_SLOTS = 6;
constexpr int SELL_PRICE = 7;
constexpr int UPGRADE_PRICE = 3;

struct Records {
    PlayerSaveData& mPsd;
    BoxManager& mBox;
};

uint32_t Mix(uint32_t n) {
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    return n ^ (n >> 16);
}

// A free carry slot past the equipped one (slot 0), or -1.
int FreeSlot(PlayerSaveData& psd) {
    for (int slot = 1; slot < CARRY_SLOTS; ++slot) {
        if (!psd.IsExistCarryWeapon(slot)) {
            return slot;
        }
    }
    return -1;
}

int LastCarried(PlayerSaveData& psd) {
    for (int slot = CARRY_SLOTS - 1; slot > 0; --slot) {
        if (psd.IsExistCarryWeapon(slot)) {
            return slot;
        }
    }
    return -1;
}

// Move `number` on the records; true when it went through the blacksmith,
// whose exit saves box and progress together.
bool Apply(Records r, int number) {
    PlayerSaveData& psd = r.mPsd;
    psd.mChallengeNum = number;
    const uint32_t draw = Mix(static_cast<uint32_t>(number));
    const int boxCount = r.mBox.CountDataNum(true);
    const int boxIndex = boxCount > 0 ? static_cast<int>((draw >> 8) % boxCount) : -1;
    switch (draw % 5) {
        case 0:
            if (const int slot = FreeSlot(psd); slot >= 0) {
                // The weapon's eigenvalue is its serial number.
                psd.SetCarryWeapon(slot, WeaponId::ID::AXE, 1, number);
            }
            return false;
        case 1:
            if (const int slot = LastCarried(psd); slot >= 0) {
                WeaponId::ID weapon = WeaponId::ID::ZERO;
                int level = 0;
                int serial = 0;
                psd.GetCarryWeapon(slot, weapon, level, serial);
                if (r.mBox.AddWeaponData(weapon, level, serial)) {
                    psd.EraseCarryWeapon(slot);
                }
            }
            return true;
        case 2:
            if (const int slot = FreeSlot(psd); slot >= 0 && boxIndex >= 0) {
                const BoxData entry = *r.mBox.GetData(true, boxIndex);
                psd.SetCarryWeapon(slot, entry.mWeaponId, entry.mLevel, entry.mEigenvalue);
                r.mBox.RemoveData(true, boxIndex);
            }
            return true;
        case 3:
            if (boxIndex >= 0) {
                r.mBox.RemoveData(true, boxIndex);
                psd.AddMoney(SELL_PRICE);
            }
            return true;
        default:
            if (psd.mMoney >= UPGRADE_PRICE && psd.UpgradeEquipWeapon()) {
                psd.AddMoney(-UPGRADE_PRICE);
            }
            return true;
    }
}

void Start(PlayerSaveData& psd) {
    psd.InitPlayerSaveData();
    psd.mMaxTakeEquipLevel = 99998;
    psd.CheckCarryWeaponArray();
}

std::string Describe(Records r) {
    std::string text = "money " + std::to_string(r.mPsd.mMoney) + ", carried";
    for (int slot = 0; slot <= CARRY_SLOTS; ++slot) {
        WeaponId::ID weapon = WeaponId::ID::ZERO;
        int level = 0;
        int serial = 0;
        r.mPsd.GetCarryWeapon(slot, weapon, level, serial);
        text += " " + std::to_string(static_cast<int>(weapon)) + "/" + std::to_string(level) + "/" +
                std::to_string(serial);
    }
    text += ", box";
    for (int i = 0; i < r.mBox.CountDataNum(true); ++i) {
        const BoxData entry = *r.mBox.GetData(true, i);
        text += " " + std::to_string(entry.mLevel) + "/" + std::to_string(entry.mEigenvalue);
    }
    return text;
}

// Fails when a weapon is in two places (box and carry, or twice in one).
bool EachOnce(Records r) {
    std::set<int> serials;
    bool once = true;
    for (int slot = 1; slot <= CARRY_SLOTS; ++slot) {
        WeaponId::ID weapon = WeaponId::ID::ZERO;
        int level = 0;
        int serial = 0;
        r.mPsd.GetCarryWeapon(slot, weapon, level, serial);
        once = once && (weapon == WeaponId::ID::ZERO || serials.insert(serial).second);
    }
    for (int i = 0; i < r.mBox.CountDataNum(true); ++i) {
        once = once && serials.insert(r.mBox.GetData(true, i)->mEigenvalue).second;
    }
    return once;
}

int Check(Records loaded) {
    const int number = loaded.mPsd.mChallengeNum;
    PlayerSaveData psd;
    BoxManager box;
    box.mLoadFlg = true;
    Start(psd);
    for (int n = 1; n <= number; ++n) {
        Apply({psd, box}, n);
    }
    const std::string expected = Describe({psd, box});
    const std::string found = Describe(loaded);
    if (!EachOnce(loaded) || found != expected) {
        std::fprintf(stderr, "save_kill_probe: after move %d\n  found    %s\n  expected %s\n",
                     number, found.c_str(), expected.c_str());
        return 1;
    }
    std::printf("%d\n", number);
    return 0;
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
    Global& global = Global::Instance();
    PlayerSaveData& psd = global.GetPlayerSD();
    if (psd.mChallengeNum == 0) {
        Start(psd);
    }
    BoxManager box;
    box.LoadBoxData();
    if (std::strcmp(argv[1], "check") == 0) {
        return Check({psd, box});
    }
    for (int number = psd.mChallengeNum + 1;; ++number) {
        if (Apply({psd, box}, number)) {
            box.SaveBoxData();
        } else {
            global.SavePlayerSD();
        }
        // Written in the background: the number is printed once it is on disk.
        global.WaitForSaves();
        std::printf("%d\n", number);
        std::fflush(stdout);
    }
}
