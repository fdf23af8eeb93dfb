#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/gl/GlyphSource.h"

using engine::GlyphSource;

namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemPixelFont =
    "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";

TEST(GlyphSourceTest, AFontFolderBesideTheAssetsComesBeforeTheSystemFonts) {
    const auto paths = GlyphSource::DefaultFontPaths({"/opt/game/share/gorvane"});
    const auto bundled = std::find(paths.begin(), paths.end(),
                                   "/opt/game/share/gorvane/fonts/DotGothic16-Regular.ttf");
    const auto system = std::find(paths.begin(), paths.end(), kSystemPixelFont);
    ASSERT_NE(bundled, paths.end());
    ASSERT_NE(system, paths.end());
    EXPECT_LT(bundled, system);
}

TEST(GlyphSourceTest, AFontFoundTwiceIsLoadedOnce) {
    // Of this process: another one copying over a font this one has mapped would crash it.
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("gorvane_bundled_fonts_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "fonts");
    fs::copy_file(kSystemPixelFont, folder / "fonts" / "DotGothic16-Regular.ttf");
    GlyphSource glyphs;
    ASSERT_TRUE(glyphs.Load(GlyphSource::DefaultFontPaths({folder.string()})));
    // The bundled pixel font and the system's VL Gothic; not the system's pixel font again.
    EXPECT_EQ(glyphs.GetFontCount(), 2u);
    fs::remove_all(folder);
}

}  // namespace
