/*
 * Turns platform events into lines of replay text and back. A line is the event's name followed by
 * its values, parted by single spaces; Format writes it, Split cuts it into words and Parse reads
 * those words. One table of names drives both directions, so they cannot drift apart. Reading is
 * strict: a wrong word count, an unknown name or a malformed value gives nothing rather than a
 * partly filled event.
 */
#include "engine/ReplayEventCodec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/ReplayFrame.h"

namespace engine {

namespace {

using Type = PlatformEvent::Type;
// Enough significant digits to tell any two floats apart.
constexpr int kFloatDigits = 9;

// What follows the name, and so how many words a line has: POINTER has three, KEY and TEXT two,
// BARE one.
enum class Shape { POINTER, KEY, TEXT, BARE };

struct TypeName {
    Type mType;
    const char* mName;
    Shape mShape;
};

// The names are what recordings contain, so changing one makes existing recordings unreadable.
constexpr std::array kTypes = {
    TypeName{Type::POINTER_DOWN, "down", Shape::POINTER},
    TypeName{Type::POINTER_MOVE, "move", Shape::POINTER},
    TypeName{Type::POINTER_UP, "up", Shape::POINTER},
    TypeName{Type::KEY_DOWN, "key-down", Shape::KEY},
    TypeName{Type::KEY_UP, "key-up", Shape::KEY},
    TypeName{Type::TEXT, "text", Shape::TEXT},
    TypeName{Type::TEXT_EDITING, "editing", Shape::TEXT},
    TypeName{Type::PAUSE, "pause", Shape::BARE},
    TypeName{Type::RESUME, "resume", Shape::BARE},
    TypeName{Type::QUIT, "quit", Shape::BARE},
};

// In KeyCode order; a new key needs its name here.
constexpr std::array kKeyNames = {"UNKNOWN",   "ESCAPE", "LEFT", "RIGHT", "UP",    "DOWN",
                                  "A",         "D",      "W",    "S",     "SPACE", "RETURN",
                                  "BACKSPACE", "F12",    "P",    "M",     "TAB"};
// Catches a missing name but not two in the wrong order. The position is the key's value, both
// when writing and in FindKey: "SPACE" at index 10 is KeyCode 10.
static_assert(kKeyNames.size() == static_cast<size_t>(KeyCode::COUNT));

// Far outside any screen, inside what a float holds exactly enough.
constexpr float kMaxCoordinate = 1.0e6f;

const TypeName* FindType(Type type) {
    for (const TypeName& t : kTypes) {
        if (t.mType == type) {
            return &t;
        }
    }
    return nullptr;
}

const TypeName* FindType(std::string_view name) {
    for (const TypeName& t : kTypes) {
        if (name == t.mName) {
            return &t;
        }
    }
    return nullptr;
}

std::optional<KeyCode> FindKey(std::string_view name) {
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        if (name == kKeyNames[i]) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

// Lower case only, as ToHex writes it; -1 marks any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::string ReplayEventCodec::Format(const PlatformEvent& event) {
    // The table has a row for each event type, so this finds one; a new type needs its row before
    // it can be formatted.
    const TypeName* type = FindType(event.mType);
    std::string line = type->mName;
    switch (type->mShape) {
        case Shape::POINTER:
            line += ' ' + FormatNumber(event.mPosition.x) + ' ' + FormatNumber(event.mPosition.y);
            break;
        case Shape::KEY:
            line += ' ';
            line += kKeyNames[static_cast<size_t>(event.mKey)];
            break;
        case Shape::TEXT:
            // An empty composition still needs a word.
            // An empty composition still needs a word; a longer text than a
            // replay reads back is cut.
            line +=
                ' ' +
                (event.mText.empty()
                     ? std::string("-")
                     : ToHex(std::string_view(event.mText).substr(0, ReplayFrame::MAX_TEXT_BYTES)));
            break;
        case Shape::BARE:
            break;
    }
    return line;
}

std::optional<PlatformEvent> ReplayEventCodec::Parse(const std::vector<std::string_view>& words) {
    if (words.empty()) {
        return std::nullopt;
    }
    const TypeName* type = FindType(words[0]);
    if (type == nullptr) {
        return std::nullopt;
    }
    PlatformEvent event;
    event.mType = type->mType;
    switch (type->mShape) {
        case Shape::POINTER: {
            if (words.size() != 3) {
                return std::nullopt;
            }
            const auto x = ParseNumber(words[1], -kMaxCoordinate, kMaxCoordinate);
            const auto y = ParseNumber(words[2], -kMaxCoordinate, kMaxCoordinate);
            if (!x || !y) {
                return std::nullopt;
            }
            event.mPosition = {*x, *y};
            return event;
        }
        case Shape::KEY: {
            const auto key = words.size() == 2 ? FindKey(words[1]) : std::nullopt;
            if (!key) {
                return std::nullopt;
            }
            event.mKey = *key;
            return event;
        }
        case Shape::TEXT: {
            if (words.size() != 2) {
                return std::nullopt;
            }
            // The dash stands for empty text. It is no hex digit, so encoded text can never look
            // like it.
            if (words[1] == "-") {
                return event;
            }
            auto text = FromHex(words[1], ReplayFrame::MAX_TEXT_BYTES);
            // Empty text has one spelling, the dash; an empty word, as left by a trailing space,
            // is refused.
            if (!text || text->empty()) {
                return std::nullopt;
            }
            event.mText = std::move(*text);
            return event;
        }
        case Shape::BARE:
            return words.size() == 1 ? std::optional(event) : std::nullopt;
    }
    return std::nullopt;
}

// Floating-point to_chars and from_chars are missing from the browser
// build's C++ library; printf and strtof in the "C" locale do the same.
std::string ReplayEventCodec::FormatNumber(float value) {
    std::array<char, 32> buffer{};
    // The fewest digits that read back as the same float.
    for (int digits = 1; digits <= kFloatDigits; ++digits) {
        // 1280 fails as "1e+03" and "1.3e+03", then reads back exactly as "1.28e+03". That is why
        // ParseNumber has to accept an exponent and its plus sign.
        std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer.data(), nullptr) == value || digits == kFloatDigits) {
            break;
        }
    }
    return buffer.data();
}

std::optional<float> ReplayEventCodec::ParseNumber(std::string_view text, float min, float max) {
    // Plain decimal only: no sign, space, hexadecimal or word strtof would also take.
    if (text.empty() || text.front() == '+' ||
        text.find_first_not_of("0123456789.-eE+") != std::string_view::npos) {
        return std::nullopt;
    }
    // strtof reads up to a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    // The end check refuses leftovers such as the last ".3" in "1.2.3", and the finite check
    // refuses "1e99", which overflows to infinity. Both limits are themselves allowed.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value) || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> ReplayEventCodec::ParseWhole(std::string_view text, long long min,
                                                      long long max) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that does not fit, so "12x" is caught only
    // by comparing the end pointer. Empty text and numbers too big for a long long come back as an
    // error code.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < min ||
        value > max) {
        return std::nullopt;
    }
    return value;
}

// Two digits a byte, high half first: "A" becomes "41". Spaces and line breaks inside the text are
// encoded too, so they cannot split the line into extra words.
std::string ReplayEventCodec::ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // char may be signed; without the cast a byte such as 0xC3 could turn negative and index
        // outside the digits.
        const auto b = static_cast<unsigned char>(c);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

std::optional<std::string> ReplayEventCodec::FromHex(std::string_view hex, size_t maxBytes) {
    // The limit counts decoded bytes and is checked before any memory is reserved.
    if (hex.size() % 2 != 0 || hex.size() / 2 > maxBytes) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// The words are views into the line, so the line's text must outlive them.
std::vector<std::string_view> ReplayEventCodec::Split(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    // With <= a trailing space still yields a last, empty word: "up 3 " gives "up", "3" and "".
    // Doubled spaces leave an empty word too, so Parse sees a wrong count or value instead of
    // overlooking them. An empty line gives one empty word.
    while (start <= line.size()) {
        const size_t space = line.find(' ', start);
        const size_t end = space == std::string_view::npos ? line.size() : space;
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace engine
