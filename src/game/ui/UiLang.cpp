/*
 * Reads the language setting from Global and offers a null-tolerant text write and placeholder
 * filling.
 */
#include "game/ui/UiLang.h"

#include "engine/UiText.h"
#include "game/save/Global.h"

bool UiLang::IsEnglish() {
    return Global::Instance().IsEnglish();
}

void UiLang::SetText(engine::UiText* target, const std::string& text) {
    if (target != nullptr) {
        target->SetText(text);
    }
}

std::string UiLang::Format(std::string format, std::initializer_list<std::string> args) {
    int index = 0;
    for (const std::string& arg : args) {
        const std::string key = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted text, so an argument containing its own
        // placeholder does not loop forever.
        for (size_t at = format.find(key); at != std::string::npos;
             at = format.find(key, at + arg.size())) {
            format.replace(at, key.size(), arg);
        }
    }
    return format;
}
