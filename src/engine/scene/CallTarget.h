#pragma once

#include "core/reflection/Value.h"

/// The member that a bound call comes to: a method, or a property to write.
struct CallTarget {
    /// Looks at `target` and, if that is a scene object, at its components. `object` stays null if none has the member.
    static CallTarget Find(Object& target, std::string_view member, bool withArgument);

    const TypeInfo& ArgumentType() const { return method ? method->parameters.front()() : property->type(); }

    Object* object = nullptr;
    const MethodInfo* method = nullptr;
    const PropertyInfo* property = nullptr;
};
