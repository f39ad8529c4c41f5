#pragma once

#include "core/object/FunctionRef.h"
#include "core/reflection/Value.h"

#include <unordered_set>

class SceneObject;

/// Visits the objects that described fields refer to, through records, containers and values. A record that is
/// shared is walked once.
class ReferenceWalk {
public:
    /// `holds` is true for a reference that counts among the target's holders: a `Ref` or a `Value`.
    using Visit = FunctionRef<void(Object& target, bool holds)>;

    explicit ReferenceWalk(Visit visit) : _visit(visit) {}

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
