#include "game/ids/StringId.h"

#include <array>

namespace {
struct FixedWord {
    const char* mEnglish;
    const char* mJapanese;
};

// EQUIP and SELL are plain ASCII on purpose: they sit on narrow buttons.
constexpr std::array<FixedWord, 6> FIXED_WORDS = {{
    {"", ""},
    {"ＹＥＳ", "はい"},
    {"ＮＯ", "いいえ"},
    {"ＣＬＯＳＥ", "とじる"},
    {"EQUIP", "そうび"},
    {"SELL", "うる"},
}};
}  // namespace

std::string StringId::GetStr(ID id, bool eng) {
    const auto index = static_cast<size_t>(id);
    if (index >= FIXED_WORDS.size()) {
        return "";
    }
    return eng ? FIXED_WORDS[index].mEnglish : FIXED_WORDS[index].mJapanese;
}
