/*
 * Checks that the packer hands out spots inside its square without overlap, refuses what has no
 * room, and starts again from the corner once cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gl/ShelfPacker.h"

using engine::ShelfPacker;

TEST(ShelfPackerTest, PlacedRectanglesStayInsideAndNeverOverlap) {
    struct Placed {
        int mX, mY, mW, mH;
    };
    ShelfPacker packer(128);
    std::vector<Placed> placed;
    for (int i = 0; i < 400; ++i) {
        // Widths run from 3 to 21 and heights from 4 to 16, so i = 1 gives 10 x 9. All 400
        // together exceed the 128 x 128 area, so some must be refused.
        const int w = 3 + (i * 7) % 19;
        const int h = 4 + (i * 5) % 13;
        if (const auto spot = packer.Insert(w, h)) {
            placed.push_back({spot->mX, spot->mY, w, h});
        }
    }
    // Keeps the checks below from passing on an almost empty list.
    ASSERT_GT(placed.size(), 40u);
    for (size_t a = 0; a < placed.size(); ++a) {
        const Placed& p = placed[a];
        EXPECT_TRUE(p.mX >= 0 && p.mY >= 0 && p.mX + p.mW <= 128 && p.mY + p.mH <= 128);
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const Placed& q = placed[b];
            // Sharing an edge counts as apart.
            const bool apart = p.mX + p.mW <= q.mX || q.mX + q.mW <= p.mX || p.mY + p.mH <= q.mY ||
                               q.mY + q.mH <= p.mY;
            EXPECT_TRUE(apart) << a << " overlaps " << b;
        }
    }
}

TEST(ShelfPackerTest, RefusesWhatCannotFitAndStartsOverWhenCleared) {
    ShelfPacker packer(32);
    EXPECT_FALSE(packer.Insert(33, 1));
    EXPECT_FALSE(packer.Insert(0, 5));
    EXPECT_TRUE(packer.Insert(32, 32));
    EXPECT_FALSE(packer.Insert(1, 1));
    packer.Clear();
    const auto spot = packer.Insert(8, 8);
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->mX, 0);
    EXPECT_EQ(spot->mY, 0);
}
