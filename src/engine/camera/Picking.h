#pragma once

#include "core/maths/Geometry.h"
#include "engine/scene/Layer.h"

class BoxCollider;
class SceneObject;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    /// The collider's object.
    SceneObject* object = nullptr;
    Vector3 point{};
    float distance = 0;
};

namespace Picking {

/// The nearest enabled collider on that layer, as things stand at this moment.
std::optional<RaycastHit> Raycast(const Ray& ray, Layer layer, float maxDistance = 1000);

} // namespace Picking
