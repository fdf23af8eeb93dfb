#pragma once

#include "ColourKey.h"
#include "Picture.h"
#include "VoxModel.h"

namespace voxgen {

// Turns pictures into figures: the picture stands in the x-z plane (its
// bottom row at z = 0, its left column at x = 0, which is the figure's front)
// and is extruded along y. Silhouette pixels are one voxel thinner on each
// side, so figures read as rounded cut-outs from every angle.
class Extruder {
public:
    static VoxModel Extrude(const Picture& picture, const ColourKey& key, int depth);
    // Paints a picture into an existing model over depth [y0, y1], its
    // bottom-left pixel at (x, z); `rounded` thins the silhouette as above.
    static void ExtrudeInto(VoxModel& model, const Picture& picture, const ColourKey& key, int x,
                            int z, int y0, int y1, bool rounded);
};

}  // namespace voxgen
