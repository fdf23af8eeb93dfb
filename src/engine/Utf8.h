#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 helpers; malformed bytes decode as U+FFFD, one byte at a time.
class Utf8 {
public:
    static std::vector<char32_t> Decode(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(const std::vector<char32_t>& codePoints);
    static size_t CountCodePoints(std::string_view text);
};

}  // namespace engine
