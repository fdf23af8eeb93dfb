/*
 * Exercises the on-screen notice for a failed save. The fixture places a file system with
 * switchable faults beneath the platform and registers a shared builder that creates the notice.
 * Tests arm a fault, enter a scene to set off a save, then look at the panel and at what a reload
 * returns.
 */
#include "game/ui/SaveNotice.h"

#include "../save/FaultyFileSystem.h"
#include "../town/TownFixture.h"
#include "engine/UiImage.h"

namespace {

class SaveNoticeTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        mPlatform->SetFileSystem(&mFiles);
        mEngine->GetScenes().SetSharedBuilder([] { SaveNotice::CreateSaveNotice(); });
    }
    // The globals are destroyed while the faulty file system is still attached; the platform then
    // lets go of mFiles, which dies with this fixture.
    void TearDown() override {
        Global::DestroyInstance();
        mPlatform->SetFileSystem(nullptr);
        TownFixture::TearDown();
    }

    FaultyFileSystem mFiles;
};

TEST_F(SaveNoticeTest, AFullDiskIsToldBrieflyAndLosesNothingSaved) {
    Enter("CastleScene");  // saves the progress record
    EXPECT_FALSE(IsShown("NoticePanel"));
    Psd().mMoney = 777;
    Global::Instance().SavePlayerSD();

    // 777 is on disk and 5 in memory alone, so the value read at the end tells which of them was
    // loaded.
    Psd().mMoney = 5;
    mFiles.Arm(FaultyFileSystem::Mode::CRASH, 0);  // nothing can be written any more
    Enter("FieldScene");
    Frames(1);
    ASSERT_TRUE(IsShown("NoticePanel"));
    EXPECT_EQ(TextOf("TxtSaveNotice"),
              "ＣＯＵＬＤ　ＮＯＴ　ＳＡＶＥ　－　ＷＩＬＬ　ＴＲＹ　ＡＧＡＩＮ");
    // It never takes a tap: the field's buttons stay usable beneath it.
    EXPECT_FALSE(Find("NoticePanel")->GetComponent<engine::UiImage>()->mRaycastTarget);
    EXPECT_EQ(ActiveScene(), "FieldScene");
    // One long frame, half a second past the display time, is enough to end the notice.
    Frame(SaveNotice::SHOW_SECONDS + 0.5f);
    EXPECT_FALSE(IsShown("NoticePanel"));

    mFiles.Arm(FaultyFileSystem::Mode::NONE, 0);
    Global::DestroyInstance();
    EXPECT_EQ(Psd().mMoney, 777);
}

TEST_F(SaveNoticeTest, TheNextSavePointTriesAgainAndIsQuietWhenItWorks) {
    Enter("CastleScene");
    Psd().mMoney = 40;
    // This fault is not lifted by hand, yet the next save must succeed: it stands for a passing
    // failure, unlike the lasting one above.
    mFiles.Arm(FaultyFileSystem::Mode::FAIL_ONE, 0);
    Enter("FieldScene");
    Frames(1);
    EXPECT_TRUE(IsShown("NoticePanel"));
    Psd().mMoney = 41;
    Enter("CastleScene");  // the next save point
    Frames(1);
    EXPECT_FALSE(IsShown("NoticePanel"));
    Global::DestroyInstance();
    EXPECT_EQ(Psd().mMoney, 41);
}

TEST_F(SaveNoticeTest, JapaneseToo) {
    Global::Instance().SetEnglishFlg(false);
    mFiles.Arm(FaultyFileSystem::Mode::CRASH, 0);
    Enter("FieldScene");
    Frames(1);
    EXPECT_EQ(TextOf("TxtSaveNotice"), "セーブできませんでした　つぎにまたためします");
}

}  // namespace
