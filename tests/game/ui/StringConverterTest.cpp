/*
 * Pins down how game text is turned into full-width characters, wrapped at spaces and padded as
 * numbers. The tests are tables of input and expected output, with the edge cases among the rows:
 * empty text, words longer than a line, numbers wider than their field, and negatives.
 */
#include "game/ui/StringConverter.h"

#include <gtest/gtest.h>

namespace {
// The full-width space takes several bytes in UTF-8, so it is kept as a string and not as a char.
const std::string SP = "　";
}  // namespace

// Characters that are already full-width pass through: in the second text the ~ alone changes.
TEST(StringConverter, HalfWidthLettersTurnFullWidthAndTheRestStays) {
    EXPECT_EQ(StringConverter::Ascii2FullwidthStr("Rinka 7(P)"), "Ｒｉｎｋａ　７（Ｐ）");
    EXPECT_EQ(StringConverter::Ascii2FullwidthStr("勇者ＡＢ~"), "勇者ＡＢ～");
    EXPECT_EQ(StringConverter::Ascii2FullwidthStr(""), "");
}

TEST(StringConverter, LongTextsBreakAtTheLastSpaceThatFits) {
    struct Case {
        const char* mText;
        size_t mLength;
        const char* mLines;
    };
    for (const Case& c : {
             Case{"ＡＢ　ＣＤ", 5, "ＡＢ　ＣＤ"},
             Case{"ＡＢ　ＣＤ", 4, "ＡＢ\nＣＤ"},
             Case{"ＡＢ　ＣＤ　ＥＦ", 6, "ＡＢ　ＣＤ\nＥＦ"},
             Case{"ＡＢ　ＣＤ　ＥＦ", 2, "ＡＢ\nＣＤ\nＥＦ"},
             Case{"ＡＢＣＤＥＦ　ＧＨ", 3, "ＡＢＣＤＥＦ\nＧＨ"},  // a longer word stays whole
             Case{"ab cd", 3, "ab\ncd"},
             Case{"", 3, ""},
         }) {
        EXPECT_EQ(StringConverter::BreakAtSpaces(c.mText, c.mLength), c.mLines)
            << c.mText << " in " << c.mLength;
    }
}

// The digit count is a minimum width: 1234 in a field of 3 keeps its four digits. A negative
// number shows as a single full-width space, then padded like a digit: -45 in 3 gives three
// spaces, and -10 in 0 gives one although its padding is empty.
TEST(StringConverter, Num2FullwidthStr) {
    struct Case {
        int mNum;
        bool mLeft;
        int mDigit;
        std::string mSpace;
        std::string mExpected;
    };
    const Case cases[] = {
        {5, false, 3, SP, SP + SP + "５"},
        {1234, false, 3, SP, "１２３４"},
        {7, true, 0, "", "７"},
        {5, false, 2, "０", "０５"},
        {0, false, 6, SP, SP + SP + SP + SP + SP + "０"},
        {100, false, 0, "", "１００"},
        {42, true, 4, SP, "４２" + SP + SP},
        {9, false, -3, SP, "９"},
        {1234567890, false, 5, SP, "１２３４５６７８９０"},
        {2147483647, false, 0, "", "２１４７４８３６４７"},
        {-45, false, 3, SP, SP + SP + SP},
        {-10, true, 0, "", SP},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringConverter::Num2FullwidthStr(c.mNum, c.mLeft, c.mDigit, c.mSpace),
                  c.mExpected)
            << c.mNum << " " << c.mDigit;
    }
}

// Values outside 0 to 9 become a space, and a negative number counts as one digit whatever its
// length, which agrees with the padding of negatives above.
TEST(StringConverter, SingleDigitsAndCounts) {
    EXPECT_EQ(StringConverter::Digit1Num2FullwidthStr(0), "０");
    EXPECT_EQ(StringConverter::Digit1Num2FullwidthStr(9), "９");
    EXPECT_EQ(StringConverter::Digit1Num2FullwidthStr(10), SP);
    EXPECT_EQ(StringConverter::Digit1Num2FullwidthStr(-1), SP);
    const std::pair<int, int> counts[] = {{0, 1},       {7, 1},          {10, 2}, {99, 2},
                                          {100, 3},     {999999, 6},     {-5, 1}, {-12345, 1},
                                          {9999999, 7}, {2147483647, 10}};
    for (const auto& [num, count] : counts) {
        EXPECT_EQ(StringConverter::CountDigit(num), count) << num;
    }
}
