/*
 * Runs the mesh eviction policy over a table of caches, each entry giving a model, its size and
 * the frame it was last used. The policy only names the models to let go, in order, so each case
 * compares that list.
 */
#include "engine/VoxMeshEviction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::VoxMeshEviction;
using engine::VoxModel;

// Stand-ins for models: the policy only compares their addresses.
const VoxModel* Model(int i) {
    // Distinct, lasting addresses for indices 0 to 7; they must not be dereferenced.
    static const char kModels[8] = {};
    return reinterpret_cast<const VoxModel*>(&kModels[i]);
}

TEST(VoxMeshEvictionTest, LetsGoOfTheLongestUnusedOnlyWhileOverBudget) {
    constexpr uint64_t kIdle = 600;
    struct Case {
        const char* mName;
        size_t mBudget;
        std::vector<VoxMeshEviction::Entry> mEntries;
        uint64_t mFrame;
        std::vector<const VoxModel*> mChosen;
    };
    // In the second case 120 shrinks to 80, then to 40, which fits into 50. Frame 4401 is 599
    // frames back and stays, 4399 is 601 back and goes.
    const std::vector<Case> cases = {
        {"within budget, long unused meshes stay",
         100,
         {{Model(0), 40, 0}, {Model(1), 40, 10}},
         5000,
         {}},
        {"over budget, the longest unused first until within",
         50,
         {{Model(2), 40, 300}, {Model(0), 40, 100}, {Model(1), 40, 200}},
         5000,
         {Model(0), Model(1)}},
        {"over budget, meshes drawn lately stay",
         10,
         {{Model(0), 40, 0}, {Model(1), 40, 4500}, {Model(2), 40, 4900}},
         5000,
         {Model(0)}},
        {"nothing unused long enough", 0, {{Model(0), 40, 4401}}, 5000, {}},
        {"unused just over the limit", 0, {{Model(0), 40, 4399}}, 5000, {Model(0)}},
        {"an empty cache", 0, {}, 5000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(VoxMeshEviction(kIdle, c.mBudget).Choose(c.mEntries, c.mFrame), c.mChosen);
    }
}

}  // namespace
