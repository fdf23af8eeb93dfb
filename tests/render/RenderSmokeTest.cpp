/*
 * Renders one small hand-built scene through a real engine and judges the captured pixels, the
 * OpenGL error state and the number of draw calls. The fixture's SetUp registers BuildScene,
 * starts it and runs two frames, so a test body begins with a scene that is already running. The
 * tests ask the engine where things should be instead of using fixed screen positions: ScreenBox
 * reads the interface's draw list and PixelOf projects a world point through the main camera.
 * Colours are matched by loose thresholds, so the scene's colours and the Is... helpers have to
 * change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "engine/UiText.h"
#include "engine/gl/GlRenderer.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Color kBackground{0.05f, 0.06f, 0.12f, 1.0f};
constexpr Color kYellow{1.0f, 0.95f, 0.1f, 1.0f};
// Brings a size of 8 to 8 * 5/8 = 5, the step between floor blocks in BuildScene. Change one
// without the other and the floor gets gaps or overlaps.
constexpr float kBlockScale = 5.0f / 8.0f;

struct Box {
    int mX0, mY0, mX1, mY1;
};

// Accepts kYellow, about (255, 242, 25) in bytes, with room for blended glyph edges. White fails
// on blue, and the panel's dark blue fails on red.
bool IsYellow(const uint8_t* p) {
    return p[0] > 170 && p[1] > 160 && p[2] < 110;
}
// Green tells the sprite's middle (255, 0, 255) from its white frame, which has the same red and
// blue.
bool IsMagenta(const uint8_t* p) {
    return p[0] > 200 && p[1] < 90 && p[2] > 200;
}
// The bar's colour comes to about (25, 229, 229); low red keeps white out.
bool IsCyan(const uint8_t* p) {
    return p[0] < 90 && p[1] > 200 && p[2] > 200;
}

// Builds a 16 x 16 picture with a white frame three pixels wide (columns 0 to 2 and 13 to 15, rows
// alike) around a magenta middle. It is symmetric, so the order of rows does not matter.
std::shared_ptr<const engine::Sprite> FramedSprite() {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->mWidth = 16;
    sprite->mHeight = 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool frame = x < 3 || y < 3 || x > 12 || y > 12;
            const uint8_t rgba[4] = {255, static_cast<uint8_t>(frame ? 255 : 0), 255, 255};
            sprite->mPixels.insert(sprite->mPixels.end(), rgba, rgba + 4);
        }
    }
    // The cut lies one pixel inside the magenta, at 4 and 12, so the part that stretches holds no
    // white.
    for (float& border : sprite->mBorder) {
        border = 4.0f;
    }
    return sprite;
}

// The model is shared, not copied: objects given the same pointer count as one kind in the draw
// call test. An alpha below 1 in the tint makes the model see-through.
SceneObject* AddModel(const std::shared_ptr<const engine::VoxModel>& model, Vec3 position,
                      float scale, Color tint = {1, 1, 1, 1}) {
    SceneObject* o = SceneObject::Create("Model");
    o->SetLocalPosition(position);
    o->SetLocalScale({scale, scale, scale});
    auto* renderer = o->AddComponent<engine::ModelRenderer>();
    renderer->mModel = model;
    renderer->mTint = tint;
    return o;
}

// The pivot of 0.5, 0.5 makes the position the rectangle's centre: the panel at (360, 150), sized
// 720 x 300, covers x 0 to 720 and y 0 to 300 in canvas units.
SceneObject* AddWidget(SceneObject* parent, const char* name, Vec2 center, Vec2 size) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->AddComponent<engine::UiRect>()->SetFixed({0, 0}, {0.5f, 0.5f}, size);
    o->SetLocalPosition({center.x, center.y, 0});
    return o;
}

void BuildScene() {
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->SetLocalPosition({0, 9, -16});
    cameraObject->SetLocalEulerAngles({25, 0, 0});
    cameraObject->AddComponent<engine::Camera>()->mBackgroundColor = kBackground;

    const auto block = TestModels::Block(8);
    // Eight by eight blocks of one model, with x from -17.5 to 17.5 and z from 0 to 35.
    for (int x = -4; x < 4; ++x) {
        for (int z = 0; z < 8; ++z) {
            AddModel(block, {x * 5.0f + 2.5f, -5.0f, z * 5.0f}, kBlockScale);
        }
    }
    AddModel(TestModels::Solid(8, TestModels::RED), {-5, 0, 10}, kBlockScale);
    AddModel(TestModels::Figure(), {5, 0, 8}, 0.5f);
    // Stands at z = 5, between the camera at z = -16 and the red cube at z = 10 with the same x,
    // so the red one is seen through it.
    AddModel(TestModels::Solid(8, TestModels::GREEN), {-5, 0, 5}, kBlockScale, {1, 1, 1, 0.5f});

    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::UiCanvas>();
    // Label and Framed lie within the panel's area, so the tests need both drawn over it.
    SceneObject* panel = AddWidget(canvas, "Panel", {360, 150}, {720, 300});
    panel->AddComponent<engine::UiImage>()->mColor = {0.1f, 0.1f, 0.3f, 1.0f};
    SceneObject* label = AddWidget(canvas, "Label", {360, 200}, {600, 100});
    auto* text = label->AddComponent<engine::UiText>();
    // Mixes full-width, Japanese and plain letters, and breaks the line with \r\n, which has to
    // count as one break.
    text->mText = "ＹＥＳ 日本語\r\nline two";
    text->mFontSize = 40;
    text->mColor = kYellow;
    text->mShadow = true;
    auto* framed =
        AddWidget(canvas, "Framed", {360, 60}, {200, 80})->AddComponent<engine::UiImage>();
    framed->mSprite = FramedSprite();
    framed->mType = engine::UiImage::Type::SLICED;
    framed->mBorderScale = 2.0f;
    auto* bar = AddWidget(canvas, "Bar", {360, 1200}, {400, 40})->AddComponent<engine::UiImage>();
    bar->mColor = {0.1f, 0.9f, 0.9f, 1.0f};
    bar->mFill = engine::UiImage::Fill::HORIZONTAL;
    bar->mFillAmount = 0.5f;
}

class RenderSmokeTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip raised in the base SetUp only leaves that function. Without this check the next
        // line would use a null mEngine.
        if (IsSkipped()) {
            return;
        }
        mEngine->GetScenes().Register("Smoke", BuildScene);
        ASSERT_TRUE(mEngine->StartScene("Smoke"));
        Frames(2);
    }

    // Where a widget's rectangle landed on screen, from the same map the hit test uses.
    Box ScreenBox(const char* name) {
        for (const engine::UiDrawItem& item : mEngine->GetUi().GetDrawList()) {
            if (item.mObject->GetName() != name) {
                continue;
            }
            // The map may flip an axis, so the two mapped corners are sorted into smallest and
            // largest below.
            const Vec2 a = item.mToScreen.Apply(item.mRect.mMin);
            const Vec2 b = item.mToScreen.Apply(item.mRect.mMax);
            return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                    static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))};
        }
        // This marks the test failed but does not stop it, so the caller goes on with an empty
        // box.
        ADD_FAILURE() << "no widget " << name;
        return {0, 0, 0, 0};
    }

    // Returns a pointer into the picture's own bytes, valid only as long as that picture lives.
    const uint8_t* PixelOf(const Picture& picture, Vec3 world) {
        const Vec3 s = mEngine->FindMainCamera()->WorldToScreenPoint(
            world, {static_cast<float>(picture.mWidth), static_cast<float>(picture.mHeight)});
        const int x = std::clamp(static_cast<int>(s.x), 0, picture.mWidth - 1);
        // Screen points count y from the bottom and picture rows from the top: at a height of
        // 1280, y = 0 is row 1279. The clamp turns a point off the screen into the nearest edge
        // pixel.
        const int y =
            std::clamp(picture.mHeight - 1 - static_cast<int>(s.y), 0, picture.mHeight - 1);
        return picture.At(x, y);
    }
};

TEST_F(RenderSmokeTest, FrameIsNeitherBlankNorOneColour) {
    const Picture picture = Capture("smoke");
    // These stop the test when the capture could not be read, before At(5, 5) indexes an empty
    // picture.
    ASSERT_EQ(picture.mWidth, engine::SdlPlatform::DEFAULT_WIDTH);
    ASSERT_EQ(picture.mHeight, engine::SdlPlatform::DEFAULT_HEIGHT);
    EXPECT_GT(picture.CountDistinctColours(), 100u);
    const uint8_t* corner = picture.At(5, 5);
    EXPECT_NEAR(corner[0], kBackground.r * 255, 2);
    EXPECT_NEAR(corner[1], kBackground.g * 255, 2);
    EXPECT_NEAR(corner[2], kBackground.b * 255, 2);
}

TEST_F(RenderSmokeTest, TextIsDrawnInsideItsRectangleAndCentred) {
    const Picture picture = Capture("text");
    const Box box = ScreenBox("Label");
    int count = 0;
    // The limits start inside out, so the first yellow pixel sets all four.
    int minX = picture.mWidth;
    int maxX = 0;
    int minY = picture.mHeight;
    int maxY = 0;
    for (int y = 0; y < picture.mHeight; ++y) {
        for (int x = 0; x < picture.mWidth; ++x) {
            if (!IsYellow(picture.At(x, y))) {
                continue;
            }
            const bool inside =
                x >= box.mX0 - 2 && x <= box.mX1 + 2 && y >= box.mY0 - 2 && y <= box.mY1 + 2;
            EXPECT_TRUE(inside) << "text colour at " << x << "," << y;
            ++count;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    EXPECT_GT(count, 300);
    // Two lines, centred both ways.
    EXPECT_NEAR((minX + maxX) / 2, (box.mX0 + box.mX1) / 2, 12);
    EXPECT_NEAR((minY + maxY) / 2, (box.mY0 + box.mY1) / 2, 12);
    // Two lines drawn on top of each other would shrink this spread.
    EXPECT_GT(maxY - minY, 40);
}

TEST_F(RenderSmokeTest, PicturesNineSliceAndFillShowWhereTheirRectanglesAre) {
    const Picture picture = Capture("images");
    const Box framed = ScreenBox("Framed");
    // Stretched middle is magenta; the border stays a thin white frame.
    EXPECT_TRUE(
        IsMagenta(picture.At((framed.mX0 + framed.mX1) / 2, (framed.mY0 + framed.mY1) / 2)));
    const uint8_t* edge = picture.At(framed.mX0 + 2, (framed.mY0 + framed.mY1) / 2);
    EXPECT_GT(edge[1], 200);
    // Plain stretching would widen the frame to 3/16 of the width, 37.5 of 200 canvas units, and
    // could still show white here.
    EXPECT_TRUE(IsMagenta(picture.At(framed.mX0 + 12, (framed.mY0 + framed.mY1) / 2)));
    const Box bar = ScreenBox("Bar");
    const int barY = (bar.mY0 + bar.mY1) / 2;
    // With half of the bar filled from the left, a quarter along is cyan and three quarters along
    // is not.
    EXPECT_TRUE(IsCyan(picture.At(bar.mX0 + (bar.mX1 - bar.mX0) / 4, barY)));
    EXPECT_FALSE(IsCyan(picture.At(bar.mX0 + (bar.mX1 - bar.mX0) * 3 / 4, barY)));
}

TEST_F(RenderSmokeTest, ModelsAppearWhereTheCameraProjectsThem) {
    const Picture picture = Capture("models");
    // The figure's red body.
    const uint8_t* body = PixelOf(picture, {5.0f, 3.2f, 8.0f});
    EXPECT_GT(body[0], body[1] + 40);
    EXPECT_GT(body[0], body[2] + 40);
    // The floor is drawn, not the background.
    const uint8_t* floor = PixelOf(picture, {0.0f, 0.0f, 20.0f});
    // The background's channels add up to about 59, so this sum cannot come from it.
    EXPECT_GT(floor[0] + floor[1] + floor[2], 150);
    // The red cube seen through the half see-through green one shows both.
    const uint8_t* mixed = PixelOf(picture, {-5.0f, 2.5f, 10.0f});
    EXPECT_GT(mixed[0], 50);
    EXPECT_GT(mixed[1], 50);
}

TEST_F(RenderSmokeTest, FramesRaiseNoOpenGlError) {
    Capture("errors");
    Frames(2);
    EXPECT_EQ(mPlatform->GetRenderer().TakeError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderSmokeTest, OneDrawCallPerModelKindAndFewForTheInterface) {
    Frames(1);
    // Floor blocks, red cube, figure, see-through cube; the interface in its
    // solid and textured runs: panel, text, the frame's plain middle between
    // its edges, the bar.
    EXPECT_LE(mPlatform->GetRenderer().GetLastDrawCalls(), 4 + 5);
    // Four kinds of model and at least one interface call; fewer means that something was not
    // drawn.
    EXPECT_GE(mPlatform->GetRenderer().GetLastDrawCalls(), 5);
}

TEST_F(RenderSmokeTest, CaptureFollowsTheWindowSize) {
    // Open closes the engine that SetUp made, and its scenes with it, so the scene is registered
    // and started again.
    Open(720, 1280);
    ASSERT_TRUE(mPlatform->IsOpen());
    mEngine->GetScenes().Register("Smoke", BuildScene);
    ASSERT_TRUE(mEngine->StartScene("Smoke"));
    Frames(1);
    const Picture picture = Capture("large");
    EXPECT_EQ(picture.mWidth, 720);
    EXPECT_EQ(picture.mHeight, 1280);
    EXPECT_GT(picture.CountDistinctColours(), 100u);
}

}  // namespace
