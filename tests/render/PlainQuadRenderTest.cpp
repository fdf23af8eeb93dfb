/*
 * Renders one see-through picture twice over a 3D scene, first in a single colour and then with
 * one texel changed, and compares the two captures pixel by pixel. BuildScene leaves the image in
 * gPlate; the test gives it its sprites, and PlateBox finds it in the draw list, so the scene must
 * be started before either. Pixels near the changed texel are counted apart: they must differ,
 * while the rest must match exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "RenderFixture.h"
#include "TestModels.h"
#include "engine/Camera.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiSystem.h"

using engine::SceneObject;

namespace {

constexpr int kTexels = 16;
constexpr float kPlateSize = 300;  // canvas units

// A plain picture, or the same with its top-left texel changed, which makes
// every quad of it read the texture.
std::shared_ptr<const engine::Sprite> Plate(bool markedCorner) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->mWidth = kTexels;
    sprite->mHeight = kTexels;
    for (int i = 0; i < kTexels * kTexels; ++i) {
        // Index 0 is the top-left texel. It becomes 0, 90, 60 at full alpha, against 180, 90, 60
        // at alpha 170 elsewhere.
        const bool mark = markedCorner && i == 0;
        const uint8_t rgba[4] = {static_cast<uint8_t>(mark ? 0 : 180), 90, 60,
                                 static_cast<uint8_t>(mark ? 255 : 170)};
        sprite->mPixels.insert(sprite->mPixels.end(), rgba, rgba + 4);
    }
    return sprite;
}

// Belongs to its scene object and is set anew whenever BuildScene runs, so it is usable only while
// that scene lives.
engine::UiImage* gPlate = nullptr;

void BuildScene() {
    SceneObject* camera = SceneObject::Create("Camera");
    camera->SetLocalPosition({0, 6, -14});
    camera->SetLocalEulerAngles({20, 0, 0});
    camera->AddComponent<engine::Camera>()->mBackgroundColor = {0.1f, 0.1f, 0.2f, 1.0f};
    const auto block = TestModels::Block(8);
    // Seven blocks from x -9 to 9, each turned and set back differently, give the plate an uneven
    // background, so that a difference in blending can show.
    for (int x = -3; x <= 3; ++x) {
        SceneObject* o = SceneObject::Create("Block");
        o->SetLocalPosition({x * 3.0f, -2.0f, x * 1.5f + 4.0f});
        o->SetLocalEulerAngles({0, x * 20.0f, 0});
        o->AddComponent<engine::ModelRenderer>()->mModel = block;
    }
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::UiCanvas>();
    SceneObject* plate = SceneObject::Create("Plate", canvas);
    plate->AddComponent<engine::UiRect>()->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f},
                                                    {kPlateSize, kPlateSize});
    gPlate = plate->AddComponent<engine::UiImage>();
    // Together with the sprite's own alpha this keeps the plate see-through.
    gPlate->mColor = {1.0f, 1.0f, 1.0f, 0.8f};
}

class PlainQuadRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        Open(480, 800);
        if (IsSkipped()) {
            return;
        }
        mEngine->GetScenes().Register("Plate", BuildScene);
        ASSERT_TRUE(mEngine->StartScene("Plate"));
        Frames(1);
    }

    // Where the plate landed on screen: left, top, right, bottom.
    std::array<int, 4> PlateBox() {
        for (const engine::UiDrawItem& item : mEngine->GetUi().GetDrawList()) {
            if (item.mImage == gPlate) {
                // The mapping to the screen may flip an axis, so the corners are sorted
                // afterwards. Two opposite corners are enough because the plate is not rotated.
                const engine::Vec2 a = item.mToScreen.Apply(item.mRect.mMin);
                const engine::Vec2 b = item.mToScreen.Apply(item.mRect.mMax);
                return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                        static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))};
            }
        }
        // A fatal assertion cannot be used in a function that returns a value. The empty box
        // returned instead fails the caller's width check, which ends the test.
        ADD_FAILURE() << "no plate drawn";
        return {0, 0, 0, 0};
    }
};

// A see-through plain picture over the 3D view, drawn from its one texel
// value, gives the same pixels as the same picture read from the texture.
TEST_F(PlainQuadRenderTest, APlainPictureLooksTheSameWithoutTheTexture) {
    gPlate->mSprite = Plate(false);
    const Picture plain = Capture("plain");
    gPlate->mSprite = Plate(true);
    const Picture textured = Capture("textured");
    // Both captures are read at the same coordinates below, so they must be equally large and not
    // empty.
    ASSERT_EQ(plain.mRgba.size(), textured.mRgba.size());
    ASSERT_FALSE(plain.mRgba.empty());
    const auto [x0, y0, x1, y1] = PlateBox();
    ASSERT_GT(x1 - x0, 100);
    // The marked texel's filtering reaches one and a half texels from its corner.
    const int markReach = (x1 - x0) * 2 / kTexels;
    int compared = 0;
    int differing = 0;
    int insideMark = 0;
    // Two pixels beyond the box are included so that the plate's edges are compared too; the
    // clamping keeps the reads inside the picture.
    for (int y = std::max(y0 - 2, 0); y < std::min(y1 + 2, plain.mHeight); ++y) {
        for (int x = std::max(x0 - 2, 0); x < std::min(x1 + 2, plain.mWidth); ++x) {
            const uint8_t* a = plain.At(x, y);
            const uint8_t* b = textured.At(x, y);
            // On a plate 320 pixels wide a texel covers 20 pixels and markReach is 40, two whole
            // texels, which leaves half a texel to spare beyond the filtering.
            if (x < x0 + markReach && y < y0 + markReach) {
                // Only red, green and blue are compared; the alpha of the capture is left out.
                insideMark += std::equal(a, a + 3, b) ? 0 : 1;
                continue;
            }
            ++compared;
            differing += std::equal(a, a + 3, b) ? 0 : 1;
        }
    }
    // A plate mostly off screen would leave few pixels to compare, and no differences among them
    // would mean little.
    EXPECT_GT(compared, (x1 - x0) * (y1 - y0) / 2);
    EXPECT_EQ(differing, 0);
    // The comparison sees the plate: the mark shows in the textured one.
    EXPECT_GT(insideMark, 20);
    const uint8_t* middle = plain.At((x0 + x1) / 2, (y0 + y1) / 2);
    // The plate is far redder than blue while the background colour is bluish, so this shows that
    // the plain capture contains the plate too.
    EXPECT_GT(middle[0], middle[2] + 40);
}

}  // namespace
