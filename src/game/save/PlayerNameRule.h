#pragma once

#include <string>

// What a hero name may be: the castle's name field takes only these
// characters up to the limit, and a name read from a save is held to the
// same rule, so no file can put a control character or a page of text on
// the status panel.
class PlayerNameRule {
public:
    static constexpr int CHARACTER_LIMIT = 10;  // code points

    static bool IsNameCharacter(char32_t codePoint);
    // Nothing but spaces: not a name.
    static bool IsBlank(const std::string& name);
    // `name` without the characters the field refuses, cut to the limit;
    // `fallback` when nothing of it is left.
    static std::string Kept(const std::string& name, const std::string& fallback);
};
