#pragma once

#include "core/object/FunctionRef.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Object;
class TypeInfo;
class Value;

enum class TypeKind {
    Bool,
    Byte,
    Int32,
    UInt32,
    Int64,
    Float,
    Double,
    String,
    Decimal,
    DateTime,
    DateTimeOffset,
    TimeSpan,
    Enum,
    Class,
    List,      ///< std::vector
    Array,     ///< Array
    Queue,     ///< std::deque
    Set,       ///< OrderedSet
    Map,       ///< OrderedMap
    Optional,  ///< std::optional: a container of at most one element
    Pair,      ///< std::pair: the fields "key" and "value"
    Shared,    ///< std::shared_ptr: owned, nullable, and possibly of a derived class
    Reference, ///< Ref or a plain pointer to an object that is owned elsewhere
    Any,       ///< Value
};

/// Types are looked up on first use, because descriptions are made in no particular order.
using TypeGetter = const TypeInfo& (*)();

enum class FieldFlags {
    None,
    /// Content must not leave it empty.
    Required,
    /// Stays out of save files and of deep copies of saved records.
    NotSaved,
};

/// A data member that is loaded from content, cloned and, in a record, saved.
struct FieldInfo {
    std::string name;
    TypeGetter type = nullptr;
    std::ptrdiff_t offset = 0;
    FieldFlags flags = FieldFlags::None;

    void* In(void* instance) const { return static_cast<char*>(instance) + offset; }
    const void* In(const void* instance) const { return static_cast<const char*>(instance) + offset; }
};

/// A function, a member function or a member pointer behind one signature.
struct Invoker {
    std::array<char, sizeof(void (Invoker::*)())> callable{};
    Value (*call)(const Invoker& self, void* instance, const Value* arguments) = nullptr;
    bool isStatic = false;
};

/// A value that can be read by name, and perhaps written: a described field or property.
class PropertyInfo {
public:
    bool IsStatic() const { return getter.isStatic; }
    bool CanWrite() const { return field || setter.call; }

    /// `target` is ignored by a static property. Both throw if the target or the value is of another type.
    Value Get(const Value& target) const;
    void Set(const Value& target, const Value& value) const;

    std::string name;
    const TypeInfo* declaringType = nullptr;
    TypeGetter type = nullptr;
    std::optional<FieldInfo> field;
    Invoker getter;
    Invoker setter;
};

/// An operation that content, a signal or a message can call by name.
class MethodInfo {
public:
    bool IsStatic() const { return invoker.isStatic; }
    /// Throws if the target or an argument is of another type.
    Value Invoke(const Value& target, std::span<const Value> arguments = {}) const;

    std::string name;
    const TypeInfo* declaringType = nullptr;
    std::vector<TypeGetter> parameters;
    Invoker invoker;
};

/// What can be done with an instance of a type without naming the type. An operation that does not apply is null.
struct TypeOperations {
    void* (*create)() = nullptr;
    void (*destroy)(void* instance) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;

    // Containers. A map has keys and elements, a set only keys, the others only elements.
    std::size_t (*count)(const void* container) = nullptr;
    void (*clear)(void* container) = nullptr;
    void (*forEach)(const void* container, FunctionRef<void(const void* key, const void* element)> visit) = nullptr;
    /// Adds a default element (under `key` in a map) and returns it; a set adds `key` and returns null.
    void* (*add)(void* container, const void* key) = nullptr;

    // Shared, Reference and Any: what the pointer points at.
    Value (*getTarget)(const void* pointer) = nullptr;
    void (*setTarget)(void* pointer, const Value& target) = nullptr;

    /// Fills a class from a text in content; false if the text is not of its form.
    bool (*fromText)(void* instance, std::string_view text) = nullptr;
};

/// The run-time description of a type. There is one for each type, so they compare by address.
class TypeInfo {
public:
    struct Base {
        const TypeInfo* type;
        std::ptrdiff_t offset;
    };
    struct Enumerator {
        std::string name;
        int value;
    };

    /// The description of a class or an enumeration. One that was never described still has its name and bases.
    static TypeInfo& Of(const std::type_info& type);
    /// A described class or enumeration by its full name ("Stats.Stat", "Outer+Inner"), or without its namespace.
    static const TypeInfo* Find(std::string_view name);
    /// The name of a class as C++ knows it, with "+" before a nested class.
    static std::string NameOf(const std::type_info& type);
    /// Every described class and enumeration, by name.
    static std::vector<const TypeInfo*> All();

    /// "Inner" for "Namespace.Outer+Inner".
    const std::string& Name() const { return name; }
    const std::string& FullName() const { return fullName; }
    std::string ToString() const { return fullName; }

    /// True for the type itself, its base classes and its interfaces.
    bool Is(const TypeInfo& other) const;
    bool IsObject() const;
    bool IsContainer() const { return operations.forEach != nullptr; }
    /// The `base` part of an instance of this type, or null if it has none.
    void* Cast(void* instance, const TypeInfo& base) const;

    /// Its own fields and the inherited ones, those of the bases first, with offsets from this class.
    const std::vector<FieldInfo>& Fields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// A field or property of this class or of a base.
    const PropertyInfo* FindProperty(std::string_view propertyName) const;
    /// A method of this class or of a base that takes that many arguments.
    const MethodInfo* FindMethod(std::string_view methodName, std::size_t argumentCount) const;

    /// The enumerator's name, or its number if it has none.
    std::string NameOf(int enumerator) const;
    std::optional<int> ValueOf(std::string_view enumeratorName) const;

    /// A new default instance, owned by the result. Throws if the type cannot be made.
    Value Create() const;
    /// Boxes an instance as `Value::Of` would.
    Value Box(const void* instance) const;
    /// Whether `Assign` would take the value. Numbers are never converted.
    bool Accepts(const Value& value) const;
    /// Throws if the value is of another type.
    void Assign(void* instance, const Value& value) const;

    // Filled in by `TypeOf` and `DESCRIBE`.
    TypeKind kind = TypeKind::Class;
    std::string name;
    std::string fullName;
    /// The name that C++ gives a class or an enumeration, with "+" between scopes, whatever its description calls it.
    std::string codeName;
    TypeOperations operations;
    /// A map's or a set's key, and a pair's first member.
    TypeGetter key = nullptr;
    /// A container's element, a pair's second member, and what a pointer points at.
    TypeGetter element = nullptr;
    std::vector<Base> bases;
    std::vector<FieldInfo> ownFields;
    std::vector<PropertyInfo> ownProperties;
    std::vector<MethodInfo> ownMethods;
    std::vector<Enumerator> enumerators;
    bool isDescribed = false;
    /// May be written to a save file and made from one.
    bool isSaved = false;
    /// A saved record that a save file holds by value, with no identity and never null.
    bool isValueRecord = false;
    /// Content may give one number for all of its fields.
    bool isUniform = false;
    /// A `Ref`, which is one of its target's holders; a plain pointer is not.
    bool isWeak = false;

private:
    mutable std::optional<std::vector<FieldInfo>> _allFields;
};
