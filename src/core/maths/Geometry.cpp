/*
 * Works out overlaps, joins and ray hits for rectangles, boxes and planes. Shapes are combined by
 * taking the larger or smaller of their corners and turning the pair back into a position and size
 * with `FromMinMax`. The box tests build on `ClosestPoint` and on the same corner arithmetic.
 */
#include "core/maths/Geometry.h"

#include "core/maths/Maths.h"
#include "core/text/Format.h"

#include <algorithm>

namespace {

constexpr std::string_view RectPattern = "(x:{0}, y:{1}, width:{2}, height:{3})";

} // namespace

bool Rect::Overlaps(const Rect& other) const {
    return !Intersection(other).IsEmpty();
}

Rect Rect::Intersection(const Rect& other) const {
    // The high corner is held at or above the low one, so rectangles that miss each other give a
    // zero size, not a negative one: x spans 0..2 and 5..6 give a low edge of 5 and a width of 0.
    const Vector2 min = glm::max(Min(), other.Min());
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

// An empty rectangle still counts through its corners: a default one stretches the result to the
// origin.
Rect Rect::Union(const Rect& other) const {
    return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

std::string Rect::ToString() const {
    return Format(RectPattern, x, y, width, height);
}

bool RectInt::Overlaps(const RectInt& other) const {
    // Needs no clamping, because `IsEmpty` also accepts the negative sizes of cells that lie
    // apart.
    return !FromMinMax(glm::max(Min(), other.Min()), glm::min(Max(), other.Max())).IsEmpty();
}

std::vector<Vector2Int> RectInt::Cells() const {
    std::vector<Vector2Int> cells;
    for (int row = y; row < YMax(); ++row) {
        for (int column = x; column < XMax(); ++column)
            cells.emplace_back(column, row);
    }
    return cells;
}

std::string RectInt::ToString() const {
    return Format(RectPattern, x, y, width, height);
}

bool Bounds::Contains(Vector3 point) const {
    // A point inside is its own closest point. All faces belong to the box, unlike the high edges
    // of a `Rect`.
    return ClosestPoint(point) == point;
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::max(Min(), other.Min()), glm::min(Max(), other.Max())));
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{.center = point});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds moved{.center = Vector3(matrix * Vector4(center, 1))};
    // Each column is where the matrix sends one axis, and the absolute values add up how far each
    // side reaches. A quarter turn about y makes a size of (4, 1, 2) into (2, 1, 4).
    for (int axis = 0; axis < Vector3::length(); ++axis)
        moved.size += glm::abs(Vector3(matrix[axis]) * size[axis]);
    return moved;
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    const Vector3 toMin = Min() - ray.origin;
    const Vector3 toMax = Max() - ray.origin;
    float enter = 0;
    float leave = Maths::Infinity;
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        const float speed = ray.direction[axis];
        if (speed != 0) {
            // The ray is inside the box while it is between both faces on all axes. The inner min
            // and max put the two crossings in order when the ray runs towards lower values. As
            // `enter` starts at 0, a box behind the origin ends with `leave` below it.
            enter = std::max(enter, std::min(toMin[axis] / speed, toMax[axis] / speed));
            leave = std::min(leave, std::max(toMin[axis] / speed, toMax[axis] / speed));
        } else if (toMin[axis] > 0 || toMax[axis] < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::string Bounds::ToString() const {
    return Format("Center: {0}, Extents: {1}", center, Extents());
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = Maths::Normalized(normal);
    // Negated so that `DistanceTo(point)` comes out as zero.
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    constexpr float Parallel = 1e-6f;
    // How fast the ray nears the plane from its positive side. From the other side both this and
    // the distance are negative, so the quotient is still positive for a ray that heads for the
    // plane.
    const float approach = -glm::dot(normal, ray.direction);
    if (std::abs(approach) < Parallel)
        return std::nullopt;
    const float along = DistanceTo(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}
