#pragma once

#include "Rgb.h"
#include "VoxModel.h"

namespace voxgen {

// Solid primitives for the volumetric models (props, buildings, effects).
// Centres and radii are in voxels; cells whose centre lies inside are set.
class Shapes {
public:
    static void Sphere(VoxModel& m, float cx, float cy, float cz, float r, Rgb colour);
    // Upright (along z) cylinder from z0 to z1, radius r.
    static void Cylinder(VoxModel& m, float cx, float cy, int z0, int z1, float r, Rgb colour);
    // Upright cone, radius r0 at z0 narrowing to r1 at z1.
    static void Cone(VoxModel& m, float cx, float cy, int z0, int z1, float r0, float r1,
                     Rgb colour);
    // A ring lying flat at height z: radius between r0 and r1.
    static void Ring(VoxModel& m, float cx, float cy, int z0, int z1, float r0, float r1,
                     Rgb colour);
    // A cylinder lying along x.
    static void CylinderX(VoxModel& m, int x0, int x1, float cy, float cz, float r, Rgb colour);
};

}  // namespace voxgen
