#pragma once

#include "core/reflection/Value.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

/// Copies an object and everything below it through their descriptions. The copy is in no scene yet.
class Cloner {
public:
    std::unique_ptr<SceneObject> Clone(const SceneObject& original);
    /// Null for anything that was not among the cloned objects.
    Object* CloneOf(const Object* original) const;

private:
    void CopyShape(const SceneObject& original, SceneObject& clone);
    void Copy(const TypeInfo& type, void* to, const void* from);
    void CopyFields(const TypeInfo& type, void* to, const void* from);
    void CopyElements(const TypeInfo& type, void* to, const void* from);
    Value CopyTarget(const TypeInfo& pointerType, const Value& target);

    std::unordered_map<const Object*, Object*> _clones;
    std::vector<const Component*> _components;
};

/// A new component of a described class.
std::unique_ptr<Component> MakeComponent(const TypeInfo& type);
