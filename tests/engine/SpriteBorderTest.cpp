/*
 * Checks that a small text file beside a picture gives its sprite nine-slice insets. Each case
 * writes a picture and perhaps a border file, loads the sprite and compares four insets. Bad
 * border text leaves them all at zero, but the picture must still load.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Sprite.h"

namespace {

class SpriteBorderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mFolder = ::testing::TempDir() + "/gorvane_sprite_border";
        mEngine->GetFiles().CreateFolders(mFolder + "/UI");
        mEngine->GetResources().SetSearchFolders({mFolder});
    }

    void WritePicture(const std::string& name, int w, int h, const char* border) {
        // Four bytes a pixel, which is also why each row passed to the PNG writer is w * 4 bytes
        // long.
        const std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 200);
        stbi_write_png((mFolder + "/UI/" + name + ".png").c_str(), w, h, 4, pixels.data(), w * 4);
        const std::string borderPath = mFolder + "/UI/" + name + ".border";
        // The folder can outlive a run, so an old border file must not reach a case that expects
        // none.
        std::remove(borderPath.c_str());
        if (border != nullptr) {
            std::ofstream(borderPath) << border;
        }
    }

    std::string mFolder;
};

TEST_F(SpriteBorderTest, BorderFileBesideThePictureMakesItNineSlice) {
    struct Case {
        const char* mName;
        const char* mBorder;  // null: no file
        float mExpected[4];
    };
    // The pictures are 48 pixels wide and high, so "too_wide" fails because 30 + 30 = 60 leaves no
    // middle.
    const Case cases[] = {
        {"panel", "12 10 8 6\n", {12, 10, 8, 6}}, {"plain", nullptr, {0, 0, 0, 0}},
        {"short", "12 12", {0, 0, 0, 0}},         {"negative", "-1 2 2 2", {0, 0, 0, 0}},
        {"too_wide", "30 0 30 0", {0, 0, 0, 0}},  {"words", "twelve", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        WritePicture(c.mName, 48, 48, c.mBorder);
        const auto sprite = mEngine->GetResources().LoadSprite(std::string("UI/") + c.mName);
        ASSERT_FALSE(sprite->Empty()) << c.mName;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(sprite->mBorder[i], c.mExpected[i]) << c.mName << " inset " << i;
        }
    }
}

}  // namespace
