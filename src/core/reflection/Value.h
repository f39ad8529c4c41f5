#pragma once

#include "core/object/Ref.h"
#include "core/reflection/TypeInfo.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DateTime;
class DateTimeOffset;
class Decimal;
class TimeSpan;
template <class T>
class Array;
template <class Key, class Mapped>
class OrderedMap;
template <class Key>
class OrderedSet;

/// The description of any type that a field, a property or an argument may have.
template <class T>
const TypeInfo& TypeOf();

/// Holds a value of any type, or none: an untyped save slot, a bound value, an argument.
/// It shares a `std::shared_ptr`'s record, refers weakly to an `Object`, and holds a copy of anything else.
class Value {
public:
    Value();
    Value(std::nullptr_t);
    template <class T>
    Value(const std::shared_ptr<T>& record) : Value(Of(record)) {}
    /// `data` is an instance of exactly `type`, which `owner` keeps alive; an `Object` needs no owner.
    Value(const TypeInfo& type, void* data, std::shared_ptr<void> owner);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    template <class T>
    static Value Of(const T& value);
    static Value Of(const char* text) { return Of(std::string(text)); }

    /// False for none, and for an object that has been destroyed.
    explicit operator bool() const { return Data() != nullptr; }
    /// The type of what it holds: the most derived one, and never a pointer. Null for none.
    const TypeInfo* Type() const { return Data() ? _type : nullptr; }
    void* Data() const { return _object.WasSet() && !_object ? nullptr : _data; }
    const std::shared_ptr<void>& Owner() const { return _owner; }
    Object* ToObject() const { return _object.Target(); }

    /// What it holds as a `T`, or null if that is no `T`. Numbers are never converted.
    template <class T>
    T* As() const {
        return static_cast<T*>(As(TypeOf<std::remove_const_t<T>>()));
    }
    void* As(const TypeInfo& type) const;

    /// Shared ownership of the record that it holds, or null if that is no `T`.
    template <class T>
    std::shared_ptr<T> Share() const {
        T* record = _owner ? As<T>() : nullptr;
        return record ? std::shared_ptr<T>(_owner, record) : nullptr;
    }

    /// What it holds as a value, pointer, `Ref` or `std::shared_ptr`; the default of `T` if it is of another type.
    template <class T>
    T Get() const;

    /// The elements of a sequence, the keys of a set or the values of a map; nothing for anything else.
    std::vector<Value> Elements() const;

    /// How it reads in a label; empty for none.
    std::string ToString() const;
    /// The same under a format such as "00" or "F1".
    std::string ToString(std::string_view format) const;

    /// Numbers, texts, times and enumerators compare by value, the rest by identity.
    bool operator==(const Value& other) const;

private:
    template <class T>
    static Value Pointing(const T* target, std::shared_ptr<void> owner);

    const TypeInfo* _type = nullptr;
    void* _data = nullptr;
    std::shared_ptr<void> _owner;
    RefBase _object;
};

namespace Reflection {

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T>
consteval TypeKind KindOf() {
    using std::is_same_v;
    // clang-format off
    if constexpr (is_same_v<T, bool>) return TypeKind::Bool;
    else if constexpr (is_same_v<T, std::uint8_t>) return TypeKind::Byte;
    else if constexpr (is_same_v<T, std::int32_t>) return TypeKind::Int32;
    else if constexpr (is_same_v<T, std::uint32_t>) return TypeKind::UInt32;
    else if constexpr (is_same_v<T, std::int64_t>) return TypeKind::Int64;
    else if constexpr (is_same_v<T, float>) return TypeKind::Float;
    else if constexpr (is_same_v<T, double>) return TypeKind::Double;
    else if constexpr (is_same_v<T, std::string>) return TypeKind::String;
    else if constexpr (is_same_v<T, Decimal>) return TypeKind::Decimal;
    else if constexpr (is_same_v<T, DateTime>) return TypeKind::DateTime;
    else if constexpr (is_same_v<T, DateTimeOffset>) return TypeKind::DateTimeOffset;
    else if constexpr (is_same_v<T, TimeSpan>) return TypeKind::TimeSpan;
    else if constexpr (is_same_v<T, Value>) return TypeKind::Any;
    else if constexpr (std::is_enum_v<T>) return TypeKind::Enum;
    else if constexpr (IsInstanceOf<T, std::vector>) return TypeKind::List;
    else if constexpr (IsInstanceOf<T, Array>) return TypeKind::Array;
    else if constexpr (IsInstanceOf<T, std::deque>) return TypeKind::Queue;
    else if constexpr (IsInstanceOf<T, OrderedSet>) return TypeKind::Set;
    else if constexpr (IsInstanceOf<T, OrderedMap>) return TypeKind::Map;
    else if constexpr (IsInstanceOf<T, std::optional>) return TypeKind::Optional;
    else if constexpr (IsInstanceOf<T, std::pair>) return TypeKind::Pair;
    else if constexpr (IsInstanceOf<T, std::shared_ptr>) return TypeKind::Shared;
    else if constexpr (IsInstanceOf<T, Ref> || std::is_pointer_v<T>) return TypeKind::Reference;
    else {
        static_assert(std::is_class_v<T>, "Use bool, uint8_t, int, uint32_t, int64_t, float or double for a number.");
        return TypeKind::Class;
    }
    // clang-format on
}

/// The operations of `TypeOperations` for one type; only those that apply are instantiated.
template <class T>
struct Operate {
    static constexpr TypeKind Kind = KindOf<T>();

    static void* Create() { return new T(); }
    static void Destroy(void* instance) { delete static_cast<T*>(instance); }
    static void Copy(void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    static Value GetTarget(const void* pointer) { return Value::Of(*static_cast<const T*>(pointer)); }
    static void SetTarget(void* pointer, const Value& target) { *static_cast<T*>(pointer) = target.Get<T>(); }
    static void Clear(void* container) { *static_cast<T*>(container) = T(); }

    static std::size_t Count(const void* container) {
        if constexpr (Kind == TypeKind::Optional)
            return static_cast<const T*>(container)->has_value() ? 1 : 0;
        else
            return static_cast<const T*>(container)->size();
    }

    static void ForEach(const void* address, FunctionRef<void(const void*, const void*)> visit) {
        const T& container = *static_cast<const T*>(address);
        if constexpr (Kind == TypeKind::Optional) {
            if (container)
                visit(nullptr, &*container);
        } else {
            for (const auto& entry : container) {
                if constexpr (Kind == TypeKind::Map)
                    visit(&entry.first, &entry.second);
                else if constexpr (Kind == TypeKind::Set)
                    visit(&entry, nullptr);
                else
                    visit(nullptr, &entry);
            }
        }
    }

    static void* Add(void* address, [[maybe_unused]] const void* key) {
        T& container = *static_cast<T*>(address);
        if constexpr (Kind == TypeKind::Optional) {
            return &container.emplace();
        } else if constexpr (Kind == TypeKind::Map) {
            return &container[*static_cast<const typename T::value_type::first_type*>(key)];
        } else if constexpr (Kind == TypeKind::Set) {
            container.Add(*static_cast<const typename T::value_type*>(key));
            return nullptr;
        } else {
            static_assert(!std::is_same_v<T, std::vector<bool>>, "Use Array<bool> in a described class.");
            return &container.emplace_back();
        }
    }
};

/// Each of these makes a description that lives as long as the process.
const TypeInfo& MakeType(TypeKind kind, const TypeOperations& operations, TypeGetter key, TypeGetter element,
                         bool isWeak = false);
const TypeInfo& MakePairType(const TypeOperations& operations, TypeGetter key, TypeGetter element,
                             std::ptrdiff_t secondOffset);
TypeInfo& MakeEnumType(const std::type_info& type);

template <class T>
const TypeInfo& MakeType() {
    using Do = Operate<T>;
    constexpr TypeKind kind = Do::Kind;
    if constexpr (kind == TypeKind::Class) {
        return TypeInfo::Of(typeid(T));
    } else if constexpr (kind == TypeKind::Enum) {
        static_assert(sizeof(T) == sizeof(int), "A described enumeration is 32 bits wide.");
        return MakeEnumType(typeid(T));
    } else {
        TypeOperations operations{&Do::Create, &Do::Destroy, &Do::Copy};
        if constexpr (kind >= TypeKind::List && kind <= TypeKind::Optional) {
            operations.count = &Do::Count;
            operations.clear = &Do::Clear;
            operations.forEach = &Do::ForEach;
            operations.add = &Do::Add;
        } else if constexpr (kind >= TypeKind::Shared) {
            operations.getTarget = &Do::GetTarget;
            operations.setTarget = &Do::SetTarget;
        }

        if constexpr (kind == TypeKind::Map) {
            using Entry = typename T::value_type;
            return MakeType(kind, operations, &TypeOf<std::remove_const_t<typename Entry::first_type>>,
                            &TypeOf<typename Entry::second_type>);
        } else if constexpr (kind == TypeKind::Set) {
            return MakeType(kind, operations, &TypeOf<typename T::value_type>, nullptr);
        } else if constexpr (kind >= TypeKind::List && kind <= TypeKind::Optional) {
            return MakeType(kind, operations, nullptr, &TypeOf<typename T::value_type>);
        } else if constexpr (kind == TypeKind::Pair) {
            const T pair{};
            return MakePairType(operations, &TypeOf<typename T::first_type>, &TypeOf<typename T::second_type>,
                                reinterpret_cast<const char*>(&pair.second) - reinterpret_cast<const char*>(&pair));
        } else if constexpr (kind == TypeKind::Shared || kind == TypeKind::Reference) {
            return MakeType(kind, operations, nullptr, &TypeOf<std::remove_cvref_t<decltype(*std::declval<T>())>>,
                            IsInstanceOf<T, Ref>);
        } else {
            return MakeType(kind, operations, nullptr, nullptr);
        }
    }
}

} // namespace Reflection

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = Reflection::MakeType<T>();
    return type;
}

template <class T>
Value Value::Pointing(const T* target, std::shared_ptr<void> owner) {
    if (!target)
        return {};
    if constexpr (std::is_polymorphic_v<T>)
        return {TypeInfo::Of(typeid(*target)), const_cast<void*>(dynamic_cast<const void*>(target)), std::move(owner)};
    else
        return {TypeOf<T>(), const_cast<T*>(target), std::move(owner)};
}

template <class T>
Value Value::Of(const T& value) {
    constexpr TypeKind kind = Reflection::KindOf<T>();
    if constexpr (kind == TypeKind::Any) {
        return value;
    } else if constexpr (kind == TypeKind::Shared) {
        using Record = std::remove_const_t<typename T::element_type>;
        return Pointing(value.get(), std::shared_ptr<void>(value, const_cast<Record*>(value.get())));
    } else if constexpr (std::is_pointer_v<T>) {
        return Pointing(value, nullptr);
    } else if constexpr (kind == TypeKind::Reference) {
        return Pointing(value.Target(), nullptr);
    } else if constexpr (kind == TypeKind::Optional) {
        return value ? Of(*value) : Value();
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return Pointing(&value, nullptr);
    } else {
        void* copy = new T(value);
        return {TypeOf<T>(), copy, std::shared_ptr<void>(copy, &Reflection::Operate<T>::Destroy)};
    }
}

template <class T>
T Value::Get() const {
    constexpr TypeKind kind = Reflection::KindOf<T>();
    if constexpr (kind == TypeKind::Any) {
        return *this;
    } else if constexpr (kind == TypeKind::Shared) {
        return Share<typename T::element_type>();
    } else if constexpr (kind == TypeKind::Reference) {
        return As<std::remove_reference_t<decltype(*std::declval<T>())>>();
    } else if constexpr (kind == TypeKind::Optional) {
        return *this ? T(Get<typename T::value_type>()) : T();
    } else {
        const T* value = As<T>();
        return value ? *value : T();
    }
}

/// The name of an enumerator, as `DESCRIBE_ENUM` gave it.
template <class Enum>
requires std::is_enum_v<Enum> std::string NameOf(Enum value) {
    return TypeOf<Enum>().NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = TypeOf<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}
