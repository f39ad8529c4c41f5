/*
 * Turns the type and member names that bindings carry into reflection data, trying a short list of
 * built-in names before the registry of described classes. A failed lookup comes back as null, so
 * callers must test the result.
 */
#include "game/foundation/binding/TypeUtil.h"

#include "core/reflection/Value.h"

const TypeInfo* TypeUtil::GetType(std::string_view typeName) {
    static constexpr std::pair<std::string_view, TypeGetter> PlainTypes[] = {
        {"object", &TypeOf<Value>}, {"bool", &TypeOf<bool>},          {"int", &TypeOf<int>},
        {"float", &TypeOf<float>},  {"string", &TypeOf<std::string>},
    };
    for (const auto& [name, type] : PlainTypes) {
        if (name == typeName)
            return &type();
    }
    return typeName.empty() ? nullptr : TypeInfo::Find(typeName);
}

const PropertyInfo* TypeUtil::GetProperty(const TypeInfo& type, std::string_view name, bool isStatic) {
    const PropertyInfo* property = type.FindProperty(name);
    return property && property->IsStatic() == isStatic ? property : nullptr;
}

// A null `from` fits nothing, not even a target of kind Any.
bool TypeUtil::IsAssignable(const TypeInfo& to, const TypeInfo* from) {
    return from && (to.kind == TypeKind::Any || from->Is(to));
}
