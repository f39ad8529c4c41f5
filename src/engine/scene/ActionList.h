#pragma once

#include "core/object/Event.h"
#include "core/reflection/Value.h"

/// A call that a designer bound: a described method, or a writable property, with at most one argument.
/// In content: `["@Window", "Close"]`, `["@Badge", "SetActive", false]`, `["@Label:Text", "text", "Hello"]`.
/// If the target is a scene object, the call goes to the first of it and its components that has that member.
struct BoundCall {
    /// Does nothing once the target is destroyed.
    void Invoke() const;

    Ref<Object> target;
    std::string method;
    /// Absent for a call without an argument.
    std::optional<Value> argument;
};

/// What a button, a signal or a step does: the calls that a designer bound, then the listeners added by code.
/// In content it is the list of calls. `Clear` removes the listeners and leaves the calls.
class ActionList : public Event<> {
public:
    void Invoke() const;
    bool IsEmpty() const { return calls.empty() && !HasSubscribers(); }

    /// The calls made, in order, when it fires: each a target, a method or property, and an optional argument.
    std::vector<BoundCall> calls;

private:
    using Event<>::Raise;
};
