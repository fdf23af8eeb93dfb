#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/SceneObject.h"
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
        OpenGame(360, 640);
        if (mEngine == nullptr) {
            return;
        }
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

    void SetRingShown(bool shown) {
        for (Building* building : mRing->GetAllBuildingList()) {
            building->GetSceneObject()->SetActive(shown);
        }
    }
    // Of the hero's pixels with no building standing, the share he shows now;
    // the scene is held still between the pictures.
    float ShownShare() {
        mEngine->SendPause(true);
        engine::SceneObject& hero = *mRing->PLAYER->BODY_GROUP;
        const int shown = PixelsOf(hero, "hero");
        SetRingShown(false);
        const int bare = PixelsOf(hero, "hero_alone");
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
