#pragma once

#include <type_traits>
#include <utility>

template <class Signature>
class FunctionRef;

/// A callable that is borrowed for the length of a call. Never keep one.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    FunctionRef(const Callable& callable) : _callable(&callable), _call(&Call<Callable>) {}

    Result operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
    template <class Callable>
    static Result Call(const void* callable, Args... args) {
        return (*static_cast<const Callable*>(callable))(std::forward<Args>(args)...);
    }

    const void* _callable;
    Result (*_call)(const void*, Args...);
};
