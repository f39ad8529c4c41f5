#pragma once

#include "engine/content/Asset.h"
#include "engine/render/mesh/MeshData.h"

#include <memory>

class Mesh;

/// The primitive shapes that a mesh part can be. Each fills its part's box; round ones stand on the y axis.
enum class MeshShape {
    /// A box, whose edges `bevel` may round and whose top `taper` may shrink.
    Box,
    /// A sphere, or an ellipsoid when `size` is uneven.
    Sphere,
    /// The upper half of a sphere, open below.
    Dome,
    /// An upright cylinder, which `bevel` may round and `taper` narrow at the top.
    Cylinder,
    /// An upright cone with its tip at the top.
    Cone,
    /// An upright cylinder with rounded ends.
    Capsule,
    /// A flat ring; its height is the thickness of the tube.
    Torus,
    /// A triangle drawn out along z, with its ridge in the middle across x.
    Roof,
    /// A triangle drawn out along z, with its high edge at one side across x.
    Wedge,
    /// A flat rectangle in the xy plane that faces -z; pitch it 90 degrees to lay it face up.
    Quad,
};

/// One piece of a mesh: a primitive that fills the box `size` around `position`, or another mesh.
struct MeshPart {
    /// The primitive this part is; unused when `mesh` is set.
    MeshShape shape = MeshShape::Box;
    /// Centre of the part's box, in the mesh's own units.
    Vector3 position{};
    /// Width, height and depth of the box the part fills.
    Vector3 size{1};
    /// Colour of the part, multiplied by the renderer's and the material's colour.
    Color color = Color::White;
    /// Degrees.
    Vector3 rotation{};
    /// Rounds the edges of a box or cylinder by this much.
    float bevel = 0;
    /// The top of a box or cylinder as a share of its bottom.
    float taper = 1;
    /// Facets round a round shape.
    int sides = 12;
    /// When set, `color` fades to this towards the part's bottom.
    std::optional<Color> bottomColor;
    /// Used in place of `shape`, scaled by `size` and multiplied by `color`.
    Mesh* mesh = nullptr;
    /// The part is made `count` times, each one `step` on from the last.
    int count = 1;
    /// Offset of each copy from the one before when `count` is above 1.
    Vector3 step{};
    /// Adds the mirror image of the part across the mesh's x = 0.
    bool mirrorX = false;
    /// Adds the mirror image of the part across the mesh's z = 0 too.
    bool mirrorZ = false;
    /// The material slot that draws it.
    int slot = 0;
};

/// A shape composed of coloured parts.
class Mesh : public Asset {
public:
    /// A unit quad in the xy plane that faces -z.
    static Mesh& UnitQuad();

    /// Built on first use; `parts` must not change afterwards.
    const std::shared_ptr<const MeshData>& Data() const;
    /// The shape to draw where one unit spans this many pixels on screen: `lean` below `leanBelow`.
    const std::shared_ptr<const MeshData>& DataAt(float pixelsPerUnit) const;

    std::vector<MeshPart> parts;
    /// A plainer look-alike for things seen small, such as what stands by the hundred with the camera far out.
    Mesh* lean = nullptr;
    /// Pixels to a unit under which `lean` takes over: where the two differ by no more than a pixel or so.
    float leanBelow = 0;

protected:
    void OnLoaded() override;

private:
    mutable std::shared_ptr<const MeshData> _data;
    mutable bool _building = false;
};
