#pragma once

#include "engine/render/mesh/MeshData.h"

/// White shapes that fill a box of the given size around the origin. Round ones have y as their axis.
namespace Primitives {

/// `taper` is the size of the top as a share of the bottom.
MeshData Box(Vector3 size, float bevel = 0, float taper = 1);
MeshData Cylinder(Vector3 size, int sides, float bevel = 0, float taper = 1);
MeshData Sphere(Vector3 size, int sides);
/// The upper half of a sphere, open below.
MeshData Dome(Vector3 size, int sides);
MeshData Capsule(Vector3 size, int sides);
/// Lies flat; its height is the thickness of the tube.
MeshData Torus(Vector3 size, int sides);
/// A triangle drawn out along z. `ridge` places its tip across x: 0 is a roof and 1 a wedge.
MeshData Prism(Vector3 size, float ridge);
/// Stands in the xy plane and faces -z, so that a pitch of 90 degrees lays it face up.
MeshData Quad(Vector2 size);

} // namespace Primitives
