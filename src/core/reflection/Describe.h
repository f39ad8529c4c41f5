#pragma once

#include "core/object/GameStatic.h"
#include "core/reflection/Value.h"

#include <bit>
#include <cstring>
#include <initializer_list>

/// Describes a class, once, in its `.cpp`. Its bases, and what they describe, are found without being named.
///
///     DESCRIBE(Harvestable)
///         .Field("tapItemProduction", &Harvestable::tapItemProduction, FieldFlags::Required)
///         .Property("TimeRemaining", &Harvestable::TimeRemaining)
///         .Method("CompleteNow", &Harvestable::CompleteNow);
#define DESCRIBE(...) [[maybe_unused]] static const Described DESCRIBED(__COUNTER__) = ClassBuilder<__VA_ARGS__>()

/// The same for a class that describes private members. It declares `friend Description<ItsName>;`.
#define DESCRIBE_PRIVATE(Class)                                                                                        \
    template <>                                                                                                        \
    const Described Description<Class>::described = ClassBuilder<Class>()

/// Describes a class that save files hold.
#define DESCRIBE_SAVED(...) DESCRIBE(__VA_ARGS__).Saved()

/// Names the enumerators of an enumeration: `DESCRIBE_ENUM(CostType, Gold, Gems);`
#define DESCRIBE_ENUM(Enum, ...)                                                                                       \
    [[maybe_unused]] static const Described DESCRIBED(__COUNTER__) = [] {                                              \
        using enum Enum;                                                                                               \
        return EnumBuilder({__VA_ARGS__}, #__VA_ARGS__);                                                               \
    }()

#define DESCRIBED(number) DESCRIBED_PASTED(number)
#define DESCRIBED_PASTED(number) described##number

/// The part of a description's making that does not depend on the class.
class TypeBuilder {
protected:
    explicit TypeBuilder(TypeInfo& type);

    void SetNamespace(const char* name);
    void SetFullName(const char* name);
    void AddField(const char* name, TypeGetter type, std::ptrdiff_t offset, FieldFlags flags);
    void AddProperty(const char* name, TypeGetter type, const Invoker& getter, const Invoker& setter);
    void AddMethod(const char* name, std::span<const TypeGetter> parameters, const Invoker& invoker);
    void AddEnumerator(std::string_view& names, int value);

    TypeInfo& _type;
};

/// What a finished description leaves behind: nothing.
struct Described {
    Described(const TypeBuilder&) {}
};

template <class T>
struct Description {
    static const Described described;
};

namespace Reflection {

template <class Parameter>
decltype(auto) Unbox(const Value& argument) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (KindOf<Plain>() == TypeKind::Class)
        return *argument.As<Plain>();
    else
        return argument.Get<Plain>();
}

/// Calls a `Callable` that an `Invoker` holds. `Class` is void for a static one.
template <class Class, class Callable, class Result, class... Parameters>
struct Call {
    using ResultType = std::remove_cvref_t<Result>;

    static Invoker Make(Callable callable) {
        Invoker invoker{{}, &Invoke, std::is_void_v<Class>};
        std::memcpy(invoker.callable.data(), &callable, sizeof callable); // NOLINT(bugprone-sizeof-expression)
        return invoker;
    }

    static constexpr std::array<TypeGetter, sizeof...(Parameters)> ParameterTypes{
        &TypeOf<std::remove_cvref_t<Parameters>>...};

    static Value Invoke(const Invoker& invoker, void* instance, const Value* arguments) {
        Callable callable;
        std::memcpy(&callable, invoker.callable.data(), sizeof callable); // NOLINT(bugprone-sizeof-expression)
        if constexpr (std::is_void_v<Result>) {
            Apply(callable, instance, arguments, std::index_sequence_for<Parameters...>());
            return {};
        } else {
            return Value::Of(Apply(callable, instance, arguments, std::index_sequence_for<Parameters...>()));
        }
    }

    template <std::size_t... Index>
    static Result Apply(Callable callable, [[maybe_unused]] void* instance, [[maybe_unused]] const Value* arguments,
                        std::index_sequence<Index...>) {
        if constexpr (std::is_member_function_pointer_v<Callable>)
            return (static_cast<Class*>(instance)->*callable)(Unbox<Parameters>(arguments[Index])...);
        else if constexpr (std::is_member_object_pointer_v<Callable>)
            return static_cast<Class*>(instance)->*callable;
        else if constexpr (std::is_function_v<std::remove_pointer_t<Callable>>)
            return callable(Unbox<Parameters>(arguments[Index])...);
        else
            return *callable;
    }
};

// Never defined: they only map a kind of callable to its `Call`.
template <class T, class Result, class Class, class... Parameters>
Call<T, Result (Class::*)(Parameters...), Result, Parameters...> CallFor(Result (Class::*)(Parameters...));
template <class T, class Result, class Class, class... Parameters>
Call<T, Result (Class::*)(Parameters...) const, Result, Parameters...> CallFor(Result (Class::*)(Parameters...) const);
template <class T, class Member, class Class>
requires std::is_object_v<Member> Call<T, Member Class::*, const Member&> CallFor(Member Class::*);
template <class T, class Result, class... Parameters>
Call<void, Result (*)(Parameters...), Result, Parameters...> CallFor(Result (*)(Parameters...));
template <class T, class Member>
Call<void, GameStatic<Member>*, const Member&> CallFor(GameStatic<Member>*);

} // namespace Reflection

/// What `DESCRIBE` gives: each call adds to the description of `T`.
template <class T>
class ClassBuilder : public TypeBuilder {
public:
    ClassBuilder() : TypeBuilder(TypeInfo::Of(typeid(T))) {
        using Do = Reflection::Operate<T>;
        if constexpr (std::is_default_constructible_v<T>) {
            _type.operations.create = &Do::Create;
            _type.operations.destroy = &Do::Destroy;
        }
        if constexpr (!std::is_base_of_v<Object, T>) {
            if constexpr (std::is_copy_assignable_v<T>)
                _type.operations.copy = &Do::Copy;
        }
    }

    /// A designer's or a saved field: loaded from content, cloned, saved, and bindable by name.
    template <class Member, class Class>
    ClassBuilder& Field(const char* name, Member Class::*member, FieldFlags flags = FieldFlags::None) {
        // In the Itanium ABI a pointer to a data member is its offset.
        AddField(name, &TypeOf<Member>, std::bit_cast<std::ptrdiff_t>(static_cast<Member T::*>(member)), flags);
        return *this;
    }

    /// A value that can be read by name: a getter, a run-time data member, a static function or a `GameStatic`.
    /// It takes the place of an earlier field of that name for bindings, though not for loading and cloning.
    template <class Getter>
    ClassBuilder& Property(const char* name, Getter getter) {
        using Get = CallOf<Getter>;
        AddProperty(name, &TypeOf<typename Get::ResultType>, Get::Make(getter), {});
        return *this;
    }

    template <class Getter, class Setter>
    ClassBuilder& Property(const char* name, Getter getter, Setter setter) {
        using Get = CallOf<Getter>;
        AddProperty(name, &TypeOf<typename Get::ResultType>, Get::Make(getter), CallOf<Setter>::Make(setter));
        return *this;
    }

    /// A member or static function that buttons, signals, messages and scripts can call by name.
    template <class Function>
    ClassBuilder& Method(const char* name, Function function) {
        AddMethod(name, CallOf<Function>::ParameterTypes, CallOf<Function>::Make(function));
        return *this;
    }

    /// Puts a namespace before the name that save files and bindings know the class by.
    ClassBuilder& InNamespace(const char* name) {
        SetNamespace(name);
        return *this;
    }

    /// Replaces that name altogether.
    ClassBuilder& Named(const char* fullName) {
        SetFullName(fullName);
        return *this;
    }

    ClassBuilder& Saved() {
        _type.isSaved = true;
        return *this;
    }

    /// Marks a saved record that is a structure rather than a class in a save file.
    ClassBuilder& ValueRecord() {
        _type.isValueRecord = true;
        return Saved();
    }

    /// Lets content give one number for all fields, as for a scale or for margins.
    ClassBuilder& Uniform() {
        _type.isUniform = true;
        return *this;
    }

    /// Lets content give an instance as one text. `Read` is a `bool (T&, std::string_view)`.
    template <auto Read>
    ClassBuilder& FromText() {
        _type.operations.fromText = [](void* instance, std::string_view text) {
            return Read(*static_cast<T*>(instance), text);
        };
        return *this;
    }

private:
    template <class Callable>
    using CallOf = decltype(Reflection::CallFor<T>(std::declval<Callable>()));
};

/// What `DESCRIBE_ENUM` gives.
class EnumBuilder : public TypeBuilder {
public:
    template <class Enum>
    EnumBuilder(std::initializer_list<Enum> values, std::string_view names)
        : TypeBuilder(const_cast<TypeInfo&>(TypeOf<Enum>())) {
        for (const Enum value : values)
            AddEnumerator(names, static_cast<int>(value));
    }

    EnumBuilder& InNamespace(const char* name) {
        SetNamespace(name);
        return *this;
    }
};
