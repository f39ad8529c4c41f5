/*
 * Builds simple solids out of vertices with normals and leaves the winding to MeshData, which
 * orders each triangle by those normals. Round shapes are written as a profile, half of their
 * cross-section, which Lathe spins into rings and joins up. Flat ones place their own corners.
 * Shapes may collapse edges or rings to a point, as MeshData drops triangles without area.
 */
#include "engine/render/mesh/Primitives.h"

#include "core/maths/Maths.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using Index = MeshData::Index;

/// A point of an outline that is spun round the y axis: x is its distance from the axis.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};
using Profile = std::vector<ProfilePoint>;

constexpr float QuarterTurn = Maths::Pi / 2;

// Appends `steps` + 1 points, both ends included, so `steps` must be at least 1. An ellipse's
// normal is not its direction from the centre: swapping the radii gives it, so that a wide, flat
// arc has normals that lean towards up.
void AddArc(Profile& profile, Vector2 center, Vector2 radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = Maths::Lerp(from, to, static_cast<float>(step) / steps);
        const Vector2 direction(std::cos(angle), std::sin(angle));
        profile.push_back({center + direction * radii, Maths::Normalized(direction * Vector2(radii.y, radii.x))});
    }
}

// A quarter of the sides to the nearest whole, so that the steps up a profile match those around
// it: 16 sides give 4 steps, and 6 give 2.
int StepsPerQuarter(int sides) {
    return std::max(2, (sides + 2) / 4);
}

/// The profile is `size.x` across; the result is squashed to `size.z` in depth.
MeshData Lathe(const Profile& profile, Vector3 size, int sides) {
    MeshData round;
    for (const auto& [position, normal] : profile) {
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * Maths::Pi * side / sides;
            const Vector3 outward(std::sin(angle), 0, std::cos(angle));
            round.AddVertex({outward * position.x + UpAxis * position.y, outward * normal.x + UpAxis * normal.y});
        }
    }
    // Each ring holds `sides` vertices, so the same side of the next ring is `sides` further on.
    // The last side wraps to the first. A ring of zero radius makes one triangle of each quad
    // collapse.
    for (int ring = 0; ring + 1 < std::ssize(profile); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const Index a = ring * sides + side;
            const Index b = ring * sides + (side + 1) % sides;
            round.AddQuad(a, b, b + sides, a + sides);
        }
    }
    MeshData mesh;
    // Squashing after the spin lets Append correct the normals too. A size 2 across and 1 deep
    // scales z by 0.5. `size.x` must not be 0.
    mesh.Append(round, glm::scale(Matrix4(1), Vector3(1, 1, size.z / size.x)));
    return mesh;
}

/// A flat convex face of a shape that has `inside` within it.
void AddFace(MeshData& mesh, std::initializer_list<Vector3> corners, Vector3 inside) {
    const Vector3* corner = corners.begin();
    Vector3 normal = Maths::Normalized(glm::cross(glm::normalize(corner[1] - corner[0]), corner[2] - corner[0]));
    // Turning the normal away from `inside` lets callers list the corners in either direction.
    if (glm::dot(normal, corner[0] - inside) < 0)
        normal = -normal;

    // Each face gets vertices of its own, since shared normals would make the edges look round.
    const auto first = static_cast<Index>(mesh.Vertices().size());
    for (const Vector3& position : corners)
        mesh.AddVertex({position, normal});
    // A fan from the first corner, which is why the face must be convex: four corners give (0, 1,
    // 2) and (0, 2, 3).
    for (Index i = 2; i < corners.size(); ++i)
        mesh.AddTriangle(first, first + i - 1, first + i);
}

} // namespace

MeshData Primitives::Box(Vector3 size, float bevel, float taper) {
    constexpr int Corners = 8;
    constexpr int Axes = 3;
    const Vector3 half = size / 2.0f;
    // A larger bevel would push the vertices of opposite corners past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});

    // Each corner has a vertex on each of its three faces. Sharing them with the bevels makes those look round.
    MeshData mesh;
    for (int corner = 0; corner < Corners; ++corner) {
        // Bits 0, 1 and 2 of the corner choose the positive side of x, y and z, so corner 5 is (1,
        // -1, 1).
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < Axes; ++axis) {
            Vector3 normal{};
            normal[axis] = sign[axis];
            // With a half size of 1 and a bevel of 0.1, the x vertex of corner 7 is at (1, 0.9,
            // 0.9): out on its own face, drawn in along the others.
            Vector3 position = sign * (half - bevel) + normal * bevel;
            const float width = Maths::LerpUnclamped(1, taper, position.y / size.y + 0.5f);
            position *= Vector3(width, 1, width);
            // Tapered walls lean, so their normals tilt by the inset over the height. A half size
            // of 1, a height of 2 and a taper of 0.5 give 0.25.
            if (axis != 1)
                normal.y = (1 - taper) * half[axis] / size.y;
            mesh.AddVertex({position, glm::normalize(normal)});
        }
    }

    const auto at = [](int corner, int axis) { return static_cast<Index>(corner * Axes + axis); };
    for (int corner = 0; corner < Corners; ++corner) {
        // The bevel's small triangle at the corner. Without a bevel its three vertices coincide
        // and it is dropped, as are the strips along the edges.
        mesh.AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));
        for (int axis = 0; axis < Axes; ++axis) {
            const int u = (axis + 1) % Axes;
            const int v = (axis + 2) % Axes;
            const int along = 1 << axis, alongU = 1 << u, alongV = 1 << v;
            // The strip along an edge, added from the lower of the edge's two corners so that it
            // comes once.
            if (!(corner & along))
                mesh.AddQuad(at(corner, u), at(corner, v), at(corner | along, v), at(corner | along, u));
            // The flat face, added from the one of its four corners that is low in both other
            // axes.
            if (!(corner & (alongU | alongV)))
                mesh.AddQuad(at(corner, axis), at(corner | alongU, axis), at(corner | alongU | alongV, axis),
                             at(corner | alongV, axis));
        }
    }
    return mesh;
}

MeshData Primitives::Cylinder(Vector3 size, int sides, float bevel, float taper) {
    const Vector2 bottom(size.x / 2, -size.y / 2);
    const Vector2 top(size.x / 2 * taper, size.y / 2);
    // Keeps the bevel within both radii and half the height. A cone with a taper of 0 therefore
    // has none.
    bevel = std::min({bevel, top.x, bottom.x, top.y});
    const Vector2 slope = Maths::Normalized(top - bottom);
    // The wall's direction turned a quarter clockwise: an upright wall (0, 1) faces (1, 0).
    const Vector2 outward(slope.y, -slope.x);
    const Vector2 up(0, 1);
    const Vector2 inset(bevel, 0);
    // Runs from the bottom centre to the top centre. Caps and wall have separate points, so with
    // no bevel these coincide in pairs and the rim stays sharp.
    return Lathe({{{0, bottom.y}, -up},
                  {bottom - inset, -up},
                  {bottom + slope * bevel, outward},
                  {top - slope * bevel, outward},
                  {top - inset, up},
                  {{0, top.y}, up}},
                 size, sides);
}

MeshData Primitives::Sphere(Vector3 size, int sides) {
    Profile profile;
    AddArc(profile, {}, Vector2(size) / 2.0f, -QuarterTurn, QuarterTurn, 2 * StepsPerQuarter(sides));
    return Lathe(profile, size, sides);
}

MeshData Primitives::Dome(Vector3 size, int sides) {
    Profile profile;
    // The ellipse is centred on the floor of the box and is as high as the whole box.
    AddArc(profile, {0, -size.y / 2}, {size.x / 2, size.y}, 0, QuarterTurn, StepsPerQuarter(sides));
    return Lathe(profile, size, sides);
}

MeshData Primitives::Capsule(Vector3 size, int sides) {
    // A capsule 1 wide and 3 high has caps of radius 0.5 centred 1 from the middle, and Lathe
    // joins the two arcs with a straight wall. If it is wider than high, the centres meet and it
    // becomes an ellipsoid.
    const Vector2 radii(size.x / 2, std::min(size.x, size.y) / 2);
    const Vector2 center(0, size.y / 2 - radii.y);
    Profile profile;
    AddArc(profile, -center, radii, -QuarterTurn, 0, StepsPerQuarter(sides));
    AddArc(profile, center, radii, 0, QuarterTurn, StepsPerQuarter(sides));
    return Lathe(profile, size, sides);
}

MeshData Primitives::Torus(Vector3 size, int sides) {
    constexpr int TubeSides = 6;
    const float tube = size.y / 2;
    Profile profile;
    // A full turn repeats its first point at the end, which closes the tube. Its centre is set in
    // by the tube's radius so that the outer rim stays within the box.
    AddArc(profile, {size.x / 2 - tube, 0}, Vector2(tube), 0, 2 * Maths::Pi, TubeSides);
    return Lathe(profile, size, sides);
}

MeshData Primitives::Prism(Vector3 size, float ridge) {
    const Vector3 half = size / 2.0f;
    const Vector3 left(-half.x, -half.y, 0), right(half.x, -half.y, 0), tip(half.x * ridge, half.y, 0);
    const Vector3 depth(0, 0, half.z);
    const Vector3 inside = (left + right + tip) / 3.0f;

    MeshData mesh;
    for (const Vector3& end : {depth, -depth})
        AddFace(mesh, {left + end, right + end, tip + end}, inside);
    for (const auto& [from, to] : {std::pair(left, right), std::pair(right, tip), std::pair(tip, left)})
        AddFace(mesh, {from - depth, to - depth, to + depth, from + depth}, inside);
    return mesh;
}

MeshData Primitives::Quad(Vector2 size) {
    MeshData mesh;
    for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        mesh.AddVertex({Vector3((uv - 0.5f) * size, 0), -ForwardAxis, Color::White, uv});
    mesh.AddQuad(0, 1, 2, 3);
    return mesh;
}
