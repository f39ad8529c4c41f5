#pragma once

#include <type_traits>
#include <utility>

/// Puts every `GameStatic` back to its first value, so that the process can run another game.
void ResetGameStatics();

/// A link in the list that `ResetGameStatics` walks.
class GameStaticLink {
public:
    GameStaticLink(void* value, void (*reset)(void*));
    GameStaticLink(const GameStaticLink&) = delete;
    ~GameStaticLink();

private:
    friend void ResetGameStatics();

    void* _value;
    void (*_reset)(void*);
    GameStaticLink* _previous = nullptr;
    GameStaticLink* _next = nullptr;
};

/// Class-wide state of one game: an instance, a static event, a counter, a cache. Use it as a plain `T`.
/// Declare it `static` in the class and define it in the `.cpp`.
template <class T>
class GameStatic : public T {
public:
    GameStatic() : T() {}
    using T::operator=;

private:
    static void Reset(void* value) { *static_cast<T*>(value) = T(); }

    GameStaticLink _link{static_cast<T*>(this), &Reset};
};

/// Numbers, flags, enumerations and pointers, which may start from a value of their own.
template <class T>
requires std::is_scalar_v<T>
class GameStatic<T> {
public:
    GameStatic(T first = {}) : _first(first), _value(first) {}

    operator T&() { return _value; }
    operator const T&() const { return _value; }
    T Get() const { return _value; }
    T operator->() const { return _value; }
    T& operator=(T value) { return _value = value; }

private:
    static void Reset(void* self) { *static_cast<GameStatic*>(self) = static_cast<GameStatic*>(self)->_first; }

    T _first;
    T _value;
    GameStaticLink _link{this, &Reset};
};
