/*
 * Draws each kind in GlWarmupDraws::ALL in an open GL window and checks that it makes one draw
 * call and raises no GL error. The kind is the test parameter, so each runs as a test of its own
 * with its own SetUp, and KindName supplies the readable part of its name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "RenderFixture.h"
#include "engine/gl/GlWarmupDraws.h"

using engine::WarmupDraw;

namespace {

std::string KindName(WarmupDraw kind) {
    switch (kind) {
        case WarmupDraw::OPAQUE_MODEL:
            return "OpaqueModel";
        case WarmupDraw::SEE_THROUGH_MODEL:
            return "SeeThroughModel";
        case WarmupDraw::PLAIN_QUAD:
            return "PlainQuad";
        case WarmupDraw::FILTERED_PICTURE:
            return "FilteredPicture";
        case WarmupDraw::WHOLE_TEXEL_PICTURE:
            return "WholeTexelPicture";
    }
    // Test names must be unique, so two kinds missing from the switch would clash here.
    return "Unknown";
}

}  // namespace

namespace engine {

// Lives in the enum's own namespace because GoogleTest finds PrintTo by argument-dependent lookup.
void PrintTo(WarmupDraw kind, std::ostream* out) {
    *out << KindName(kind);
}

}  // namespace engine

namespace {

class GlWarmupDrawsTest : public RenderFixture, public ::testing::WithParamInterface<WarmupDraw> {
protected:
    void SetUp() override {
        // Checked before Open, so a run with the es profile skips without opening a window.
        const char* profile = std::getenv("GORVANE_GL");
        if (profile != nullptr && std::string(profile) == "es") {
            GTEST_SKIP() << "the warm-up draws the desktop profile's programs";
        }
        Open(240, 320);
    }
};

// A kind that drew nothing (culled or empty)
// would leave its program variant for the window's first frame to build.
TEST_P(GlWarmupDrawsTest, EachKindMakesOneDrawCallWithoutAGlError) {
    engine::GlRenderer& renderer = mPlatform->GetRenderer();
    // Takes an error left by the setup, so that the one read after the draw belongs to the draw.
    renderer.TakeError();
    EXPECT_EQ(engine::GlWarmupDraws::Draw(GetParam(), engine::GlProfile::DESKTOP_CORE_33), 1);
    EXPECT_EQ(renderer.TakeError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GlWarmupDrawsTest, ::testing::ValuesIn(engine::GlWarmupDraws::ALL),
                         [](const ::testing::TestParamInfo<WarmupDraw>& info) {
                             return KindName(info.param);
                         });

}  // namespace
