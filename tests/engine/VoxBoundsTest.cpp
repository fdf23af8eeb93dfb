#include "engine/VoxBounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::VoxBounds;
using engine::VoxModel;

struct Voxel {
    int mX;
    int mY;
    int mZ;
};

VoxModel ModelWith(int sizeX, int sizeY, int sizeZ, const std::vector<Voxel>& filled) {
    VoxModel model;
    model.mSizeX = sizeX;
    model.mSizeY = sizeY;
    model.mSizeZ = sizeZ;
    model.mVoxels.assign(static_cast<size_t>(sizeX * sizeY * sizeZ), 0);
    for (const Voxel& v : filled) {
        model.mVoxels[static_cast<size_t>(v.mX + v.mY * sizeX + v.mZ * sizeX * sizeY)] = 7;
    }
    return model;
}

struct Case {
    const char* mName;
    std::vector<Voxel> mFilled;
    // File axes: the lowest and one past the highest filled voxel.
    int mLo[3];
    int mHi[3];
};

// A 6 x 4 x 5 model: the box in the drawn space (x, up, y) from the file's cells.
TEST(VoxBoundsTest, TheBoxHoldsExactlyTheFilledVoxels) {
    const Case cases[] = {
        {"one voxel at the origin", {{0, 0, 0}}, {0, 0, 0}, {1, 1, 1}},
        {"one voxel at the far corner", {{5, 3, 4}}, {5, 3, 4}, {6, 4, 5}},
        {"two opposite corners", {{0, 0, 0}, {5, 3, 4}}, {0, 0, 0}, {6, 4, 5}},
        {"a row's middle", {{2, 1, 2}, {3, 1, 2}}, {2, 1, 2}, {4, 2, 3}},
        {"rows of different reach", {{4, 0, 1}, {1, 2, 3}, {3, 3, 1}}, {1, 0, 1}, {5, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        const VoxBounds box = VoxBounds::Filled(ModelWith(6, 4, 5, c.mFilled));
        ASSERT_FALSE(box.mEmpty);
        // Drawn x is file x and drawn z file y, both about the footprint's centre; up is file z.
        EXPECT_FLOAT_EQ(box.mMin.x, c.mLo[0] - 3.0f);
        EXPECT_FLOAT_EQ(box.mMax.x, c.mHi[0] - 3.0f);
        EXPECT_FLOAT_EQ(box.mMin.z, c.mLo[1] - 2.0f);
        EXPECT_FLOAT_EQ(box.mMax.z, c.mHi[1] - 2.0f);
        EXPECT_FLOAT_EQ(box.mMin.y, static_cast<float>(c.mLo[2]));
        EXPECT_FLOAT_EQ(box.mMax.y, static_cast<float>(c.mHi[2]));
    }
}

TEST(VoxBoundsTest, NothingFilledOrNoVoxelsGivesAnEmptyBox) {
    EXPECT_TRUE(VoxBounds::Filled(ModelWith(6, 4, 5, {})).mEmpty);
    EXPECT_TRUE(VoxBounds::Filled(VoxModel{}).mEmpty);
    VoxModel sizedWithoutVoxels;
    sizedWithoutVoxels.mSizeX = sizedWithoutVoxels.mSizeY = sizedWithoutVoxels.mSizeZ = 8;
    EXPECT_TRUE(VoxBounds::Filled(sizedWithoutVoxels).mEmpty);
}

}  // namespace
