/*
 * Checks that the default fonts together cover the game's text, and that TextLayout wraps, breaks
 * and aligns text as asked. The coverage tests decode UTF-8 into code points and collect those
 * without a glyph, so a failure prints the missing characters themselves. The layout tests build
 * on the same fixture and measure placed glyphs by their pen positions, with advances from the
 * same GlyphSource that placed them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "TestPaths.h"
#include "engine/Utf8.h"
#include "engine/gl/GlyphSource.h"
#include "engine/gl/TextLayout.h"

using engine::GlyphSource;

namespace {

class GlyphCoverageTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with an empty
    // GlyphSource.
    void SetUp() override {
        ASSERT_TRUE(mGlyphs.Load(GlyphSource::DefaultFontPaths())) << "no interface font";
    }

    // Every character of `text` some font draws; the missing ones listed.
    std::string Missing(const std::string& text) const {
        std::string missing;
        for (char32_t c : engine::Utf8::Decode(text)) {
            // Line breaks steer the layout and need no glyph; spaces do count as characters to be
            // covered.
            if (c != U'\n' && c != U'\r' && !mGlyphs.HasGlyph(c)) {
                engine::Utf8::Append(missing, c);
            }
        }
        return missing;
    }

    GlyphSource mGlyphs;
};

TEST_F(GlyphCoverageTest, FixedWordsAndSamplesHaveGlyphs) {
    const char* samples[] = {
        "ＹＥＳ",
        "ＮＯ",
        "ＣＬＯＳＥ",
        "EQUIP",
        "SELL",
        "▼",
        "０１２３４５６７８９",
        "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ",
        "あいうえおかきくけこがぎぐげごぱぴぷぺぽゃゅょっー",
        "アイウエオカキクケコガギグゲゴパピプペポャュョッヴ",
        "ガルドモア",
        "城鍛冶屋武器防具指輪道具回復攻撃魔法炎水土光闇毒麻痺",
        "勇者王様宝箱階段地下迷宮",
        "。、！？「」『』（）・…〜：＋－×％",
        "#Gorvane ＃ 0123456789 abcdefghijklmnopqrstuvwxyz",
    };
    for (const char* text : samples) {
        EXPECT_EQ(Missing(text), "") << text;
    }
}

// Reads whole source files, comments included, so a character used only in a comment needs a glyph
// as well. The set keeps each character once and in code point order, which keeps the failure
// message short and stable.
TEST_F(GlyphCoverageTest, EveryCharacterInTheGameSourcesHasAGlyph) {
    const std::filesystem::path root = TestSourceDir();
    std::set<char32_t> seen;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src/game")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        for (char32_t c : engine::Utf8::Decode(text)) {
            // ASCII is left out, and so is U+FFFD, the replacement character that stands for
            // undecodable bytes rather than for text.
            if (c >= 0x80 && c != 0xFFFD) {
                seen.insert(c);
            }
        }
    }
    std::string missing;
    for (char32_t c : seen) {
        if (!mGlyphs.HasGlyph(c)) {
            engine::Utf8::Append(missing, c);
        }
    }
    EXPECT_EQ(missing, "") << "of " << seen.size() << " characters";
}

TEST_F(GlyphCoverageTest, AbsentCharactersAreReported) {
    // The last private-use code point, which ordinary fonts leave empty. If HasGlyph said yes to
    // everything, the coverage tests would pass without proving anything, and this check would
    // fail.
    EXPECT_FALSE(mGlyphs.HasGlyph(U'\U0010FFFD'));
    EXPECT_TRUE(mGlyphs.HasGlyph(U'A'));
}

class TextLayoutTest : public GlyphCoverageTest {
protected:
    // The lines a wrapped text falls into, by the baselines of its glyphs.
    size_t LineCount(const std::vector<engine::PlacedGlyph>& glyphs) const {
        // Heights are compared exactly, which works because glyphs of one line share the very same
        // pen height. "AB\r\nC" gives two baselines; a line without glyphs is not counted.
        std::set<float> baselines;
        for (const auto& g : glyphs) {
            baselines.insert(g.mPen.y);
        }
        return baselines.size();
    }
    // Adds an advance in pixels to a pen position in local units, so the result holds only where
    // one unit is one pixel, as the wrapping test needs. No visible glyphs give 0.
    float Right(const std::vector<engine::PlacedGlyph>& glyphs, float pixelHeight) const {
        float right = 0.0f;
        for (const auto& g : glyphs) {
            if (g.mCodePoint != U' ' && g.mCodePoint != U'\u3000') {  // spaces end lines unseen
                right =
                    std::max(right, g.mPen.x + mGlyphs.Advance(g.mFont, g.mCodePoint, pixelHeight));
            }
        }
        return right;
    }
};

TEST_F(TextLayoutTest, WrappedTextBreaksAtSpacesOrBetweenJapaneseCharacters) {
    engine::TextLayout::Style style;
    style.mPixelHeight = 20.0f;
    style.mAlignment = engine::TextAlign::UPPER_LEFT;
    style.mWrap = true;
    const engine::Rect2 rect{{0.0f, 0.0f}, {120.0f, 200.0f}};
    for (const char* text : {"Tip: hold your finger down to charge a stronger attack.",
                             "ヒント：ながおしで ためこうげき。いりょくが あがる！"}) {
        const auto glyphs = engine::TextLayout::Place(mGlyphs, text, rect, style);
        EXPECT_GT(LineCount(glyphs), 2u) << text;
        // The hundredth allows for rounding in the summed advances.
        EXPECT_LE(Right(glyphs, 20.0f), 120.0f + 0.01f) << text;
    }
    // Without wrapping the same text stays on one line, past the edge.
    style.mWrap = false;
    const auto one = engine::TextLayout::Place(mGlyphs, "Tip: hold your finger down", rect, style);
    EXPECT_EQ(LineCount(one), 1u);
    EXPECT_GT(Right(one, 20.0f), 120.0f);
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndAlignInsideTheRectangle) {
    engine::TextLayout::Style style;
    style.mPixelHeight = 20.0f;
    style.mPixelsPerUnit = 2.0f;  // 10 units per line
    const engine::Rect2 rect{{0.0f, 0.0f}, {200.0f, 100.0f}};
    struct Case {
        engine::TextAlign mAlign;
        float mFirstBaselineMin, mFirstBaselineMax;  // y up, local units
    };
    // Two lines of 10 units make a block 20 high in a rectangle of 100. At the top the first line
    // spans 90 to 100, centred it spans 50 to 60, and at the bottom 10 to 20; its baseline must
    // lie inside that span.
    for (const Case& c : {Case{engine::TextAlign::UPPER_LEFT, 90.0f, 100.0f},
                          Case{engine::TextAlign::MIDDLE_CENTER, 50.0f, 60.0f},
                          Case{engine::TextAlign::LOWER_RIGHT, 10.0f, 20.0f}}) {
        style.mAlignment = c.mAlign;
        const auto glyphs = engine::TextLayout::Place(mGlyphs, "AB\r\nC", rect, style);
        // The carriage return and the newline place no glyph, so indices 0 and 1 are the first
        // line and 2 is the second.
        ASSERT_EQ(glyphs.size(), 3u);
        EXPECT_GT(glyphs[0].mPen.y, c.mFirstBaselineMin);
        EXPECT_LT(glyphs[0].mPen.y, c.mFirstBaselineMax);
        EXPECT_FLOAT_EQ(glyphs[0].mPen.y - glyphs[2].mPen.y, 10.0f);  // one line down
        EXPECT_EQ(glyphs[0].mPen.y, glyphs[1].mPen.y);
        EXPECT_GT(glyphs[1].mPen.x, glyphs[0].mPen.x);
    }
    style.mAlignment = engine::TextAlign::UPPER_LEFT;
    EXPECT_FLOAT_EQ(engine::TextLayout::Place(mGlyphs, "A", rect, style)[0].mPen.x, 0.0f);
    style.mAlignment = engine::TextAlign::UPPER_RIGHT;
    const auto right = engine::TextLayout::Place(mGlyphs, "A", rect, style);
    // The advance is in pixels, and two pixels make a unit, hence the halving before it is added
    // to the pen.
    EXPECT_FLOAT_EQ(right[0].mPen.x + mGlyphs.Advance(right[0].mFont, U'A', 20.0f) / 2.0f, 200.0f);
}

}  // namespace
