#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlatformEvent.h"

namespace engine {

// One input of a replay as one line of words: "down 120 640", "key-up W",
// "text e38182". Numbers are written so that they read back bit for bit.
class ReplayEventCodec {
public:
    static std::string Format(const PlatformEvent& event);
    // Nothing when the words are not an input or a value is out of range.
    static std::optional<PlatformEvent> Parse(const std::vector<std::string_view>& words);

    static std::string FormatNumber(float value);
    static std::optional<float> ParseNumber(std::string_view text, float min, float max);
    static std::optional<long long> ParseWhole(std::string_view text, long long min, long long max);
    static std::string ToHex(std::string_view bytes);
    // Nothing when the text is not hex or decodes to more than `maxBytes`.
    static std::optional<std::string> FromHex(std::string_view hex, size_t maxBytes);
    // The line split at single spaces.
    static std::vector<std::string_view> Split(std::string_view line);
};

}  // namespace engine
