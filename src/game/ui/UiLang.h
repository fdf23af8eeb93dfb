#pragma once

#include <initializer_list>
#include <string>

namespace engine {
class UiText;
}

// The interface language of the moment, the pick between a text's two
// versions, and a null-safe text write.
struct UiLang {
    static bool IsEnglish();
    static const char* Pick(const char* eng, const char* jpn) { return IsEnglish() ? eng : jpn; }
    static void SetText(engine::UiText* target, const std::string& text);
    // Replaces "{0}", "{1}", ... by the arguments in order.
    static std::string Format(std::string format, std::initializer_list<std::string> args);
};
