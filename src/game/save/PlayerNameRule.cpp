/*
 * Cuts a name down to permitted characters, working on decoded code points so that the limit never
 * splits a multi-byte character. The result is the filtered text, or the fallback, returned as
 * given, when only spaces or nothing remain.
 */
#include "game/save/PlayerNameRule.h"

#include <vector>

#include "engine/Utf8.h"

bool PlayerNameRule::IsNameCharacter(char32_t codePoint) {
    const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
    const bool separator = codePoint == 0x2028 || codePoint == 0x2029;
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return !control && !separator && !surrogate && codePoint != 0xFFFD && codePoint <= 0x10FFFF;
}

bool PlayerNameRule::IsBlank(const std::string& name) {
    return name.find_first_not_of(' ') == std::string::npos;
}

std::string PlayerNameRule::Kept(const std::string& name, const std::string& fallback) {
    std::vector<char32_t> kept;
    for (const char32_t codePoint : engine::Utf8::Decode(name)) {
        if (static_cast<int>(kept.size()) >= CHARACTER_LIMIT) {
            break;
        }
        // Refused characters do not use up the limit, but leading spaces do: ten spaces followed
        // by a name keep just the spaces and yield the fallback.
        if (IsNameCharacter(codePoint)) {
            kept.push_back(codePoint);
        }
    }
    const std::string text = engine::Utf8::Encode(kept);
    return IsBlank(text) ? fallback : text;
}
