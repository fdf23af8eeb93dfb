#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "RenderFixture.h"
#include "TestPaths.h"
#include "engine/SceneObject.h"
#include "game/GameScenes.h"
#include "game/actors/Player.h"
#include "game/save/Global.h"
#include "game/town/Building.h"
#include "game/town/BuildingManager.h"

namespace {

// Real field frames later in the game, with the whole ring of buildings
// around the hero: the hero's pixels are those that change when he is taken
// out of the picture, and nearly all he shows with the ring taken away must
// show with it.
class FieldHeroInViewTest : public RenderFixture {
protected:
    static constexpr float MIN_SHOWN_SHARE = 0.8f;

    void SetUp() override {
        Open(360, 640);
        if (mEngine == nullptr) {
            return;
        }
        mEngine->GetResources().SetSearchFolders({TestAssetDir()});
        Global::DestroyInstance();
        GameScenes::RegisterAll(mEngine->GetScenes());
        PlayerSaveData& save = Global::Instance().GetPlayerSD();
        save.mChallengeNum = 5;
        save.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 1, 0);
        save.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 1, 0);
        for (int i = static_cast<int>(DungeonId::ID::TUTORIAL);
             i <= static_cast<int>(DungeonId::ID::LUCIFER_PALACE); ++i) {
            save.SetClearDungeonFlg(static_cast<DungeonId::ID>(i), true);
        }
        ASSERT_TRUE(mEngine->StartScene("FieldScene"));
        Frames(40);
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            if (auto* ring = root->GetComponentInChildren<BuildingManager>(false)) {
                mRing = ring;
            }
        }
        ASSERT_NE(mRing, nullptr);
    }

    static int CountChanged(const Picture& a, const Picture& b) {
        int changed = 0;
        for (size_t i = 0; i + 3 < a.mRgba.size() && i + 3 < b.mRgba.size(); i += 4) {
            const int d = std::abs(a.mRgba[i] - b.mRgba[i]) +
                          std::abs(a.mRgba[i + 1] - b.mRgba[i + 1]) +
                          std::abs(a.mRgba[i + 2] - b.mRgba[i + 2]);
            changed += d > 24 ? 1 : 0;
        }
        return changed;
    }
    int HeroPixels() {
        engine::SceneObject* body = mRing->PLAYER->BODY_GROUP;
        const Picture with = Capture("hero_with");
        body->SetActive(false);
        const Picture without = Capture("hero_without");
        body->SetActive(true);
        EXPECT_FALSE(with.mRgba.empty());
        return CountChanged(with, without);
    }
    void SetRingShown(bool shown) {
        for (Building* building : mRing->GetAllBuildingList()) {
            building->GetSceneObject()->SetActive(shown);
        }
    }
    // Of the hero's pixels with no building standing, the share he shows now;
    // the scene is held still between the pictures.
    float ShownShare() {
        mEngine->SendPause(true);
        const int shown = HeroPixels();
        SetRingShown(false);
        const int bare = HeroPixels();
        SetRingShown(true);
        mEngine->SendPause(false);
        EXPECT_GT(bare, 0);
        return bare > 0 ? static_cast<float>(shown) / static_cast<float>(bare) : 0.0f;
    }

    BuildingManager* mRing = nullptr;
};

}  // namespace

TEST_F(FieldHeroInViewTest, NoBuildingOfTheWholeRingHidesTheHeroAtAnyStopOrMidTurn) {
    const size_t count = mRing->GetAllBuildingList().size();
    for (size_t turn = 0; turn < count; ++turn) {
        EXPECT_GE(ShownShare(), MIN_SHOWN_SHARE) << "facing building " << mRing->GetCurrentIndex();
        ASSERT_TRUE(mRing->ChangeNextBuilding());
        Frames(6);  // half way round
        EXPECT_GE(ShownShare(), MIN_SHOWN_SHARE)
            << "turning to building " << mRing->GetCurrentIndex();
        Frames(30);
    }
}
