#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "HeadlessGame.h"
#include "app/screens/LayoutInspector.h"
#include "app/screens/ScreenCatalogue.h"
#include "app/screens/ScreenDriver.h"
#include "engine/gl/GlyphSource.h"
#include "engine/gl/TextLayout.h"

namespace {

struct Shape {
    const char* mName;
    engine::Vec2 mPixels;
};

constexpr Shape SHAPES[] = {
    {"Phone9x16", {720.0f, 1280.0f}},
    {"Phone9x19_5", {720.0f, 1560.0f}},
    {"Tablet3x4", {960.0f, 1280.0f}},
};

const engine::GlyphSource& Glyphs() {
    static const auto glyphs = [] {
        auto source = std::make_unique<engine::GlyphSource>();
        source->Load(engine::GlyphSource::DefaultFontPaths());
        return source;
    }();
    return *glyphs;
}

// The inked box of a text as the renderer would lay it out.
std::optional<engine::Rect2> MeasureInk(const engine::UiText& text, const engine::Rect2& rect,
                                        float pixelsPerUnit) {
    const engine::TextLayout::Style style = engine::TextLayout::StyleOf(text, pixelsPerUnit);
    std::optional<engine::Rect2> ink;
    for (const engine::PlacedGlyph& g :
         engine::TextLayout::Place(Glyphs(), text.mText, rect, style)) {
        const engine::GlyphSource::Box box =
            Glyphs().GetBox(g.mFont, g.mCodePoint, style.mPixelHeight);
        if (box.mX1 <= box.mX0 || box.mY1 <= box.mY0) {
            continue;
        }
        const engine::Rect2 r{
            {g.mPen.x + box.mX0 / pixelsPerUnit, g.mPen.y - box.mY1 / pixelsPerUnit},
            {g.mPen.x + box.mX1 / pixelsPerUnit, g.mPen.y - box.mY0 / pixelsPerUnit}};
        ink =
            ink ? engine::Rect2{{std::min(ink->mMin.x, r.mMin.x), std::min(ink->mMin.y, r.mMin.y)},
                                {std::max(ink->mMax.x, r.mMax.x), std::max(ink->mMax.y, r.mMax.y)}}
                : r;
    }
    return ink;
}

using Case = std::tuple<size_t, bool, size_t>;  // state, English, shape

class LayoutCheckTest : public ::testing::TestWithParam<Case>, protected HeadlessGame {
protected:
    void SetUp() override {
        ASSERT_GT(Glyphs().GetFontCount(), 0u) << "no interface font";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        StartGame("gorvane_layout_" + std::string(info->name()));
    }
    void TearDown() override { StopGame(); }
};

TEST_P(LayoutCheckTest, NothingOverflowsOrOverlaps) {
    const auto& [stateIndex, english, shapeIndex] = GetParam();
    const screens::ScreenState& state = screens::ScreenCatalogue::All()[stateIndex];
    mPlatform->SetScreenSize(SHAPES[shapeIndex].mPixels);
    screens::ScreenDriver driver(*mEngine);
    driver.Reset(english);
    state.mEnter(driver);
    screens::LayoutInspector inspector(*mEngine, MeasureInk);
    inspector.AllowMixedWidthText(state.mMixedWidthText);
    std::string report;
    for (const std::string& fault :
         inspector.Inspect(state.mHeroMayHide, driver.GetHeroHiddenShare())) {
        report += "\n  " + fault;
    }
    EXPECT_TRUE(report.empty()) << state.mName << report;
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (size_t s = 0; s < screens::ScreenCatalogue::All().size(); ++s) {
        for (bool english : {true, false}) {
            for (size_t shape = 0; shape < std::size(SHAPES); ++shape) {
                cases.emplace_back(s, english, shape);
            }
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [state, english, shape] = info.param;
    return screens::ScreenCatalogue::All()[state].mName + (english ? "_En_" : "_Ja_") +
           SHAPES[shape].mName;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LayoutCheckTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
