/*
 * Turns each filled pixel of a picture into a run of voxels along y, with rows flipped so that the
 * last one gets the lowest z. Extrude sizes a new model to fit and leaves the painting to
 * ExtrudeInto.
 */
#include "Extruder.h"

namespace voxgen {

VoxModel Extruder::Extrude(const Picture& picture, const ColourKey& key, int depth) {
    VoxModel model(picture.Width(), depth, picture.Height());
    // Rounding takes a voxel from both ends, so it starts at depth 4, where an edge run still
    // keeps y 1 and 2.
    ExtrudeInto(model, picture, key, 0, 0, 0, depth - 1, depth >= 4);
    return model;
}

void Extruder::ExtrudeInto(VoxModel& model, const Picture& picture, const ColourKey& key, int x,
                           int z, int y0, int y1, bool rounded) {
    const int h = picture.Height();
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < picture.Width(); ++col) {
            if (!picture.Filled(col, row)) {
                continue;
            }
            const bool edge = !picture.Filled(col - 1, row) || !picture.Filled(col + 1, row) ||
                              !picture.Filled(col, row - 1) || !picture.Filled(col, row + 1);
            const int inset = (rounded && edge) ? 1 : 0;
            const Rgb colour = key.Get(picture.At(col, row));
            model.FillBox(
                x + col, y0 + inset, z + h - 1 - row, x + col, y1 - inset, z + h - 1 - row, colour);
        }
    }
}

}  // namespace voxgen
