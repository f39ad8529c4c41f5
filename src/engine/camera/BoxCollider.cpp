/*
 * Tests a ray against a turned and scaled box in two stages: a cheap sphere test in world space,
 * then an exact one in the box's own space.
 */
#include "engine/camera/BoxCollider.h"

#include "core/reflection/Describe.h"

DESCRIBE(BoxCollider).Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);

Bounds BoxCollider::WorldBounds() const {
    return Bounds{center, size}.Transformed(Owner().LocalToWorld());
}

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    const Matrix4& toWorld = Owner().LocalToWorld();
    const glm::mat3 axes(toWorld);

    // Nearly every box is far from the ray, and a sphere round it shows that without inverting a matrix.
    const Vector3 offset = Vector3(toWorld[3]) + axes * center - ray.origin;
    const Vector3 sideways = glm::cross(offset, ray.direction);
    // This sum is at least the square of the greatest stretch, so the sphere holds the whole box.
    // An unscaled box of size 1 gets radius 1.5, where 0.87 would just do.
    const float stretch = glm::dot(axes[0], axes[0]) + glm::dot(axes[1], axes[1]) + glm::dot(axes[2], axes[2]);
    const float radiusSquared = stretch * glm::dot(size, size) / 4;
    if (glm::dot(sideways, sideways) > radiusSquared * glm::dot(ray.direction, ray.direction))
        return std::nullopt;
    if (glm::determinant(axes) == 0)
        return std::nullopt;

    const glm::mat3 toLocal = glm::inverse(axes);
    const std::optional<float> distance = Bounds{{}, size}.Raycast({toLocal * -offset, toLocal * ray.direction});
    // An empty optional compares as less than 0, so a miss and an entry at or behind the ray's
    // origin both give nothing.
    return distance > 0.0f ? distance : std::nullopt;
}
