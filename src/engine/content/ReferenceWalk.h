#pragma once

#include "core/reflection/Value.h"

#include <functional>
#include <unordered_set>

class SceneObject;

/// Visits the objects that described fields refer to, through records, containers and values. A record that is
/// shared is walked once.
class ReferenceWalk {
public:
    /// `holds` is true for a reference that counts among the target's holders: a `Ref` or a `Value`.
    /// Kept for the life of the walk, so it may be a temporary.
    using Visit = std::function<void(Object& target, bool holds)>;

    explicit ReferenceWalk(Visit visit) : _visit(std::move(visit)) {}

    /// The described fields of an object.
    void Walk(const Object& object);
    /// A template or a scene object, with its components and everything below it.
    void WalkTree(const SceneObject& root);
    void Walk(const TypeInfo& type, const void* instance);

private:
    void WalkRecord(const Value& record);

    Visit _visit;
    std::unordered_set<const void*> _records;
};
