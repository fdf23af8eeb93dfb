/*
 * Checks the floor map window of the maze scene: how it opens and closes, what it marks, and when
 * it forgets. The tests put the hero on chosen cells or walk him with real inputs, then read the
 * map in two ways: through its data and cell marks, and through the drawn texts and colours. Sight
 * is gathered as the hero stands on a cell with a frame played, while changes to traps show when
 * the map is opened. ResetFloor has to come before the hero is placed, or cells seen earlier would
 * spoil the check.
 */
#include "../MazeSceneFixture.h"
#include "engine/GamepadInput.h"
#include "game/actors/Trap.h"
#include "game/maze/ui/CmdMap.h"

namespace {

using D = DirectionId::ID;

class CmdMapTest : public MazeSceneFixture {
protected:
    void SetUp() override {
        MazeSceneFixture::SetUp();
        SetEnglish(true);
        EnterMaze();
        // Comes after entering the maze, and keeps monsters from blocking or hitting the hero
        // while the tests play time.
        ClearMonsters();
    }
    CmdMap& Map() const { return *Cmd().CMD_MAP; }
    bool MapOpen() const { return Cmd().IsOpen(W::CMD_WND_MAP); }
    std::string Mark(int x, int z) const { return Map().GetCellMark(x, z); }

    // Scene set-up only: the hero stands on another cell, seen on the next frame.
    void PutHero(int x, int z, D facing) {
        Hero().SetGridPos(x, 0, z);
        Hero().SetDirection(facing);
        Frames(1);
    }
    // A floor cell with floor on every side, farthest from the stairs cell.
    bool FindOpenCellAwayFrom(int fromX, int fromZ, int& outX, int& outZ) const {
        // Scans the inner cells and keeps the plain, trap-free floor cell with the greatest
        // distance; on a tie the first one found stays.
        const RoomData& room = Room().GetRoomData();
        int best = -1;
        for (int z = 1; z < RoomData::SIDE - 1; ++z) {
            for (int x = 1; x < RoomData::SIDE - 1; ++x) {
                // The larger of the two offsets is the distance, which fits the square the hero
                // sees: offsets of 3 and 1 count as 3.
                const int distance = std::max(std::abs(x - fromX), std::abs(z - fromZ));
                if (room.GetBlock(x, z) == BlockId::ID::BLOCK && distance > best &&
                    Room().TRAP_MANAGER->GetTrapByGridPos(x, z) == nullptr) {
                    best = distance;
                    outX = x;
                    outZ = z;
                }
            }
        }
        // Succeeds only if the cell found is out of sight from the given one. Tests that just want
        // some floor cell pass (-100, -100), where this holds for every cell on the grid.
        return best > FloorMapData::SIGHT;
    }
    // Leaves both outputs untouched when the floor has no stairs, so callers must check the result
    // first.
    bool FindStairs(int& outX, int& outZ) const {
        for (int z = 0; z < RoomData::SIDE; ++z) {
            for (int x = 0; x < RoomData::SIDE; ++x) {
                if (Room().GetRoomData().IsStairsBlock(x, z)) {
                    outX = x;
                    outZ = z;
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(CmdMapTest, TheMenuButtonOpensAndClosesItOverTheView) {
    EXPECT_EQ(Text("CmdWindow/CmdMenu/BtnMap"), "MAP");
    Click("CmdWindow/CmdMenu/BtnMap");
    ASSERT_TRUE(MapOpen());
    EXPECT_TRUE(Cmd().IsCmdWindowOpen()) << "the floor pauses under it";
    EXPECT_FALSE(Controls().BUTTON_PANEL->IsActiveSelf());
    EXPECT_EQ(Text("CmdWindow/CmdMap/TextTitle"), "ＰＬＡＩＮ Ｂ１");
    EXPECT_EQ(Text("CmdWindow/CmdMap/TxtLegendStairs"), "≡ ＳＴＡＩＲＳ");
    EXPECT_EQ(Text("CmdWindow/CmdMap/BtnClose"), "ＣＬＯＳＥ");
    Click("CmdWindow/CmdMenu/BtnMap");
    EXPECT_FALSE(MapOpen());
    Click("CmdWindow/CmdMenu/BtnMap");
    Click("CmdWindow/CmdMap/BtnClose");
    EXPECT_FALSE(MapOpen());
    EXPECT_TRUE(Controls().BUTTON_PANEL->IsActiveSelf());
}

// The language changes after the maze was entered, so the texts have to be chosen when the map
// opens.
TEST_F(CmdMapTest, JapaneseTextsNameTheFloor) {
    SetEnglish(false);
    Click("CmdWindow/CmdMenu/BtnMap");
    EXPECT_EQ(Text("CmdWindow/CmdMap/TextTitle"), "平原 地下１階");
    EXPECT_EQ(Text("CmdWindow/CmdMap/TxtLegendTreasure"), "◆ たからもの");
}

// Pad buttons arrive as key codes of their own, so one loop covers keyboard and pad. The second
// press of the same key has to close the map again.
TEST_F(CmdMapTest, TheMapKeyAndAGamepadsBackAndXToggleIt) {
    for (engine::KeyCode key :
         {engine::KeyCode::M, engine::GamepadInput::KeyFor(engine::PadButton::BACK),
          engine::GamepadInput::KeyFor(engine::PadButton::X)}) {
        Key(key);
        EXPECT_TRUE(MapOpen()) << static_cast<int>(key);
        Key(key);
        EXPECT_FALSE(MapOpen()) << static_cast<int>(key);
    }
    Key(engine::KeyCode::M);
    Key(engine::KeyCode::ESCAPE);
    EXPECT_FALSE(MapOpen()) << "Escape closes it like any window";
    // The press is used up by closing the map and does not go on to raise a confirmation.
    EXPECT_EQ(Cmd().GetSimpleConfirmType(), CmdSimpleConfirm::TYPE::ZERO);
}

TEST_F(CmdMapTest, AStepInputOnlyClosesIt) {
    Key(engine::KeyCode::M);
    ASSERT_TRUE(MapOpen());
    // A copy, so that it keeps the old cell whatever the input does to the hero.
    const GridPositionData before = Hero().GetGridPosition();
    mManager->DoInput(D::UP);
    Frames(1);
    EXPECT_FALSE(MapOpen());
    EXPECT_EQ(Hero().GetGridPosition().mPosX, before.mPosX) << "the input only closed it";
    EXPECT_EQ(Hero().GetGridPosition().mPosZ, before.mPosZ);
}

TEST_F(CmdMapTest, WalkingMarksWhatComesIntoSightAndTheHerosFacing) {
    int x = 0;
    int z = 0;
    ASSERT_TRUE(FindOpenCellAwayFrom(-100, -100, x, z));
    // Drops what was seen on entering, so that the count below comes from this one cell.
    Map().ResetFloor();
    PutHero(x, z, D::UP);
    EXPECT_TRUE(Map().GetMapData().IsSeen(x, z));
    EXPECT_EQ(Mark(x, z), "▲");
    const int seen = Map().GetMapData().GetSeenCount();
    EXPECT_GT(seen, 1);
    // Two cells each way make a square of 5 x 5 = 25; at the edge of the grid it is fewer.
    EXPECT_LE(seen, 25);
    // Starting from UP, four right turns go through RIGHT, DOWN and LEFT and back to UP.
    for (const char* mark : {"▶", "▼", "◀", "▲"}) {
        mManager->DoInput(D::RIGHT);
        Seconds(0.5f);
        EXPECT_EQ(Mark(x, z), mark);
    }
    // Stepping on, the cell two further ahead comes into sight.
    const RoomData& room = Room().GetRoomData();
    // Looks for a neighbour that is free to walk on. Stairs and traps are passed over, since
    // stepping on them would start something else.
    for (D facing : {D::LEFT, D::UP, D::RIGHT, D::DOWN}) {
        Hero().SetDirection(facing);
        const GridPositionData ahead = Ahead();
        if (!room.IsAbleRideOnBlock(ahead.mPosX, ahead.mPosZ) ||
            room.IsStairsBlock(ahead.mPosX, ahead.mPosZ) ||
            Room().TRAP_MANAGER->GetTrapByGridPos(ahead.mPosX, ahead.mPosZ) != nullptr) {
            continue;
        }
        mManager->DoInput(D::UP);
        Seconds(0.5f);
        ASSERT_EQ(Hero().GetGridPosition().mPosX, ahead.mPosX);
        ASSERT_EQ(Hero().GetGridPosition().mPosZ, ahead.mPosZ);
        // Not strictly more: near the edge the step may bring no new cell into sight.
        EXPECT_GE(Map().GetMapData().GetSeenCount(), seen);
        EXPECT_TRUE(Map().GetMapData().IsSeen(ahead.mPosX, ahead.mPosZ));
        EXPECT_EQ(Mark(x, z), "") << "the hero's mark left the cell";
        return;
    }
    FAIL() << "no free cell next to the hero";
}

TEST_F(CmdMapTest, TheStairsShowOnlyOnceSeen) {
    int sx = 0;
    int sz = 0;
    ASSERT_TRUE(FindStairs(sx, sz));
    int x = 0;
    int z = 0;
    ASSERT_TRUE(FindOpenCellAwayFrom(sx, sz, x, z));
    Map().ResetFloor();
    PutHero(x, z, D::UP);
    EXPECT_FALSE(Map().GetMapData().IsSeen(sx, sz));
    EXPECT_EQ(Mark(sx, sz), "");
    // Beside the stairs, but a step off them.
    for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        // One walkable neighbour is enough; from there the stairs are within sight.
        if (Room().GetRoomData().IsAbleRideOnBlock(sx + dx, sz + dz)) {
            PutHero(sx + dx, sz + dz, D::UP);
            break;
        }
    }
    EXPECT_EQ(Mark(sx, sz), "≡");
    Key(engine::KeyCode::M);
    // The cell lists run row by row: z picks the row and x the place in it.
    const size_t index = static_cast<size_t>(sz * CmdMap::SIDE + sx);
    EXPECT_EQ(Map().TXT_MARK_LIST[index]->GetText(), "≡");
    EXPECT_GT(Map().IMG_CELL_LIST[index]->mColor.a, 0.0f);
}

TEST_F(CmdMapTest, TreasureShowsOnceSeenAndGoesWhenTaken) {
    int x = 0;
    int z = 0;
    ASSERT_TRUE(FindOpenCellAwayFrom(-100, -100, x, z));
    int tx = 0;
    int tz = 0;
    // The second search starts from the hero's cell, so the treasure is sure to lie beyond his
    // sight.
    ASSERT_TRUE(FindOpenCellAwayFrom(x, z, tx, tz));
    Map().ResetFloor();
    PutHero(x, z, D::UP);
    ASSERT_TRUE(Room().TRAP_MANAGER->PutTrap(
        TrapId::ID::WEAPON, 1, static_cast<int>(WeaponId::ID::LONGSWORD), tx, tz, D::UP));
    Key(engine::KeyCode::M);
    EXPECT_EQ(Mark(tx, tz), "") << "not seen yet";
    Key(engine::KeyCode::M);
    // From a cell next to it.
    int nx = tx;
    int nz = tz;
    for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (Room().GetRoomData().IsAbleRideOnBlock(tx + dx, tz + dz)) {
            nx = tx + dx;
            nz = tz + dz;
            break;
        }
    }
    PutHero(nx, nz, D::UP);
    EXPECT_EQ(Mark(tx, tz), "◆");
    // Food dropped beside the hero is there as soon as the map opens.
    const int fx = nx + (nx - tx);
    const int fz = nz + (nz - tz);
    // The food goes on the far side of the hero from the treasure: with the treasure at x = 5 and
    // the hero at 6, it lands at 7.
    ASSERT_TRUE(Room().TRAP_MANAGER->PutTrap(TrapId::ID::MEAT, 1, 0, fx, fz, D::UP));
    Key(engine::KeyCode::M);
    EXPECT_EQ(Mark(fx, fz), "●");
    Key(engine::KeyCode::M);
    // Disabling the trap stands for taking it. The map is closed at this point and reads the traps
    // afresh when it opens.
    Room().TRAP_MANAGER->GetTrapByGridPos(tx, tz)->SetTrapEnableFlg(false);
    Key(engine::KeyCode::M);
    EXPECT_EQ(Mark(tx, tz), "") << "taken: gone at the next look";
}

TEST_F(CmdMapTest, ANewFloorStartsBlankAndAFreshDiveForgetsTheMap) {
    const GridPositionData start = Hero().GetGridPosition();
    ASSERT_TRUE(Map().GetMapData().IsSeen(start.mPosX, start.mPosZ));
    // Everything seen on floor 1, remembered while it lasts.
    for (int z = 0; z < RoomData::SIDE; z += 3) {
        for (int x = 0; x < RoomData::SIDE; x += 3) {
            PutHero(x, z, D::UP);
        }
    }
    // Back to the starting cell, so that the way down begins from a normal position.
    PutHero(start.mPosX, start.mPosZ, start.mDirection);
    const int floorOneSeen = Map().GetMapData().GetSeenCount();
    EXPECT_GT(floorOneSeen, 200);
    mManager->GoNextFloor();
    Seconds(1.2f);
    ASSERT_EQ(Room().GetFloorNum(), 2);
    const GridPositionData& now = Hero().GetGridPosition();
    EXPECT_TRUE(Map().GetMapData().IsSeen(now.mPosX, now.mPosZ));
    // Had floor 1 been carried over, the count would still be above 200.
    EXPECT_LE(Map().GetMapData().GetSeenCount(), 25);
    Key(engine::KeyCode::M);
    EXPECT_EQ(Text("CmdWindow/CmdMap/TextTitle"), "ＰＬＡＩＮ Ｂ２");
    Key(engine::KeyCode::M);
    // The dive goes on from its save in a new scene: the map starts again.
    ASSERT_TRUE(mEngine->StartScene("MazeScene"));
    // The new scene has its own manager; the old pointer belongs to the scene just left.
    mManager = FindRoot()->Find("MazeSceneManager")->GetComponent<MazeSceneManager>();
    Frames(40);
    EXPECT_LE(Map().GetMapData().GetSeenCount(), 25);
}

}  // namespace

namespace {

// A ground that costs the hero something, with the legend text expected in each language.
struct GroundCase {
    BlockId::ID mBlock;
    const char* mEnglish;
    const char* mJapanese;
};

// The swatch of the legend drawn in a colour, and the label beside it.
std::string LegendFor(engine::SceneObject& map, const engine::Color& color) {
    for (size_t i = 0; i < map.GetChildCount(); ++i) {
        engine::SceneObject* child = map.GetChild(i);
        const std::string& name = child->GetName();
        const auto* swatch = child->GetComponent<engine::UiImage>();
        // Only a child whose name starts with "ImgLegend" counts, and it must have an image, match
        // the colour exactly and be visible.
        if (name.rfind("ImgLegend", 0) == 0 && swatch != nullptr && swatch->mColor == color &&
            child->IsActiveInHierarchy()) {
            // Cuts off the 9 letters of "ImgLegend" and looks up the label with the same ending.
            engine::SceneObject* label = map.Find("TxtLegend" + name.substr(9));
            return label != nullptr ? label->GetComponent<engine::UiText>()->GetText() : "";
        }
    }
    // Differs from the empty text of a missing label, so a failure tells which of the two was not
    // found.
    return "<no swatch>";
}

}  // namespace

TEST_F(CmdMapTest, TheLegendNamesTheGroundsThatCostAStep) {
    int x = 0;
    int z = 0;
    ASSERT_TRUE(FindOpenCellAwayFrom(-100, -100, x, z));
    // Takes the cell to the right, or the one to the left if the right one is on the outer border.
    const int side = x + 1 < RoomData::SIDE - 1 ? x + 1 : x - 1;
    for (bool english : {true, false}) {
        SetEnglish(english);
        for (const GroundCase& ground :
             {GroundCase{BlockId::ID::POISON, "ＰＯＩＳＯＮ", "どく"},
              GroundCase{BlockId::ID::WILDERNESS, "ＲＯＵＧＨ", "あれち"}}) {
            // The ground changes before the map is reset and the hero placed, so that it is seen
            // as it now is.
            Room().GetRoomData().SetBlock(side, z, ground.mBlock);
            Map().ResetFloor();
            PutHero(x, z, D::UP);
            Key(engine::KeyCode::M);
            ASSERT_TRUE(MapOpen());
            // The colour is read from the drawn cell instead of being written here, so the test
            // proves that map and legend agree.
            const engine::Color drawn =
                Map().IMG_CELL_LIST[static_cast<size_t>(z * CmdMap::SIDE + side)]->mColor;
            EXPECT_EQ(LegendFor(*Ui("CmdWindow/CmdMap"), drawn),
                      english ? ground.mEnglish : ground.mJapanese);
            // Closes the map, so that the same key opens it in the next round.
            Key(engine::KeyCode::M);
        }
    }
}
