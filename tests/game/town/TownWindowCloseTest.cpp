/*
 * Proves that work done inside a town building survives the closing of the window. A case prepares
 * the player's save data, enters a scene, clicks through its buttons and has the window quit. The
 * global save objects are then destroyed, so the closing expectations see what was loaded back and
 * not what was left in memory.
 */
#include <functional>
#include <ostream>
#include <vector>

#include "TownFixture.h"
#include "game/save/BoxManager.h"

namespace {

constexpr auto STAFF = static_cast<WeaponId::ID>(116);

// What a player did in a town building, and how the next start should find it.
struct WorkCase {
    const char* mName;
    const char* mScene;
    // Runs before the scene is entered, so the building opens on the prepared data.
    std::function<void()> mPrepare;
    // Clicked in this order with no frame in between, so a button revealed by an earlier click
    // must be active at once.
    std::vector<const char*> mClicks;
    std::function<void(PlayerSaveData&, const BoxManager&)> mExpect;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const WorkCase& work, std::ostream* out) {
    *out << work.mName;
}

class TownWindowCloseTest : public TownFixture, public ::testing::WithParamInterface<WorkCase> {
public:
    // A failed assertion inside Click leaves Click alone, so the remaining names are still tried.
    void ClickEach(const std::vector<const char*>& names) {
        for (const char* name : names) {
            Click(name);
        }
    }
};

std::vector<WorkCase> Cases() {
    return {
        {"CastleHpUpgrade",
         "CastleScene",
         []() { Global::Instance().GetPlayerSD().mMoney = 5; },
         {"BtnUpgradeHp"},
         [](PlayerSaveData& psd, const BoxManager&) {
             EXPECT_EQ(psd.mStatusHpMax, 55);
             EXPECT_EQ(psd.mMoney, 0);
         }},
        {"BlacksmithUpgrade",
         "BlacksmithScene",
         []() {
             // Level 7 with 7 money covers exactly one upgrade: level 8 and nothing left.
             PlayerSaveData& psd = Global::Instance().GetPlayerSD();
             psd.SetCarryWeapon(0, STAFF, 7, 0);
             psd.mCurrentWeaponIndex = 0;
             psd.mMaxTakeEquipLevel = 20;
             psd.mMoney = 7;
         },
         {"BtnWeapon", "BsAction2Panel"},
         [](PlayerSaveData& psd, const BoxManager&) {
             WeaponId::ID id = WeaponId::ID::ZERO;
             int level = 0;
             int eigenvalue = 0;
             psd.GetCarryWeapon(0, id, level, eigenvalue);
             EXPECT_EQ(level, 8);
             EXPECT_EQ(psd.mMoney, 0);
         }},
        {"BlacksmithPutIntoTheBox",
         "BlacksmithScene",
         []() { Global::Instance().GetPlayerSD().SetCarryWeapon(1, STAFF, 9, 42); },
         {"BtnWeapon", "BtnSelectList1", "BsAction2Panel"},
         [](PlayerSaveData& psd, const BoxManager& box) {
             EXPECT_FALSE(psd.IsExistCarryWeapon(1));
             // Has to be fatal: with an empty box the next line would have no entry to
             // dereference. The 42 shows it is the same weapon that was carried.
             ASSERT_EQ(box.CountDataNum(true), 1);
             EXPECT_EQ(box.GetData(true, 0)->mEigenvalue, 42);
         }},
    };
}

TEST_P(TownWindowCloseTest, WhatWasDoneInsideIsKeptWhenTheWindowCloses) {
    const WorkCase& work = GetParam();
    work.mPrepare();
    Enter(work.mScene);
    ClickEach(work.mClicks);
    mPlatform->PushQuit();
    Frames(1);
    Global::DestroyInstance();  // the next start reads only the disk

    // A fresh box manager, filled after the globals are gone, so its contents come from
    // LoadBoxData.
    BoxManager box;
    box.LoadBoxData();
    work.mExpect(Global::Instance().GetPlayerSD(), box);
}

INSTANTIATE_TEST_SUITE_P(Town, TownWindowCloseTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.mName); });

}  // namespace
