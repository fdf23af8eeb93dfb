/*
 * Checks the art on disk against AssetCatalog, which lists models and sprites by path. Two tests
 * open the listed files: a model has to decode with at least one voxel and no side over 64, and a
 * sprite has to begin like a PNG with a width above zero. The others read only the list, checking
 * that paths are unique and well placed, that sample names are present and that each folder holds
 * the expected number of models.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "AssetCatalog.h"
#include "TestPaths.h"
#include "VoxFile.h"

namespace {

namespace fs = std::filesystem;
using voxgen::AssetCatalog;

fs::path AssetRoot() {
    return TestAssetDir();
}

// Looks the path up in the catalog's list, not on disk. The whole path has to match, upper and
// lower case included.
bool Has(const std::string& path) {
    for (const auto& asset : AssetCatalog::Models()) {
        if (asset.mPath == path) {
            return true;
        }
    }
    return false;
}

TEST(GeneratedAssets, EveryPromisedModelExistsAndParses) {
    for (const auto& asset : AssetCatalog::Models()) {
        std::string why;
        const auto model = voxgen::VoxFile::Read((AssetRoot() / asset.mPath).string(), &why);
        // Stops the test at the first unreadable model, because the lines below dereference the
        // result.
        ASSERT_TRUE(model.has_value()) << asset.mPath << ": " << why;
        EXPECT_GT(model->CountFilled(), 0) << asset.mPath;
        EXPECT_LE(model->SizeX(), 64) << asset.mPath;
        EXPECT_LE(model->SizeY(), 64) << asset.mPath;
        EXPECT_LE(model->SizeZ(), 64) << asset.mPath;
    }
}

TEST(GeneratedAssets, EveryPromisedSpriteIsAPng) {
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto& sprite : AssetCatalog::Sprites()) {
        std::ifstream file(AssetRoot() / sprite.mPath, std::ios::binary);
        ASSERT_TRUE(file) << sprite.mPath;
        // 24 bytes reach past the width: 8 of signature, 4 of chunk length, the tag at 12 and the
        // width at 16 to 19. The array starts as zeros, so a file that ends early fails a check
        // below instead of being judged on stray memory.
        uint8_t head[24] = {};
        file.read(reinterpret_cast<char*>(head), sizeof head);
        ASSERT_EQ(0, std::memcmp(head, signature, 8)) << sprite.mPath;
        ASSERT_EQ(0, std::memcmp(head + 12, "IHDR", 4)) << sprite.mPath;
        // PNG stores numbers with the highest byte first: 0, 0, 1, 0 gives 256.
        const uint32_t width = head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19];
        EXPECT_GT(width, 0u) << sprite.mPath;
    }
}

TEST(GeneratedAssets, PathsAreUniqueAndShaped) {
    std::set<std::string> seen;
    for (const auto& asset : AssetCatalog::Models()) {
        EXPECT_TRUE(seen.insert(asset.mPath).second) << "twice: " << asset.mPath;
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test; anything else gives npos.
        EXPECT_EQ(0u, asset.mPath.rfind("Voxels/", 0)) << asset.mPath;
        EXPECT_EQ(".vox", fs::path(asset.mPath).extension()) << asset.mPath;
    }
    // The set still holds the model paths here, so a path listed as both model and sprite fails
    // too.
    for (const auto& sprite : AssetCatalog::Sprites()) {
        EXPECT_TRUE(seen.insert(sprite.mPath).second) << "twice: " << sprite.mPath;
        EXPECT_EQ(0u, sprite.mPath.rfind("Sprites/", 0)) << sprite.mPath;
    }
}

// The names the game builds at run time, checked by example for each rule.
TEST(GeneratedAssets, ResourceNamesFollowTheGamesRules) {
    for (const char* path : {"Voxels/Blocks/plain_block.vox",
                             "Voxels/Blocks/forest_stairs.vox",
                             "Voxels/Blocks/lucifer_walledge.vox",
                             "Voxels/Blocks/waterway_wallthrough.vox",
                             "Voxels/Blocks/castle_carpet_edge.vox",
                             "Voxels/Blocks/blacksmith_table.vox",
                             "Voxels/Monsters/zero1.vox",
                             "Voxels/Monsters/rat2.vox",
                             "Voxels/Monsters/lucifer1.vox",
                             "Voxels/Weapons/zero.vox",
                             "Voxels/Weapons/longsword.vox",
                             "Voxels/Weapons/skull.vox",
                             "Voxels/Armors/zero.vox",
                             "Voxels/Armors/devilman.vox",
                             "Voxels/Traps/zero.vox",
                             "Voxels/Traps/item.vox",
                             "Voxels/Mobs/king1.vox",
                             "Voxels/Mobs/smith2.vox",
                             "Voxels/Buildings/lucifer_palace.vox",
                             "Voxels/Effects/slash_normal1.vox",
                             "Voxels/Effects/wilderness3.vox"}) {
        EXPECT_TRUE(Has(path)) << path;
    }
}

struct FolderCount {
    const char* mFolder;
    size_t mCount;
};

void PrintTo(const FolderCount& c, std::ostream* os) {
    *os << c.mCount << " models in " << c.mFolder;
}

class GeneratedFolder : public ::testing::TestWithParam<FolderCount> {};

TEST_P(GeneratedFolder, HoldsOneModelPerKind) {
    size_t count = 0;
    for (const auto& asset : AssetCatalog::Models()) {
        count += asset.mPath.rfind(GetParam().mFolder, 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(GetParam().mCount, count);
}

// The counts are literals, so adding a model to the catalog means changing its folder's row. The
// effects, for example, are 36 names with three frames each, 108 models.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GeneratedFolder,
    ::testing::Values(FolderCount{"Voxels/Blocks/", 7 * 9 + 7},
                      FolderCount{"Voxels/Monsters/", 170 * 2}, FolderCount{"Voxels/Weapons/", 161},
                      FolderCount{"Voxels/Armors/", 88}, FolderCount{"Voxels/Traps/", 9},
                      FolderCount{"Voxels/Mobs/", 4}, FolderCount{"Voxels/Buildings/", 11},
                      FolderCount{"Voxels/Effects/", 36 * 3}),
    [](const auto& info) {
        // "Voxels/Blocks/" becomes "Blocks/" and then "Blocks". The folder has to end in a slash,
        // or pop_back would cut its last letter.
        std::string name = info.param.mFolder + 7;  // past "Voxels/"
        name.pop_back();
        return name;
    });

}  // namespace
