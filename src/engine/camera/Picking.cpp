/*
 * Tries the colliders on the layer one by one and keeps the nearest hit.
 */
#include "engine/camera/Picking.h"

#include "engine/camera/BoxCollider.h"

std::optional<RaycastHit> Picking::Raycast(const Ray& ray, Layer layer, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : LiveList<BoxCollider>::All()) {
        if (collider->Owner().GetLayer() != layer)
            continue;
        const std::optional<float> distance = collider->Raycast(ray);
        if (!distance || *distance > maxDistance)
            continue;
        // Each hit shortens the reach, so farther colliders are passed over from here on. At equal
        // distances the later one wins.
        maxDistance = *distance;
        nearest = RaycastHit{collider, &collider->Owner(), ray.GetPoint(*distance), *distance};
    }
    return nearest;
}
