#pragma once

#include <cstdint>
#include <vector>

namespace sfxgen {

// The instruments of the music tracks; drums take the note only for tuned hits.
enum class Voice {
    GLASS_BELL,  // FM bell with an inharmonic modulator
    PLUCK,       // Karplus-Strong string
    SQUARE_LEAD,
    FLUTE,      // triangle with breath and vibrato
    SOFT_BASS,  // triangle with a sine sub
    SAW_BASS,   // saw through a closing filter
    PAD,        // slow detuned saws
    CHOIR,      // detuned saws through an "ah" formant
    BRASS,      // saws with a brightening filter
    DROP,       // a water drop
    KICK,
    HEART,  // a soft, deep thump
    SNARE,
    RIM,
    HAT_CLOSED,
    HAT_OPEN,
    SHAKER,
    TOM,
    CRASH,
    TIMPANI,
};

class VoiceRenderer {
public:
    // One note as mono samples: the held part (gateSeconds) and its natural release.
    static std::vector<float> Render(Voice voice, double midi, double gateSeconds, uint32_t seed);
};

}  // namespace sfxgen
