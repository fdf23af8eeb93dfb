#pragma once

#include <span>
#include <string_view>

#include "Buffer.h"

namespace sfxgen {

// Sounds of a kind are matched to one loudness.
enum class SoundKind { INTERFACE, IMPACT, MAGIC, MUSIC, JINGLE };

struct SoundEntry {
    std::string_view mName;  // file name under Sounds/, without ".wav"
    SoundKind mKind;
    std::string_view mDescription;
    Buffer (*mMake)();
};

// Every sound of the game, in the order of the game's sound identifiers (1 to 34).
class Catalog {
public:
    static std::span<const SoundEntry> All();
    static float TargetRmsDb(SoundKind kind);
    static bool IsLoop(SoundKind kind) { return kind == SoundKind::MUSIC; }
    // The finished sound: recipe, edges cleaned, loudness matched.
    static Buffer Make(const SoundEntry& sound);
};

}  // namespace sfxgen
