#pragma once

#include "core/maths/Vectors.h"

#include <optional>
#include <string>
#include <vector>

/// A rectangle given by its lowest corner and its size. It contains its low edges but not its high ones.
struct Rect {
    /// Left edge.
    float x = 0;
    /// Bottom edge.
    float y = 0;
    /// Width, from the left edge rightwards.
    float width = 0;
    /// Height, from the bottom edge upwards.
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    bool Overlaps(const Rect& other) const;
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    /// Grown by `margin` on every side.
    Rect Expanded(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    std::string ToString() const;
    bool operator==(const Rect&) const = default;
};

/// A half-open rectangle of cells: `XMax()` and `YMax()` are just outside it.
struct RectInt {
    /// The column of its leftmost cells.
    int x = 0;
    /// The row of its lowest cells.
    int y = 0;
    /// How many columns of cells it spans.
    int width = 0;
    /// How many rows of cells it spans.
    int height = 0;

    static RectInt FromMinMax(Vector2Int min, Vector2Int max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    int XMax() const { return x + width; }
    int YMax() const { return y + height; }
    Vector2Int Min() const { return {x, y}; }
    Vector2Int Max() const { return {XMax(), YMax()}; }
    Vector2Int Size() const { return {width, height}; }
    Vector2 Center() const { return Vector2(Min()) + Vector2(Size()) / 2.0f; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    bool Contains(Vector2Int cell) const { return cell.x >= x && cell.x < XMax() && cell.y >= y && cell.y < YMax(); }
    bool Overlaps(const RectInt& other) const;
    /// Every cell, row by row from the lowest.
    std::vector<Vector2Int> Cells() const;

    std::string ToString() const;
    bool operator==(const RectInt&) const = default;
};

/// A half-line. Distances along it are in lengths of `direction`, which is normally a unit vector.
struct Ray {
    Vector3 origin{};
    Vector3 direction = ForwardAxis;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center{};
    Vector3 size{};

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, max - min}; }

    Vector3 Extents() const { return size / 2.0f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest box around this one once it has been moved by `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
    /// The distance at which the ray enters the box; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;

    std::string ToString() const;
    bool operator==(const Bounds&) const = default;
};

/// The points for which `dot(normal, point) + distance` is zero. The default is the ground.
struct Plane {
    Vector3 normal = UpAxis;
    float distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    float DistanceTo(Vector3 point) const { return glm::dot(normal, point) + distance; }
    /// The distance at which the ray meets the plane; nothing when it is parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const;
};
