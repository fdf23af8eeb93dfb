/*
 * Strikes the hero with real monster attacks and checks what the HUD and the death panel then say
 * about them. Each test puts a monster beside the hero with MonsterAt, calls AttackEnemy2Player
 * directly and runs at least one frame before it reads the screen. Names, arrows and damage are
 * looked for in the notice text, sides in the edge images. SetUp raises HP to 9999, and the
 * game-over test lowers it again to get a fatal blow.
 */
#include "../MazeSceneFixture.h"
#include "game/data/MonsterParamData.h"
#include "game/maze/ui/HudPanel.h"
#include "game/ui/StringConverter.h"

namespace {

using Dir = DirectionId::ID;

// Every loss of HP tells where it came from: the monster's name and the
// damage under the hero, a flash on the side it struck from, and on the
// game-over panel what dealt the last blow.
class HitSourceTest : public MazeSceneFixture {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        SetEnglish(true);
        EnterMaze();
        ClearMonsters();
        Seconds(HudPanel::HIT_NOTICE_TIME + 0.1f);  // past any blow of the first frames
        Save().mStatusHpMax = 9999;
        Save().mStatusHpNow = 9999;
    }
    HudPanel& Hud() const { return *Room().HUD_PANEL; }
    // A monster of the floor put beside the hero, on a side relative to his facing.
    Monster* MonsterAt(Dir side) {
        // The list must not be empty, as front() on an empty list is undefined. Nothing here picks
        // a different monster on a second call: whatever is at the front gets moved.
        Monster* monster = Room().GetMonsterManager()->GetEnableMonsterList().front();
        monster->SetMonsterEnableFlg(true);
        const GridPositionData& hero = Hero().GetGridPosition();
        monster->SetGridPosXZ(hero.GetNextPosX(side, 1), hero.GetNextPosZ(side, 1));
        return monster;
    }
    std::string Name(const Monster& monster) const {
        // The screen text is compared in fullwidth letters, and the English name fits because
        // SetUp switched the language.
        return StringConverter::Ascii2FullwidthStr(monster.GetData().mParam->mNameEng);
    }
    bool EdgeShown(HitSource::SIDE side) const {
        // The side's enum value is the index into the edge list, so both must keep the same order.
        // A null entry counts as not shown.
        const engine::SceneObject* edge = Hud().IMG_HIT_EDGE_LIST[static_cast<size_t>(side)];
        return edge != nullptr && edge->IsActiveInHierarchy();
    }
};

TEST_F(HitSourceTest, AHitNamesItsMonsterAndFlashesTheSideItCameFrom) {
    struct Case {
        Dir mFrom;
        HitSource::SIDE mSide;
        const char* mArrowBefore;
    };
    for (const Case& c :
         {Case{Dir::UP, HitSource::SIDE::FRONT, ""}, Case{Dir::LEFT, HitSource::SIDE::LEFT, "◀ "},
          Case{Dir::DOWN, HitSource::SIDE::BEHIND, "▼ "}}) {
        SCOPED_TRACE(static_cast<int>(c.mSide));
        Monster* monster = MonsterAt(c.mFrom);
        // Kept so that the expected damage is the HP really lost, whatever the attack works out
        // to.
        const int before = Save().mStatusHpNow;
        Room().AttackEnemy2Player(monster, nullptr);
        Frames(1);
        const std::string notice = Hud().TXT_HIT_NOTICE->GetText();
        EXPECT_TRUE(Hud().TXT_HIT_NOTICE->GetSceneObject()->IsActiveInHierarchy());
        // rfind with position 0 looks at the very start, so the arrow and name must open the
        // notice.
        EXPECT_EQ(notice.rfind(std::string(c.mArrowBefore) + Name(*monster), 0), 0u) << notice;
        EXPECT_NE(notice.find(
                      StringConverter::Num2FullwidthStr(before - Save().mStatusHpNow, true, 0, "")),
                  std::string::npos)
            << notice;
        // For the blow from the front both checks expect a dark edge.
        EXPECT_EQ(EdgeShown(HitSource::SIDE::LEFT), c.mSide == HitSource::SIDE::LEFT);
        EXPECT_EQ(EdgeShown(HitSource::SIDE::BEHIND), c.mSide == HitSource::SIDE::BEHIND);
        Seconds(HudPanel::HIT_NOTICE_TIME + 0.1f);
        EXPECT_FALSE(Hud().TXT_HIT_NOTICE->GetSceneObject()->IsActiveInHierarchy());
    }
}

TEST_F(HitSourceTest, BlowsInOneFrameAreListedOneLineEach) {
    Room().AttackEnemy2Player(MonsterAt(Dir::LEFT), nullptr);
    // No frame runs between the two blows, so one notice has to hold both.
    Room().AttackEnemy2Player(MonsterAt(Dir::RIGHT), nullptr);
    Frames(1);
    const std::string notice = Hud().TXT_HIT_NOTICE->GetText();
    EXPECT_NE(notice.find("\n"), std::string::npos) << notice;
    EXPECT_TRUE(EdgeShown(HitSource::SIDE::LEFT));
    EXPECT_TRUE(EdgeShown(HitSource::SIDE::RIGHT));
}

TEST_F(HitSourceTest, TheGameOverPanelNamesTheLastBlow) {
    // With 1 HP left, a blow of one point or more is fatal.
    Save().mStatusHpNow = 1;
    Monster* monster = MonsterAt(Dir::DOWN);
    Room().AttackEnemy2Player(monster, nullptr);
    Frames(2);
    ASSERT_TRUE(Shown("PopupWindow/PopupDeathMenu"));
    const std::string result = Text("PopupWindow/PopupDeathMenu/Panel/TxtResult");
    EXPECT_NE(result.find("ＢＹ　" + Name(*monster)), std::string::npos) << result;
}

}  // namespace
