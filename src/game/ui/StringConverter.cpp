/*
 * Turns numbers and ASCII text into full-width characters and wraps text at spaces.
 * Num2FullwidthStr builds on the single-digit conversion and on CountDigit, which must agree on
 * the width of a number for the padding to line up. The text functions decode UTF-8 first, so they
 * count characters and not bytes.
 */
#include "game/ui/StringConverter.h"

#include "engine/Utf8.h"

namespace {
constexpr const char* IDEOGRAPHIC_SPACE = "　";
// Every full-width digit is three bytes of UTF-8.
constexpr size_t FULLWIDTH_DIGIT_BYTES = 3;
}  // namespace

std::string StringConverter::Num2FullwidthStr(int num, bool left, int digit,
                                              const std::string& space) {
    std::string number;
    if (num < 0) {
        number = IDEOGRAPHIC_SPACE;
    } else {
        for (char c : std::to_string(num)) {
            number += Digit1Num2FullwidthStr(c - '0');
        }
    }
    std::string padding;
    // For 42 and a width of 4 this adds 4 - 2 = 2 spaces. A negative number counts as one digit,
    // matching the single space written for it, and a number wider than digit skips the loop.
    for (int pad = digit - CountDigit(num); pad > 0; --pad) {
        padding += space;
    }
    return left ? number + padding : padding + number;
}

std::string StringConverter::Digit1Num2FullwidthStr(int num) {
    if (num < 0 || num > 9) {
        return IDEOGRAPHIC_SPACE;
    }
    // Digits sit at fixed byte offsets in the list: 7 starts at byte 21 and takes 3 bytes.
    return std::string(FULLWIDTH_NUM_STR_LIST + num * FULLWIDTH_DIGIT_BYTES, FULLWIDTH_DIGIT_BYTES);
}

int StringConverter::CountDigit(int num) {
    // Counted exactly rather than through a floating log10, which miscounts
    // values just below a power of ten.
    int digits = 1;
    // 999 goes to 99 and then 9, giving 3 digits. Negative numbers skip the loop and keep 1.
    for (int rest = num; rest >= 10; rest /= 10) {
        ++digits;
    }
    return digits;
}

std::string StringConverter::Ascii2FullwidthStr(const std::string& text) {
    std::string out;
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c == U' ') {
            out += IDEOGRAPHIC_SPACE;
        } else if (c > U' ' && c < 0x7F) {
            // Full-width forms follow the ASCII order from '!' on: 'A' is 0x41, and 0x41 - 0x21 +
            // 0xFF01 = 0xFF21, which is 'Ａ'.
            engine::Utf8::Append(out, c - 0x21 + 0xFF01);
        } else {
            engine::Utf8::Append(out, c);
        }
    }
    return out;
}

std::string StringConverter::BreakAtSpaces(const std::string& text, size_t lineLength) {
    std::string out;
    size_t lineUsed = 0;
    std::u32string word;
    char32_t spaceBefore = 0;  // the space the word follows, 0 at the start
    // Writes the collected word together with the space before it. The space is held back until
    // the word's length is known, since it may have to become a line break.
    const auto place = [&] {
        // With 5 characters used and a limit of 10, a 4-letter word fits (5 + 1 + 4 = 10) and a
        // 5-letter word breaks. The first word has no space before it, so it gets no break.
        if (spaceBefore != 0 && lineUsed + 1 + word.size() > lineLength) {
            out += '\n';
            lineUsed = 0;
        } else if (spaceBefore != 0) {
            engine::Utf8::Append(out, spaceBefore);
            ++lineUsed;
        }
        for (char32_t c : word) {
            engine::Utf8::Append(out, c);
        }
        lineUsed += word.size();
        word.clear();
    };
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c == U' ' || c == U'\u3000') {
            place();
            spaceBefore = c;
        } else {
            word += c;
        }
    }
    // The last word has no space after it to trigger the write.
    place();
    return out;
}
