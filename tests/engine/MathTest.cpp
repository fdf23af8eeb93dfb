#include <gtest/gtest.h>

#include "engine/Math.h"

namespace {

using engine::Mat4;
using engine::Vec3;

// The written-out matrix must be the product it stands for, to the bit:
// positions computed from it feed the game.
TEST(MathTest, TrsIsTheProductOfItsParts) {
    const Vec3 angles[] = {{0, 0, 0},    {90, 0, 0},        {0, -90, 0},   {0, 0, 180},
                           {30, 45, 60}, {-12.5f, 270, 33}, {359, 1, -721}};
    const Vec3 translation{1.5f, -2, 3.25f};
    const Vec3 scale{2, 0.5f, -1};
    for (const Vec3& a : angles) {
        const Mat4 product = Mat4::Translate(translation) * Mat4::RotateY(a.y) *
                             Mat4::RotateX(a.x) * Mat4::RotateZ(a.z) * Mat4::Scale(scale);
        const Mat4 trs = Mat4::TRS(translation, a, scale);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(trs.m[i], product.m[i])
                << "angles " << a.x << " " << a.y << " " << a.z << ", element " << i;
        }
    }
}

}  // namespace
