#pragma once

#include "core/reflection/Value.h"

/// Takes a stored null into an instance: a pointer becomes null, a text or a container becomes empty, and anything
/// else keeps its value.
inline void AssignNull(const TypeInfo& type, void* instance) {
    if (type.kind == TypeKind::String)
        static_cast<std::string*>(instance)->clear();
    else if (type.IsContainer())
        type.operations.clear(instance);
    else if (type.operations.setTarget)
        type.operations.setTarget(instance, {});
}
