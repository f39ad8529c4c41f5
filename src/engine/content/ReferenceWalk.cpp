/*
 * Recurses through described data and reports each object reference it meets to `_visit`, without
 * entering the object referred to. Records are entered, and `_records` remembers them across all
 * calls on the same walk.
 */
#include "engine/content/ReferenceWalk.h"

#include "engine/scene/Component.h"

void ReferenceWalk::Walk(const Object& object) {
    // The cast gives the start of the whole object, which can differ from its `Object` base.
    Walk(object.GetType(), dynamic_cast<const void*>(&object));
}

void ReferenceWalk::WalkTree(const SceneObject& root) {
    for (const Component* component : root.Components())
        Walk(*component);
    for (const SceneObject* child : root.ChildrenView())
        WalkTree(*child);
}

void ReferenceWalk::Walk(const TypeInfo& type, const void* instance) {
    switch (type.kind) {
    case TypeKind::Reference:
        // What a plain pointer to anything but an object points at belongs to someone else.
        if (Object* target = type.operations.getTarget(instance).ToObject())
            _visit(*target, type.isWeak);
        return;
    case TypeKind::Shared: return WalkRecord(type.operations.getTarget(instance));
    case TypeKind::Any: {
        const auto& value = *static_cast<const Value*>(instance);
        if (Object* target = value.ToObject(); target && !value.Owner())
            return _visit(*target, true);
        return WalkRecord(value);
    }
    default: break;
    }

    // Relies on the order of the enumerators: kinds up to `Enum` are taken to hold no references.
    if (type.kind <= TypeKind::Enum)
        return;
    if (type.IsContainer()) {
        type.operations.forEach(instance, [&](const void* key, const void* element) {
            if (key)
                Walk(type.key(), key);
            if (element)
                Walk(type.element(), element);
        });
        return;
    }
    if (type.kind == TypeKind::Class && !type.isDescribed)
        return;
    for (const FieldInfo& field : type.Fields())
        Walk(field.type(), field.In(instance));
}

void ReferenceWalk::WalkRecord(const Value& record) {
    // Marked before it is walked, so a record that leads back to itself ends the recursion.
    if (record && _records.insert(record.Data()).second)
        Walk(*record.Type(), record.Data());
}
