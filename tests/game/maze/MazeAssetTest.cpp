#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "game/actors/Effect.h"
#include "game/ids/BlockId.h"
#include "game/ids/FloorTypeId.h"
#include "game/maze/Marker.h"
#include "game/ui/InterfacePictures.h"

namespace {

// Every model the maze loads by path exists among the generated assets.
TEST(MazeAssetTest, EveryBlockEffectAndMarkerModelIsGenerated) {
    const std::string assets = TestAssetDir();
    std::vector<std::string> paths = {Marker::RED_CONE_MODEL_PATH, Marker::ATK_RANGE_MODEL_PATH};
    for (int type = 1; type < static_cast<int>(FloorTypeId::ID::NUM); ++type) {
        for (int block = 1; block <= static_cast<int>(BlockId::ID::WALLEDGE); ++block) {
            paths.push_back("Voxels/Blocks/" +
                            BlockId::GetFileName(static_cast<FloorTypeId::ID>(type),
                                                 static_cast<BlockId::ID>(block)));
        }
    }
    for (int frame = 0; frame < Effect::EFFECT_NUM * Effect::FRAME_NUM; ++frame) {
        paths.push_back(Effect::GetFramePath(frame));
    }
    EXPECT_EQ(paths.size(), 2u + 7u * 8u + 108u);
    for (const std::string& path : paths) {
        const std::string file = std::string(assets) + "/" + path + ".vox";
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
}

// The pictures the field and the title name for the dungeon's interface are
// the ones it reads: a renamed one would be read on the dungeon's first frame again.
TEST(MazeAssetTest, EveryInterfacePictureNamedForTheDungeonIsGenerated) {
    const std::vector<std::string> paths = InterfacePictures::OfDungeon();
    EXPECT_EQ(paths.size(),
              1u + InterfacePictures::DIGIT_COUNT + InterfacePictures::WEAPON_ICON_COUNT);
    for (const std::string& path : paths) {
        const std::string file = TestAssetDir() + "/" + path + ".png";
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
}

}  // namespace
