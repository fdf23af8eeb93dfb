/*
 * Checks that a prefetcher turns a list of upcoming voxel models into meshes identical to those
 * VoxMesher::Build makes directly. A test names models through Step, lets frames pass, then
 * collects results with TakeUpTo, Take or TakeNeeded, or cancels a model with Withdraw. The
 * parameterised tests run both with a helper thread and without one, so where timing decides the
 * outcome they accept either result and check what must hold in both. Step is the call that moves
 * finished work into the ready count, so waiting alone does not change what a test can take.
 */
#include "engine/VoxMeshPrefetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "engine/VoxModel.h"

namespace {

using engine::VoxMesh;
using engine::VoxMeshPrefetch;
using engine::VoxModel;

// The fill leaves every third voxel empty, with seed shifting which ones, and gives the rest
// colours 1 to 9. With seed 1, voxel 0 gets colour 1, voxel 1 gets colour 2 and voxel 2 is empty
// because (2 + 1) % 3 is 0. The holes keep the mesh from collapsing to a plain box, and the odd y
// size makes swapped axes show up.
std::shared_ptr<const VoxModel> MakeModel(int size, int seed) {
    auto model = std::make_shared<VoxModel>();
    model->mSizeX = size;
    model->mSizeY = size + 1;
    model->mSizeZ = size;
    model->mPalette = VoxModel::DefaultPalette();
    model->mVoxels.resize(static_cast<size_t>(model->mSizeX * model->mSizeY * model->mSizeZ));
    for (size_t i = 0; i < model->mVoxels.size(); ++i) {
        model->mVoxels[i] =
            static_cast<uint8_t>((i + static_cast<size_t>(seed)) % 3 == 0 ? 0 : 1 + i % 9);
    }
    return model;
}

bool Same(const VoxMesh& a, const VoxMesh& b) {
    // The vertex counts must be compared before memcmp, which reads a.mVertices.size() elements
    // from both buffers. Vertices are compared byte by byte, so the two builds have to agree
    // exactly, without any tolerance.
    return a.mIndices == b.mIndices && a.mAtlas == b.mAtlas &&
           a.mVertices.size() == b.mVertices.size() &&
           std::memcmp(a.mVertices.data(), b.mVertices.data(),
                       a.mVertices.size() * sizeof(a.mVertices[0])) == 0;
}

// Steps as frames would until `count` meshes are ready (bounded, never timed).
void StepUntilReady(VoxMeshPrefetch& prefetch, const VoxMeshPrefetch::ModelList& upcoming,
                    const std::function<bool(const VoxModel&)>& hasMesh, size_t count) {
    // The sleeps alone allow 20000 * 200 microseconds, or 4 seconds, before giving up. Running out
    // is not reported here, so callers must check the ready count or the meshes afterwards.
    for (int step = 0; step < 20000 && prefetch.GetReadyCount() < count; ++step) {
        prefetch.Step(upcoming, hasMesh);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Answers that no model has a mesh yet, which leaves every named model open to prefetching.
const auto kNoMeshes = [](const VoxModel&) { return false; };

// Both ways: on a helper thread, and without threads (the browser build).
class VoxMeshPrefetchTest : public ::testing::TestWithParam<bool> {};

TEST_P(VoxMeshPrefetchTest, MeshesEachUpcomingModelOnceSkippingMeshedAndEmptyOnes) {
    VoxMeshPrefetch prefetch(GetParam());
    VoxMeshPrefetch::ModelList models;
    for (int i = 0; i < 7; ++i) {
        models.push_back(MakeModel(2 + i, i));
    }
    const auto meshed = models[3];
    VoxMeshPrefetch::ModelList upcoming = models;
    upcoming.push_back(models[1]);  // named twice
    // A default-made model has no voxels, so it must not add to the six meshes expected below.
    upcoming.push_back(std::make_shared<VoxModel>());
    upcoming.push_back(nullptr);
    const auto hasMesh = [&meshed](const VoxModel& model) { return &model == meshed.get(); };
    StepUntilReady(prefetch, upcoming, hasMesh, 6);
    // Six meshes are already there, so these extra steps give a wrongly repeated model, such as
    // the one named twice, the chance to show up as a seventh.
    for (int step = 0; step < 5; ++step) {
        prefetch.Step(upcoming, hasMesh);
    }
    EXPECT_FALSE(prefetch.IsMeshing());
    const std::vector<VoxMeshPrefetch::Ready> ready =
        prefetch.TakeUpTo(std::numeric_limits<size_t>::max());
    ASSERT_EQ(ready.size(), 6u);
    size_t next = 0;
    // The ready list leaves out models[3], so next hops over it: the fourth entry is compared with
    // models[4] and the sixth with models[6].
    for (const auto& [model, mesh] : ready) {
        if (models[next] == meshed) {
            ++next;
        }
        EXPECT_EQ(model, models[next]) << "in the order named";
        EXPECT_TRUE(Same(mesh, engine::VoxMesher::Build(*model))) << "model " << next;
        ++next;
    }
    EXPECT_EQ(prefetch.GetReadyCount(), 0u);
}

TEST_P(VoxMeshPrefetchTest, AStepNeverWaitsYetTheHelperGoesOnThroughEveryModel) {
    VoxMeshPrefetch prefetch(GetParam());
    VoxMeshPrefetch::ModelList upcoming;
    for (int i = 0; i < 12; ++i) {
        upcoming.push_back(MakeModel(6, i));
    }
    // With a helper the count right after this call must be 0 however fast the helper is, so
    // finished meshes may be counted only from a later Step.
    prefetch.Step(upcoming, kNoMeshes);
    // On a helper the models are only handed over; without threads one is meshed on the spot.
    EXPECT_EQ(prefetch.GetReadyCount(), GetParam() ? 0u : 1u);
    if (!GetParam()) {
        return;
    }
    // A scene left after a few frames: the helper did not wait for a step per mesh.
    for (int wait = 0; wait < 20000 && prefetch.IsMeshing(); ++wait) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    prefetch.Step(upcoming, kNoMeshes);
    EXPECT_EQ(prefetch.GetReadyCount(), upcoming.size());
}

TEST_P(VoxMeshPrefetchTest, AFrameTakesTheMeshItNeedsOutOfTurn) {
    VoxMeshPrefetch prefetch(GetParam());
    const VoxMeshPrefetch::ModelList upcoming = {MakeModel(3, 0), MakeModel(4, 1)};
    StepUntilReady(prefetch, upcoming, kNoMeshes, 2);
    ASSERT_TRUE(prefetch.IsReady(*upcoming[1]));
    // Taking the second model first shows that Take goes by model and not by queue order. It also
    // hands the mesh over for good: a second Take comes back empty, while the first model stays
    // ready.
    const std::optional<VoxMesh> taken = prefetch.Take(*upcoming[1]);
    ASSERT_TRUE(taken.has_value());
    EXPECT_TRUE(Same(*taken, engine::VoxMesher::Build(*upcoming[1])));
    EXPECT_FALSE(prefetch.IsReady(*upcoming[1]));
    EXPECT_FALSE(prefetch.Take(*upcoming[1]).has_value());
    EXPECT_TRUE(prefetch.IsReady(*upcoming[0]));
}

TEST_P(VoxMeshPrefetchTest, AFrameNeedingAHandedModelGetsItsMeshOrTakesItBack) {
    VoxMeshPrefetch prefetch(GetParam());
    // The first keeps the helper busy a while, so the last is likely still waiting its turn.
    const VoxMeshPrefetch::ModelList upcoming = {MakeModel(40, 0), MakeModel(8, 1),
                                                 MakeModel(5, 2)};
    prefetch.Step(upcoming, kNoMeshes);
    // Checked with no wait after Step, so a handed model must count as in flight whatever the
    // helper has done with it by then.
    EXPECT_EQ(prefetch.IsInFlight(*upcoming[2]), GetParam())
        << "without threads nothing is ever in flight";
    // Either outcome is valid for each model: a mesh, which must match a direct build, or nothing,
    // which leaves the meshing to the caller. In both cases the prefetcher must have let go of the
    // model.
    for (const auto& needed : {upcoming[2], upcoming[1]}) {
        const std::optional<VoxMesh> mesh = prefetch.TakeNeeded(*needed);
        if (mesh.has_value()) {
            EXPECT_TRUE(Same(*mesh, engine::VoxMesher::Build(*needed)));
        }
        EXPECT_FALSE(prefetch.IsInFlight(*needed));
        EXPECT_FALSE(prefetch.IsReady(*needed));
    }
    // Taken back or taken: never meshed again for the step after, which meshes the rest.
    const auto meshedByTheFrame = [&upcoming](const VoxModel& model) {
        // Reports every model but the first as meshed, so only the first may still become ready.
        return &model != upcoming[0].get();
    };
    StepUntilReady(prefetch, upcoming, meshedByTheFrame, 1);
    for (int step = 0; step < 5; ++step) {
        prefetch.Step(upcoming, meshedByTheFrame);
    }
    ASSERT_EQ(prefetch.GetReadyCount(), 1u);
    EXPECT_TRUE(prefetch.IsReady(*upcoming[0]));
}

TEST_P(VoxMeshPrefetchTest, AFrameMeshesAWithdrawnModelItselfUnlessTheHelperIsOnIt) {
    VoxMeshPrefetch prefetch(GetParam());
    const VoxMeshPrefetch::ModelList upcoming = {MakeModel(40, 0), MakeModel(6, 1)};
    prefetch.Step(upcoming, kNoMeshes);
    // True means the prefetcher has dropped the model and the frame must mesh it. False must mean
    // a mesh is to be had, so TakeNeeded may not come back empty.
    if (prefetch.Withdraw(*upcoming[1])) {
        EXPECT_FALSE(prefetch.IsInFlight(*upcoming[1]));
        EXPECT_FALSE(prefetch.IsReady(*upcoming[1]));
    } else {
        // The helper was on it or had it done: the frame takes that mesh.
        EXPECT_TRUE(prefetch.TakeNeeded(*upcoming[1]).has_value());
    }
    // The model the frame meshed is not meshed again; the other one still is.
    const auto meshedByTheFrame = [&upcoming](const VoxModel& model) {
        return &model == upcoming[1].get();
    };
    StepUntilReady(prefetch, upcoming, meshedByTheFrame, 1);
    ASSERT_EQ(prefetch.GetReadyCount(), 1u);
    const std::optional<VoxMesh> first = prefetch.Take(*upcoming[0]);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(Same(*first, engine::VoxMesher::Build(*upcoming[0])));
}

INSTANTIATE_TEST_SUITE_P(Ways, VoxMeshPrefetchTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ between parameters.
                             return info.param ? "OnAHelperThread" : "WithoutThreads";
                         });

// The uploads of one frame: ready meshes in order while they fit the budget, at least one.
TEST(VoxMeshPrefetchBudgetTest, TakesReadyMeshesWithinTheBudgetButAlwaysOne) {
    // The sizes 5, 3, 4 are not sorted, so a choice by mesh size instead of list order would hand
    // back the wrong models.
    const VoxMeshPrefetch::ModelList upcoming = {MakeModel(5, 0), MakeModel(3, 1), MakeModel(4, 2)};
    std::vector<size_t> bytes;
    for (const auto& model : upcoming) {
        bytes.push_back(VoxMeshPrefetch::BytesOf(engine::VoxMesher::Build(*model)));
    }
    struct Case {
        const char* mName;
        size_t mBudget;
        size_t mTaken;
    };
    // If the meshes measured 300, 100 and 200 bytes, budgets of 0, 300 and 399 would take one, 400
    // would take two and 600 all three. The budget is inclusive.
    const Case cases[] = {
        {"no budget still moves one", 0, 1},
        {"the first fits alone", bytes[0], 1},
        {"just short of two", bytes[0] + bytes[1] - 1, 1},
        {"two fit exactly", bytes[0] + bytes[1], 2},
        {"all fit", bytes[0] + bytes[1] + bytes[2], 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // A new prefetcher per case starts with all three meshes unclaimed, and running without a
        // helper keeps the case independent of thread timing.
        VoxMeshPrefetch prefetch(false);
        StepUntilReady(prefetch, upcoming, kNoMeshes, 3);
        const auto taken = prefetch.TakeUpTo(c.mBudget);
        // Has to be an ASSERT, since the loop below uses the taken count to index upcoming.
        ASSERT_EQ(taken.size(), c.mTaken);
        for (size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].first, upcoming[i]);
        }
        EXPECT_EQ(prefetch.GetReadyCount(), 3 - c.mTaken);
    }
}

}  // namespace
