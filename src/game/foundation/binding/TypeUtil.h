#pragma once

#include "core/reflection/TypeInfo.h"

/// Resolves the names that bindings use.
namespace TypeUtil {

/// A described class, or one of "object", "bool", "int", "float" and "string". Null if there is none.
const TypeInfo* GetType(std::string_view typeName);
/// A described field or property of the type or of a base. Null if there is none, or if it is of the other sort.
const PropertyInfo* GetProperty(const TypeInfo& type, std::string_view name, bool isStatic);
/// Whether whatever is of type `from` is also of type `to`.
bool IsAssignable(const TypeInfo& to, const TypeInfo* from);

} // namespace TypeUtil
