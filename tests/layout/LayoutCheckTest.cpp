/*
 * Looks for overflowing or overlapping interface elements on every catalogued screen. A case sets
 * the screen shape and language, lets the driver enter the state and hands the engine to a layout
 * inspector. The inspector gets MeasureInk as its way of sizing text, so texts are judged by glyph
 * boxes from real fonts although the engine is headless.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "HeadlessGame.h"
#include "ScreenCases.h"
#include "app/screens/LayoutInspector.h"
#include "app/screens/ScreenCatalogue.h"
#include "app/screens/ScreenDriver.h"
#include "engine/gl/GlyphSource.h"
#include "engine/gl/TextLayout.h"

namespace {

// Loaded on the first call and then shared by all cases in the process, so the fonts are not read
// again for every screen.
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
        // Glyphs without ink, such as a space, are skipped; counting them would stretch the box
        // over blank room.
        if (box.mX1 <= box.mX0 || box.mY1 <= box.mY0) {
            continue;
        }
        // Glyph boxes are in pixels with y pointing down, the result in canvas units with y
        // pointing up, so mY1 gives the lower edge. With the pen at y = 10, 2 pixels per unit and
        // a box from -8 to 2, the ink spans 10 - 1 = 9 to 10 + 4 = 14.
        const engine::Rect2 r{
            {g.mPen.x + box.mX0 / pixelsPerUnit, g.mPen.y - box.mY1 / pixelsPerUnit},
            {g.mPen.x + box.mX1 / pixelsPerUnit, g.mPen.y - box.mY0 / pixelsPerUnit}};
        // The first inked glyph starts the box and later ones widen it; a text without ink returns
        // no box at all.
        ink =
            ink ? engine::Rect2{{std::min(ink->mMin.x, r.mMin.x), std::min(ink->mMin.y, r.mMin.y)},
                                {std::max(ink->mMax.x, r.mMax.x), std::max(ink->mMax.y, r.mMax.y)}}
                : r;
    }
    return ink;
}

using screen_cases::Case;
using screen_cases::SHAPES;

class LayoutCheckTest : public ::testing::TestWithParam<Case>, protected HeadlessGame {
protected:
    void SetUp() override {
        // With no font there would be no glyphs to measure. A fatal failure here makes GoogleTest
        // skip the test body.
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
    // Allowances belong to the state, so they are set before the inspection runs.
    inspector.AllowMixedWidthText(state.mMixedWidthText);
    std::string report;
    // Collects all faults first, so that one failure lists everything wrong with the screen.
    for (const std::string& fault :
         inspector.Inspect(state.mHeroMayHide, driver.GetHeroHiddenShare())) {
        report += "\n  " + fault;
    }
    EXPECT_TRUE(report.empty()) << state.mName << report;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LayoutCheckTest,
                         ::testing::ValuesIn(screen_cases::AllCases()), screen_cases::CaseName);

}  // namespace
