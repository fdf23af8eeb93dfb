/*
 * Builds voxel models directly from the recipe functions, with no files on disk, and checks what
 * the art has to satisfy: frames that differ, kinds that can be told apart, armour in the same box
 * as the body, and floor and wall cells of fitting size. Pictures are compared through their
 * encoded bytes. Monsters and effects are addressed by their position in the recipe lists, so
 * several tests also pin chosen positions to a name or an element.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <string>

#include "BlockRecipes.h"
#include "EffectRecipes.h"
#include "HeroRecipes.h"
#include "MonsterRecipes.h"
#include "VoxFile.h"

namespace {

using namespace voxgen;

// Turns a model into one comparable value that can also be a map key. The encoding carries size,
// voxels and palette, so a difference in any of them makes two models unequal.
std::string Bytes(const VoxModel& m) {
    const std::vector<uint8_t> b = VoxFile::Encode(m);
    return std::string(b.begin(), b.end());
}

TEST(MonsterArt, TheTwoFramesOfEveryKindDifferButShareTheirBox) {
    for (int i = 0; i < static_cast<int>(MonsterRecipes::Entries().size()); ++i) {
        const VoxModel one = MonsterRecipes::Build(i, 1);
        const VoxModel two = MonsterRecipes::Build(i, 2);
        const char* name = MonsterRecipes::Entries()[i].mName;
        EXPECT_NE(Bytes(one), Bytes(two)) << name;
        // Same box, so the two pictures stand on the same origin.
        EXPECT_EQ(one.SizeX(), two.SizeX()) << name;
        EXPECT_EQ(one.SizeY(), two.SizeY()) << name;
        EXPECT_EQ(one.SizeZ(), two.SizeZ()) << name;
    }
}

TEST(MonsterArt, NoTwoKindsLookTheSame) {
    std::map<std::string, std::string> seen;
    for (int i = 0; i < static_cast<int>(MonsterRecipes::Entries().size()); ++i) {
        const char* name = MonsterRecipes::Entries()[i].mName;
        // When the picture is already in the map, emplace adds nothing and returns the earlier
        // entry, so it->second names the kind this one resembles. Frame 1 stands for each kind.
        const auto [it, fresh] = seen.emplace(Bytes(MonsterRecipes::Build(i, 1)), name);
        EXPECT_TRUE(fresh) << name << " looks like " << it->second;
    }
}

TEST(MonsterArt, BossesAreDrawnLargerThanOrdinaryKinds) {
    // Positions in Entries(). The names are asserted first, so a shifted table fails there instead
    // of comparing the sizes of the wrong monsters.
    const int slime = 50;
    const int werewolf = 163;
    ASSERT_STREQ("slime", MonsterRecipes::Entries()[slime].mName);
    ASSERT_STREQ("werewolf", MonsterRecipes::Entries()[werewolf].mName);
    EXPECT_TRUE(MonsterRecipes::IsBoss(werewolf));
    EXPECT_FALSE(MonsterRecipes::IsBoss(161));
    EXPECT_GT(MonsterRecipes::Build(werewolf, 1).SizeZ(), MonsterRecipes::Build(slime, 1).SizeZ());
}

struct ElementCase {
    int mIndex;
    Element mElement;
};

void PrintTo(const ElementCase& c, std::ostream* os) {
    *os << "monster " << c.mIndex << " of element " << static_cast<int>(c.mElement);
}

class MonsterElement : public ::testing::TestWithParam<ElementCase> {};

TEST_P(MonsterElement, FollowsTheIdentifierBlocks) {
    EXPECT_EQ(GetParam().mElement, MonsterRecipes::ElementOf(GetParam().mIndex));
}

// Most pairs are the two ends of a run, such as 25 and 49 for Fire, with the next run starting at
// 50. A boundary that is off by one in ElementOf therefore fails on one side of it. From 159 on,
// single positions are sampled.
INSTANTIATE_TEST_SUITE_P(
    Blocks, MonsterElement,
    ::testing::Values(ElementCase{1, Element::Normal}, ElementCase{24, Element::Normal},
                      ElementCase{25, Element::Fire}, ElementCase{49, Element::Fire},
                      ElementCase{50, Element::Water}, ElementCase{77, Element::Water},
                      ElementCase{78, Element::Earth}, ElementCase{107, Element::Earth},
                      ElementCase{108, Element::Light}, ElementCase{130, Element::Light},
                      ElementCase{131, Element::Dark}, ElementCase{158, Element::Dark},
                      ElementCase{159, Element::Normal}, ElementCase{161, Element::Normal},
                      ElementCase{164, Element::Earth}, ElementCase{169, Element::Dark}),
    [](const auto& info) { return "monster" + std::to_string(info.param.mIndex); });

TEST(HeroArt, EveryArmourFitsOverTheBody) {
    const VoxModel body = HeroRecipes::BuildBody();
    for (const ArmorEntry& entry : HeroRecipes::Armors()) {
        const VoxModel armour = HeroRecipes::BuildArmor(entry);
        EXPECT_EQ(body.SizeX(), armour.SizeX()) << entry.mName;
        EXPECT_EQ(body.SizeY(), armour.SizeY()) << entry.mName;
        EXPECT_EQ(body.SizeZ(), armour.SizeZ()) << entry.mName;
        EXPECT_GT(armour.CountFilled(), 0) << entry.mName;
    }
    // The body keeps a voxel of room on each side for the armour's shell.
    for (int z = 0; z < body.SizeZ(); ++z) {
        // The room is tested along y: the layers y = 0 and y = SizeY() - 1 have to be empty at
        // every x and z.
        for (int x = 0; x < body.SizeX(); ++x) {
            EXPECT_FALSE(body.Filled(x, 0, z));
            EXPECT_FALSE(body.Filled(x, body.SizeY() - 1, z));
        }
    }
}

TEST(BlockArt, FloorCellsAreOneBlockWideWithAWalkableTop) {
    using Kind = BlockRecipes::Kind;
    for (const BlockRecipes::Entry& entry : BlockRecipes::FloorEntries()) {
        const VoxModel m = BlockRecipes::Build(entry.mLook, entry.mKind);
        EXPECT_EQ(BlockRecipes::SIDE, m.SizeX()) << entry.mName;
        EXPECT_EQ(BlockRecipes::SIDE, m.SizeY()) << entry.mName;
        // Exactly SIDE in x and y so that neighbouring cells meet, but only a minimum in z, so a
        // kind may rise above the floor.
        EXPECT_GE(m.SizeZ(), BlockRecipes::SIDE) << entry.mName;
        if (entry.mKind == Kind::Block || entry.mKind == Kind::Poison ||
            entry.mKind == Kind::Wilderness) {
            for (int y = 0; y < m.SizeY(); ++y) {
                for (int x = 0; x < m.SizeX(); ++x) {
                    // Layers count from 0, so SIDE - 1 is the top layer of the floor block. The
                    // assertion ends the test at the first hole rather than reporting each one.
                    ASSERT_TRUE(m.Filled(x, y, BlockRecipes::SIDE - 1))
                        << entry.mName << " has a hole";
                }
            }
        }
    }
}

TEST(BlockArt, WallsStandAboveTheFloorAndTheSeeThroughOneIsMostlyOpen) {
    using Kind = BlockRecipes::Kind;
    using Look = BlockRecipes::Look;
    const VoxModel full = BlockRecipes::Build(Look::Cave, Kind::WallFull);
    const VoxModel half = BlockRecipes::Build(Look::Cave, Kind::WallHalf);
    const VoxModel through = BlockRecipes::Build(Look::Cave, Kind::WallThrough);
    EXPECT_GT(full.SizeZ(), half.SizeZ());
    EXPECT_GT(half.SizeZ(), BlockRecipes::SIDE);
    EXPECT_EQ(full.SizeZ(), through.SizeZ());
    // Less than 70 percent in whole numbers, without a division: if the full wall had 1000 voxels,
    // 699 would pass and 700 would not.
    EXPECT_LT(through.CountFilled() * 10, full.CountFilled() * 7);
}

TEST(BlockArt, TheSeeThroughLowWallIsAKerbOnAWholeFloorCell) {
    using Kind = BlockRecipes::Kind;
    const VoxModel kerb = BlockRecipes::Build(BlockRecipes::Look::Temple, Kind::WallHalfThrough);
    const VoxModel block = BlockRecipes::Build(BlockRecipes::Look::Temple, Kind::Block);
    int above = 0;
    // Starts at the first layer above the floor block, whose own layers are 0 to SIDE - 1.
    for (int z = BlockRecipes::SIDE; z < kerb.SizeZ(); ++z) {
        for (int y = 0; y < kerb.SizeY(); ++y) {
            for (int x = 0; x < kerb.SizeX(); ++x) {
                above += kerb.Filled(x, y, z) ? 1 : 0;
                // Fails for a voxel in any layer beyond z == SIDE, which keeps the kerb one voxel
                // high.
                EXPECT_FALSE(z > BlockRecipes::SIDE && kerb.Filled(x, y, z)) << x << "," << y;
            }
        }
    }
    // Four edges of SIDE voxels share their corners, so each edge adds SIDE - 1. A side of 4 would
    // give 12, not 16.
    EXPECT_EQ(above, 4 * (BlockRecipes::SIDE - 1)) << "one ring of voxels around the cell";
    // What remains without the kerb has to equal the plain block of the same look in number of
    // voxels.
    EXPECT_EQ(kerb.CountFilled() - above, block.CountFilled()) << "the floor under it is whole";
}

TEST(EffectArt, ThirtySixEffectsOfThreeDifferentFrames) {
    ASSERT_EQ(36u, EffectRecipes::Names().size());
    // Build takes the same index as Names(), so the first, the last and one middle name guard the
    // order.
    EXPECT_EQ("slash_normal", EffectRecipes::Names().front());
    EXPECT_EQ("poison", EffectRecipes::Names()[29]);
    EXPECT_EQ("wilderness", EffectRecipes::Names().back());
    for (int i = 0; i < 36; ++i) {
        // Frame 1 is the reference that frames 2 and 3 are each compared with.
        const std::string one = Bytes(EffectRecipes::Build(i, 1));
        EXPECT_NE(one, Bytes(EffectRecipes::Build(i, 2))) << EffectRecipes::Names()[i];
        EXPECT_NE(one, Bytes(EffectRecipes::Build(i, 3))) << EffectRecipes::Names()[i];
    }
}

}  // namespace
