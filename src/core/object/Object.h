#pragma once

#include <string>

class Object;
class TypeInfo;
template <class T>
struct Description;

/// What remains of an object for as long as anything refers to it. Only `Object` and `Ref` touch it.
struct Lifeline {
    Object* target = nullptr;
    /// Set when the target dies, so that its class can still be named.
    const TypeInfo* lastType = nullptr;
    int holders = 0;
};

/// Anything with an identity and a lifetime: it can be held by a `Ref` and can own subscriptions. Main thread only.
class Object {
public:
    Object() = default;
    /// A copy is another object: references to the original stay with the original.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    const TypeInfo& GetType() const;
    /// How the object reads in the log.
    virtual std::string ToString() const;

    /// True from its destruction until its memory is released.
    bool IsDestroyed() const { return _lifeline && !_lifeline->target; }
    /// How many `Ref`s and `Value`s refer to it, also once it is destroyed.
    int HolderCount() const { return _lifeline ? _lifeline->holders - OwnHold : 0; }

protected:
    /// Ends the object's life ahead of its destructor: every `Ref` to it turns false.
    void MarkDestroyed();
    /// Gives a destroyed object a life again. References from before stay false; new ones work.
    void Revive();

private:
    friend class RefBase;

    Lifeline* GetLifeline() const;

    /// The object holds its own lifeline from its first reference until its memory goes or it is revived.
    static constexpr int OwnHold = 1;

    mutable Lifeline* _lifeline = nullptr;
};
