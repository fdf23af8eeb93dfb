#pragma once

#include "Image.h"
#include "VoxModel.h"

namespace voxgen {

// A small software renderer for looking at models without the game: an
// orthographic view from above the front-left, one ray per pixel through the
// voxel grid, faces shaded by their direction.
class IsoRenderer {
public:
    struct View {
        float mYawDeg = 30.0f;    // 0 looks along +y (at the picture side of a figure)
        float mPitchDeg = 30.0f;  // downward tilt
    };
    // The model fitted into a width x height picture with a transparent back.
    static Image Render(const VoxModel& model, int width, int height, View view);
    static Image Render(const VoxModel& model, int width, int height) {
        return Render(model, width, height, View{});
    }
};

}  // namespace voxgen
