#pragma once

#include "Buffer.h"

namespace sfxgen {

// A small Schroeder/Moorer room: parallel damped combs into series allpasses, per channel.
class Reverb {
public:
    // The wet signal only; room 0..1 sets the tail length, damp 0..1 darkens it.
    static Buffer Wet(const Buffer& input, float room, float damp);
};

// A feedback echo whose repeats swing from side to side in stereo.
class Echo {
public:
    static Buffer Wet(const Buffer& input, double delaySeconds, float feedback);
};

}  // namespace sfxgen
