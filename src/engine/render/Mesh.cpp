/*
 * Turns a list of coloured parts into a single block of mesh data. OnLoaded checks the parts, Data
 * builds them on first use and caches the result, and AddPart shapes, tints, repeats and mirrors
 * each one. A part may be another mesh, whose own Data is then built first, so building can
 * recurse.
 */
#include "engine/render/Mesh.h"

#include "core/Exception.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/render/mesh/Primitives.h"

#include <glm/gtc/matrix_transform.hpp>

DESCRIBE_ENUM(MeshShape, Box, Sphere, Dome, Cylinder, Cone, Capsule, Torus, Roof, Wedge, Quad);

DESCRIBE(MeshPart)
    .Field("shape", &MeshPart::shape)
    .Field("position", &MeshPart::position)
    .Field("size", &MeshPart::size)
    .Field("color", &MeshPart::color)
    .Field("rotation", &MeshPart::rotation)
    .Field("bevel", &MeshPart::bevel)
    .Field("taper", &MeshPart::taper)
    .Field("sides", &MeshPart::sides)
    .Field("bottomColor", &MeshPart::bottomColor)
    .Field("mesh", &MeshPart::mesh)
    .Field("count", &MeshPart::count)
    .Field("step", &MeshPart::step)
    .Field("mirrorX", &MeshPart::mirrorX)
    .Field("mirrorZ", &MeshPart::mirrorZ)
    .Field("slot", &MeshPart::slot);

DESCRIBE(Mesh)
    .Field("parts", &Mesh::parts, FieldFlags::Required)
    .Field("lean", &Mesh::lean)
    .Field("leanBelow", &Mesh::leanBelow);

namespace {

constexpr int FewestSides = 3;
constexpr int MostSides = 64;
constexpr int MostSlots = 8;

// `field` is the part's path, such as parts[2], so that the message names the value at fault. A
// count of 0 passes and adds nothing.
void Check(const MeshPart& part, const std::string& field) {
    if (glm::any(glm::lessThanEqual(part.size, Vector3(0))))
        throw ArgumentException(field + ".size must be above 0 on every axis");
    if (part.sides < FewestSides || part.sides > MostSides)
        throw ArgumentException(field + ".sides must be from 3 to 64");
    if (part.slot < 0 || part.slot >= MostSlots)
        throw ArgumentException(field + ".slot must be from 0 to 7");
    if (part.bevel < 0 || part.taper < 0 || part.count < 0)
        throw ArgumentException(field + ": bevel, taper and count must not be negative");
}

MeshData ShapeOf(const MeshPart& part) {
    if (part.mesh) {
        // Scales into fresh data, since the other mesh's data is shared with all who draw it.
        MeshData scaled;
        scaled.Append(*part.mesh->Data(), glm::scale(Matrix4(1), part.size));
        return scaled;
    }
    switch (part.shape) {
    case MeshShape::Box: return Primitives::Box(part.size, part.bevel, part.taper);
    case MeshShape::Sphere: return Primitives::Sphere(part.size, part.sides);
    case MeshShape::Dome: return Primitives::Dome(part.size, part.sides);
    case MeshShape::Cylinder: return Primitives::Cylinder(part.size, part.sides, part.bevel, part.taper);
    // A cone is a cylinder whose top shrinks to nothing; the part's own bevel and taper are
    // ignored.
    case MeshShape::Cone: return Primitives::Cylinder(part.size, part.sides, 0, 0);
    case MeshShape::Capsule: return Primitives::Capsule(part.size, part.sides);
    case MeshShape::Torus: return Primitives::Torus(part.size, part.sides);
    case MeshShape::Roof: return Primitives::Prism(part.size, 0);
    case MeshShape::Wedge: return Primitives::Prism(part.size, 1);
    case MeshShape::Quad: return Primitives::Quad(part.size);
    }
    return {};
}

void AddPart(MeshData& data, const MeshPart& part) {
    MeshData shape = ShapeOf(part);
    // Without a bottom colour both ends get the same one, which leaves the part plain.
    shape.Tint(part.bottomColor.value_or(part.color), part.color);

    // The first entry is the part itself. With both flags set there are four, the last being
    // mirrored across both planes.
    std::vector<Vector3> mirrors{{1, 1, 1}};
    if (part.mirrorX)
        mirrors.emplace_back(-1, 1, 1);
    if (part.mirrorZ)
        mirrors.emplace_back(1, 1, -1);
    if (part.mirrorX && part.mirrorZ)
        mirrors.emplace_back(-1, 1, -1);

    const Matrix4 turn = glm::mat4_cast(Maths::Euler(part.rotation));
    for (const Vector3& mirror : mirrors) {
        for (int copy = 0; copy < part.count; ++copy) {
            const Vector3 position = part.position + part.step * static_cast<float>(copy);
            // Read from the right: the shape is turned, moved to its place and only then mirrored,
            // so the whole row is reflected across the mesh's plane and not each copy about its
            // own centre. With x = 2, a step of 1 along x, a count of 3 and mirrorX, copies stand
            // at 2, 3, 4 and at -2, -3, -4.
            data.Append(shape, glm::translate(glm::scale(Matrix4(1), mirror), position) * turn, part.slot);
        }
    }
}

} // namespace

Mesh& Mesh::UnitQuad() {
    static Mesh quad = [] {
        Mesh mesh;
        mesh.parts.push_back({.shape = MeshShape::Quad});
        return mesh;
    }();
    return quad;
}

const std::shared_ptr<const MeshData>& Mesh::Data() const {
    if (_data)
        return _data;
    // Still set when a part leads back to this mesh during the build, which would otherwise
    // recurse without end. It is not cleared after a build, as `_data` then answers first.
    if (std::exchange(_building, true))
        throw InvalidDataException("The mesh " + Name() + " is a part of itself");

    auto data = std::make_shared<MeshData>();
    for (const MeshPart& part : parts)
        AddPart(*data, part);
    return _data = std::move(data);
}

const std::shared_ptr<const MeshData>& Mesh::DataAt(float pixelsPerUnit) const {
    // With leanBelow at 20, a unit of 12 pixels gets the lean shape and one of exactly 20 the full
    // one.
    return lean && pixelsPerUnit < leanBelow ? lean->Data() : Data();
}

void Mesh::OnLoaded() {
    // Both sides are true with neither set and false with both set; they differ, and so throw,
    // when just one is given.
    if (leanBelow < 0 || !lean != (leanBelow == 0))
        throw ArgumentException("lean and leanBelow go together, and leanBelow must be above 0");
    for (size_t i = 0; i < parts.size(); ++i)
        Check(parts[i], "parts[" + std::to_string(i) + "]");
    // Only a mesh with others in it can contain itself, and building it is what finds that out.
    if (std::ranges::any_of(parts, &MeshPart::mesh))
        Data();
}
