/*
 * Collects vertices and triangles while keeping the bounds and the winding right. New vertices
 * pass through AddVertex, which widens the bounds, and new triangles through AddTriangle, so
 * vertices must be added before the triangles that index them. Quads and appended meshes take the
 * same path.
 */
#include "engine/render/mesh/MeshData.h"

#include "core/maths/Maths.h"

MeshData::Index MeshData::AddVertex(const MeshVertex& vertex) {
    _min = _vertices.empty() ? vertex.position : glm::min(_min, vertex.position);
    _max = _vertices.empty() ? vertex.position : glm::max(_max, vertex.position);
    _vertices.push_back(vertex);
    return static_cast<Index>(_vertices.size() - 1);
}

void MeshData::AddTriangle(Index a, Index b, Index c, int slot) {
    constexpr float LeastArea = 1e-8f;
    const MeshVertex &first = _vertices.at(a), &second = _vertices.at(b), &third = _vertices.at(c);
    const Vector3 facing = glm::cross(second.position - first.position, third.position - first.position);
    // The cross product is twice the triangle's area, so this drops collapsed triangles before a
    // slot is made for them.
    if (glm::length(facing) < LeastArea)
        return;
    if (glm::dot(facing, first.normal + second.normal + third.normal) < 0)
        std::swap(b, c);

    if (slot >= std::ssize(_slots))
        _slots.resize(slot + 1);
    std::vector<Index>& indices = _slots.at(slot);
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(Index a, Index b, Index c, Index d, int slot) {
    AddTriangle(a, b, c, slot);
    AddTriangle(a, c, d, slot);
}

void MeshData::Append(const MeshData& other, const Matrix4& transform, int firstSlot) {
    const auto base = static_cast<Index>(_vertices.size());
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling. If the
    // matrix mirrors, AddTriangle turns the corners back.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (MeshVertex vertex : other._vertices) {
        vertex.position = transform * Vector4(vertex.position, 1);
        vertex.normal = Maths::Normalized(normalTransform * vertex.normal);
        AddVertex(vertex);
    }
    for (int slot = 0; slot < std::ssize(other._slots); ++slot) {
        const std::vector<Index>& indices = other._slots[slot];
        for (size_t i = 0; i < indices.size(); i += 3)
            AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2], firstSlot + slot);
    }
}

void MeshData::Tint(Color bottom, Color top) {
    // The highest vertex gets share 0, thus `top`, and the lowest share 1, thus `bottom`.
    for (MeshVertex& vertex : _vertices)
        vertex.color = vertex.color * Maths::Lerp(top, bottom, Maths::InverseLerp(_max.y, _min.y, vertex.position.y));
}
