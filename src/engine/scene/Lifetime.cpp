/*
 * Checks requests to clone or destroy objects and hands them to the current world. A clone is
 * built apart from any scene, then named and placed, and only then adopted, so its components wake
 * up with their final name and pose.
 */
#include "engine/scene/Lifetime.h"

#include "core/Exception.h"
#include "core/log/Log.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/World.h"

namespace {

// Null is refused silently, a template with a logged error.
bool MayDestroy(const SceneObject* object) {
    if (object && object->IsTemplate())
        Log::Error("\"{0}\" belongs to a template and cannot be destroyed.", object->Path());
    return object && !object->IsTemplate();
}

} // namespace

Object* InstantiateObject(const Object* original, const Placement& placement) {
    if (!original)
        throw ArgumentNullException("There is nothing to instantiate.");
    const auto* component = dynamic_cast<const Component*>(original);
    const SceneObject& source = component ? component->Owner() : dynamic_cast<const SceneObject&>(*original);
    SceneObject* parent = placement.parent;
    if (parent && parent->IsTemplate())
        throw ArgumentException(Format("\"{0}\" cannot be put under the template \"{1}\".", source, parent->Path()));

    Cloner cloner;
    std::unique_ptr<SceneObject> clone = cloner.Clone(source);
    clone->SetName(source.Name() + "(Clone)");
    if (placement.hasPose) {
        // A given pose is in world space, but the clone stores a local one. Under a parent turned
        // 90 degrees about an axis, a wanted 120 degrees about it becomes a local 30.
        clone->SetLocalPosition(parent ? parent->InverseTransformPoint(placement.position) : placement.position);
        clone->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * placement.rotation : placement.rotation);
    }
    World::Current().Adopt(std::move(clone), parent);
    // The caller may have passed a component, so the answer is the clone of exactly that, not of
    // its object.
    return cloner.CloneOf(original);
}

void Destroy(SceneObject* object, float delay) {
    if (!MayDestroy(object))
        return;
    // A delay of zero or less dooms the object right away.
    if (delay > 0)
        World::Current().DoomLater(*object, delay);
    else
        World::Current().Doom(*object);
}

void Destroy(SceneObject& object, float delay) {
    Destroy(&object, delay);
}

void Destroy(Component* component) {
    if (component && MayDestroy(&component->Owner()))
        World::Current().Doom(*component);
}

void DestroyImmediate(SceneObject* object) {
    if (MayDestroy(object))
        World::Current().DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
    if (component && MayDestroy(&component->Owner()))
        World::Current().DestroyNow(*component);
}
