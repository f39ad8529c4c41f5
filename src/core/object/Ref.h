#pragma once

#include "core/object/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// The object behind a pointer to a class or to one of its interfaces.
template <class T>
Object* AsObject(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<T*>(pointer);
    else
        return dynamic_cast<Object*>(const_cast<T*>(pointer));
}

/// The part of `Ref` that does not depend on the target's class.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* target);
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept : _lifeline(std::exchange(other._lifeline, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept;
    ~RefBase();

    explicit operator bool() const { return _lifeline && _lifeline->target; }
    /// True if it was given a target, even one that has died since.
    bool WasSet() const { return _lifeline != nullptr; }
    Object* Target() const { return _lifeline ? _lifeline->target : nullptr; }
    /// The class of the target; still known after a scene object or a component was destroyed.
    const TypeInfo* TargetType() const;
    std::size_t Hash() const { return reinterpret_cast<std::size_t>(_lifeline) / alignof(Lifeline); }

protected:
    bool IsSame(const RefBase& other) const { return _lifeline == other._lifeline; }
    bool PointsAt(const Object* object) const;
    [[noreturn]] void ThrowNone(const std::type_info& pointerType) const;

private:
    Lifeline* _lifeline = nullptr;
};

/// A weak reference to an object, by its class or by one of its interfaces. It turns false when the target is
/// destroyed, and keeps its identity for comparing and hashing. Using a dead or empty one throws.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U* target) : RefBase(AsObject(target)), _pointer(target) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U& target) : Ref(&target) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : RefBase(other), _pointer(other.Get()) {}

    /// The target, or null if there is none any more.
    T* Get() const { return Target() ? _pointer : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!Target())
            ThrowNone(typeid(T*));
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    using RefBase::operator bool;

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return IsSame(other);
    }
    template <class U>
    bool operator==(U* pointer) const {
        return PointsAt(AsObject(pointer));
    }
    bool operator==(std::nullptr_t) const { return !Target(); }

private:
    T* _pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return ref.Hash(); }
};

/// Wraps a callback that may outlive `owner`: once the owner is destroyed, calling it does nothing.
/// `callback` is a lambda or one of the owner's member functions.
template <class Owner, class Callback>
auto Weak(Owner* owner, Callback callback) {
    return [owner = Ref<Owner>(owner), callback = std::move(callback)](auto&&... args) {
        if (!owner)
            return;
        if constexpr (std::is_member_function_pointer_v<Callback>)
            (owner.Get()->*callback)(std::forward<decltype(args)>(args)...);
        else
            callback(std::forward<decltype(args)>(args)...);
    };
}
