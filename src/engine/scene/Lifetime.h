#pragma once

#include "engine/scene/SceneObject.h"

/// Where a clone goes: under `parent` with the original's local pose, unless a pose in the world is given.
struct Placement {
    Placement(SceneObject* parent = nullptr) : parent(parent) {}
    Placement(SceneObject& parent) : parent(&parent) {}
    Placement(const Ref<SceneObject>& parent) : parent(parent) {}
    Placement(Vector3 position, Quaternion rotation = NoRotation, SceneObject* parent = nullptr)
        : parent(parent), hasPose(true), position(position), rotation(rotation) {}

    SceneObject* parent;
    bool hasPose = false;
    Vector3 position{};
    Quaternion rotation = NoRotation;
};

/// Clones the scene object that is or holds `original`, and returns the clone of `original`. Throws on null.
Object* InstantiateObject(const Object* original, const Placement& placement);

/// Clones a template or a live object, given itself or one of its components, with everything below it.
/// Described fields are copied, and references among the cloned objects lead to the clones. The clone is named
/// "<name>(Clone)", and is created and enabled before this returns; it starts later.
///
///     Instantiate(rowTemplate, container);
///     Instantiate(sparkle, {position, rotation});
template <class T>
T* Instantiate(const T* original, const Placement& placement = {}) {
    return static_cast<T*>(InstantiateObject(original, placement));
}
template <class T>
T* Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return Instantiate(original.Get(), placement);
}

/// Destroys an object with everything below it at the end of the frame, or after `delay` scaled seconds.
/// Until then it stays listed and references to it stay true, but it no longer starts or updates. Null is ignored.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(SceneObject& object, float delay = 0);
/// Destroys only that component; `Destroy(component->Owner())` takes its object.
void Destroy(Component* component);

/// Destroys at once. The memory still lasts until the frame is over, so code up the stack may finish.
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);
