#pragma once

#include <cstddef>
#include <string>

// Numbers the player reads are written in full-width digits, padded to a width.
class StringConverter {
public:
    static constexpr const char* FULLWIDTH_NUM_STR_LIST = "０１２３４５６７８９";

    // num in full-width digits, padded with space to digit characters: before the
    // number when left is false (right-aligned), after it when left is true.
    // A longer number is never cut; a negative number is written as one "　".
    static std::string Num2FullwidthStr(int num, bool left, int digit, const std::string& space);
    // The full-width digit for 0..9, the ideographic space for anything else.
    static std::string Digit1Num2FullwidthStr(int num);
    // Decimal digits of num; 1 for zero and for every negative number.
    static int CountDigit(int num);
    // Half-width Latin letters, digits, signs and spaces in their full-width
    // forms, which the interface font draws at the size of the rest; other
    // characters stay as they are.
    static std::string Ascii2FullwidthStr(const std::string& text);
    // Lines of at most lineLength characters, broken at the last space that
    // fits (the space becomes the line break); a longer word keeps a line of its own.
    static std::string BreakAtSpaces(const std::string& text, size_t lineLength);
};
