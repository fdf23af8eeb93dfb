#pragma once

#include <array>
#include <string>

#include "engine/gl/GlProgram.h"

namespace engine {

// The kinds of draw the renderers make, one for each program and pipeline
// state they use. A software rasteriser compiles machine code for each kind
// the first time it is drawn (tens of milliseconds each); drawn once in
// another context first, the code waits in the driver's shader cache.
enum class WarmupDraw {
    OPAQUE_MODEL,
    SEE_THROUGH_MODEL,
    PLAIN_QUAD,
    FILTERED_PICTURE,
    WHOLE_TEXEL_PICTURE,
};

class GlWarmupDraws {
public:
    static constexpr std::array<WarmupDraw, 5> ALL = {
        WarmupDraw::OPAQUE_MODEL, WarmupDraw::SEE_THROUGH_MODEL, WarmupDraw::PLAIN_QUAD,
        WarmupDraw::FILTERED_PICTURE, WarmupDraw::WHOLE_TEXEL_PICTURE};
    // The entry points' smallest target: everything drawn lies inside it.
    static constexpr int TARGET_SIZE = 64;

    // Draws `kind` once into the current context (entry points loaded) with
    // a renderer of its own: the draw calls made, 0 when its programs did
    // not build.
    static int Draw(WarmupDraw kind, GlProfile profile);
    // Tells the renderers' shaders and these draws apart from another
    // build's: what a filled shader cache holds code for.
    static std::string Fingerprint();
};

}  // namespace engine
