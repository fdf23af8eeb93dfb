/*
 * Checks that meshing many models at once gives the same meshes, in the same order, as building
 * each one alone, whichever way the work is started. A second, parameterised test pins the thread
 * to a number of cores and checks how many helpers would be used.
 */
#include "engine/VoxMeshJobs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PinnedThread.h"
#include "engine/VoxModel.h"

namespace {

using engine::VoxMesh;
using engine::VoxModel;

// Models of different sizes and shapes, so a mesh in the wrong place shows.
VoxModel MakeModel(int size, int seed) {
    // The three sides differ, so mixed-up axes would show. About a fifth of the cells stay empty,
    // and the colours run from 1 to 200, so a filled cell cannot turn into an empty one by
    // accident.
    VoxModel model;
    model.mSizeX = size;
    model.mSizeY = size + 1;
    model.mSizeZ = size + 2;
    model.mPalette = VoxModel::DefaultPalette();
    model.mVoxels.resize(static_cast<size_t>(model.mSizeX * model.mSizeY * model.mSizeZ));
    for (size_t i = 0; i < model.mVoxels.size(); ++i) {
        model.mVoxels[i] = static_cast<uint8_t>((i * 7 + static_cast<size_t>(seed)) % 5 == 0
                                                    ? 0
                                                    : 1 + (i + static_cast<size_t>(seed)) % 200);
    }
    return model;
}

bool Same(const VoxMesh& a, const VoxMesh& b) {
    // The vertex counts are compared before the bytes, since memcmp would otherwise read past the
    // end of a shorter list.
    return a.mIndices == b.mIndices && a.mAtlas == b.mAtlas && a.mAtlasWidth == b.mAtlasWidth &&
           a.mVertices.size() == b.mVertices.size() &&
           std::memcmp(a.mVertices.data(), b.mVertices.data(),
                       a.mVertices.size() * sizeof(a.mVertices[0])) == 0;
}

enum class Way { BUILT, STARTED, STARTED_AHEAD };

// Waited for at once, started while the caller goes on, or started as work ahead.
std::vector<VoxMesh> Mesh(Way way, const std::vector<const VoxModel*>& models) {
    switch (way) {
        case Way::BUILT:
            return engine::VoxMeshJobs::BuildAll(models);
        case Way::STARTED:
            // The jobs work from pointers to the caller's models; get waits for the result, so the
            // models are still alive for all of the work.
            return engine::VoxMeshJobs::Start(models).get();
        case Way::STARTED_AHEAD:
            return engine::VoxMeshJobs::Start(models, 0, engine::VoxMeshJobs::Need::AHEAD).get();
    }
    return {};
}

TEST(VoxMeshJobsTest, EveryModelGetsItsOwnMeshInTheModelsOrder) {
    for (const Way way : {Way::BUILT, Way::STARTED, Way::STARTED_AHEAD}) {
        for (const size_t count : {size_t{0}, size_t{1}, size_t{2}, size_t{40}}) {
            SCOPED_TRACE(::testing::Message() << "way " << static_cast<int>(way) << ", " << count);
            std::vector<VoxModel> models;
            for (size_t i = 0; i < count; ++i) {
                // Sizes repeat after nine models, but the seed goes on counting, so models 0 and 9
                // have the same size and different voxels.
                models.push_back(MakeModel(2 + static_cast<int>(i % 9), static_cast<int>(i)));
            }
            // Taken only once the list is complete: a push_back may move the models and leave
            // earlier pointers dangling.
            std::vector<const VoxModel*> pointers;
            for (const VoxModel& model : models) {
                pointers.push_back(&model);
            }
            const std::vector<VoxMesh> meshes = Mesh(way, pointers);
            ASSERT_EQ(meshes.size(), count);
            for (size_t i = 0; i < count; ++i) {
                EXPECT_TRUE(Same(meshes[i], engine::VoxMesher::Build(models[i]))) << "model " << i;
            }
        }
    }
}

// Under `taskset -c 0,1` the meshing must not start a helper per machine core.
struct HelperCase {
    const char* mName;
    size_t mCores;
    size_t mModels;
    size_t mMaxHelpers;
    size_t mHelpers;
};

class VoxMeshJobsHelpersTest : public ::testing::TestWithParam<HelperCase> {};

TEST_P(VoxMeshJobsHelpersTest, OneHelperAModelAndACoreBesideTheCaller) {
    const HelperCase& c = GetParam();
    // A value that no case expects, so a count that was never set cannot pass.
    size_t helpers = 99;
    if (!testing_support::RunPinned(c.mCores, [&] {
            helpers = engine::VoxMeshJobs::HelperCount(c.mModels, c.mMaxHelpers);
        })) {
        GTEST_SKIP() << "cannot pin a thread to " << c.mCores << " cores here";
    }
    // The expected number is the smallest of cores less one, models less one and the limit asked
    // for, as the caller meshes too: 4 cores, 40 models and a limit of 7 give 3. No models must
    // give 0, not wrap around. Where there are no threads, it is 0 throughout.
    EXPECT_EQ(helpers, engine::VoxMeshJobs::HasThreads() ? c.mHelpers : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoxMeshJobsHelpersTest,
                         ::testing::Values(HelperCase{"OneCoreMeshesAlone", 1, 40, 7, 0},
                                           HelperCase{"TwoCoresOneHelper", 2, 40, 7, 1},
                                           HelperCase{"FourCoresThreeHelpers", 4, 40, 7, 3},
                                           HelperCase{"NoMoreHelpersThanAsked", 4, 40, 2, 2},
                                           HelperCase{"NoHelperForOneModel", 2, 1, 7, 0},
                                           HelperCase{"NoModelsNoHelpers", 2, 0, 7, 0},
                                           HelperCase{"OneHelperForTwoModels", 4, 2, 7, 1}),
                         [](const ::testing::TestParamInfo<HelperCase>& info) {
                             // GoogleTest makes this part of the test's name, so the case names
                             // must be unique and hold only letters, digits and underscores.
                             return info.param.mName;
                         });

}  // namespace
