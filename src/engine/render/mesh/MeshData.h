#pragma once

#include "core/maths/Color.h"
#include "core/maths/Geometry.h"

#include <cstdint>
#include <vector>

struct MeshVertex {
    Vector3 position{};
    Vector3 normal = UpAxis;
    Color color;
    Vector2 uv{};
};

/// Coloured triangles, grouped by the material slot that draws them.
class MeshData {
public:
    using Index = uint32_t;

    Index AddVertex(const MeshVertex& vertex);
    /// The corners may come in either order: the front is the side that their normals point to.
    void AddTriangle(Index a, Index b, Index c, int slot = 0);
    /// The corners go round the edge.
    void AddQuad(Index a, Index b, Index c, Index d, int slot = 0);
    /// Adds a moved copy of another mesh, with its slots counted from `firstSlot`.
    void Append(const MeshData& other, const Matrix4& transform, int firstSlot = 0);
    /// Multiplies the colours by a fade from the lowest point to the highest.
    void Tint(Color bottom, Color top);

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    /// Three indices to a triangle, clockwise as seen from the front.
    const std::vector<std::vector<Index>>& Slots() const { return _slots; }
    Bounds LocalBounds() const { return Bounds::FromMinMax(_min, _max); }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<std::vector<Index>> _slots;
    Vector3 _min{};
    Vector3 _max{};
};
