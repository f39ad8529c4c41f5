#pragma once

#include "core/object/FunctionRef.h"
#include "core/object/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

/// A plain callback. Wrap it in `Weak` if it captures an object that may die first.
using Action = std::function<void()>;

/// Names one subscription of one event, so that a lambda can be removed again.
enum class SubscriptionId : int { None };

/// The part of `Event` that does not depend on the arguments.
class EventBase {
public:
    EventBase();
    /// Subscribers stay with the event they subscribed to: a copy starts with none.
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    EventBase(EventBase&&) noexcept;
    EventBase& operator=(EventBase&&) noexcept;
    ~EventBase();

    /// Removes the latest subscription of that member function.
    template <class Owner, class Method>
    void Unsubscribe(const Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "Remove a lambda by its SubscriptionId.");
        Remove(AsObject(owner), KeyOf(method));
    }
    /// Removes every subscription of that owner.
    void Unsubscribe(const Object* owner);
    void Unsubscribe(SubscriptionId id);
    void Clear();

    bool HasSubscribers() const;

protected:
    struct Handler {
        virtual ~Handler() = default;
    };
    /// The bytes of a member function pointer; all zero for a lambda.
    using Key = std::array<char, sizeof(void (Object::*)())>;

    template <class Method>
    static Key KeyOf(Method method) {
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    /// Takes ownership of `handler`.
    SubscriptionId Add(const Object* owner, Key key, Handler* handler);
    void Dispatch(FunctionRef<void(Handler&)> call) const;

private:
    struct Subscriptions;

    void Remove(const Object* owner, Key key);
    Subscriptions& Edit();

    std::shared_ptr<Subscriptions> _subscriptions;
};

/// Calls its subscribers in the order they subscribed. A raise works on the list as it was when the raise began, and
/// may be re-entered. A subscription ends with its owner, and a handler that throws does not stop the others.
template <class... Args>
class Event : public EventBase {
public:
    /// `callback` is a member function of `owner` or a lambda, and takes either the event's arguments or none.
    template <class Owner, class Callback>
    SubscriptionId Subscribe(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            return Add(AsObject(owner), KeyOf(callback), new MethodHandler<Owner, Callback>(owner, callback));
        else
            return Add(AsObject(owner), {}, new LambdaHandler<Callback>(std::move(callback)));
    }

    /// For a listener that outlives the event, such as a free function or a test's local.
    template <class Callback>
    SubscriptionId SubscribeUnowned(Callback callback) {
        return Add(nullptr, {}, new LambdaHandler<Callback>(std::move(callback)));
    }

    void Raise(Args... args) const {
        Dispatch([&](Handler& handler) { static_cast<TypedHandler&>(handler).Call(args...); });
    }

private:
    struct TypedHandler : Handler {
        virtual void Call(Args... args) = 0;
    };

    template <class Callback>
    struct LambdaHandler final : TypedHandler {
        explicit LambdaHandler(Callback callback) : callback(std::move(callback)) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Callback&, Args&...>)
                callback(args...);
            else
                callback();
        }
        Callback callback;
    };

    template <class Owner, class Method>
    struct MethodHandler final : TypedHandler {
        MethodHandler(Owner* owner, Method method) : owner(owner), method(method) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Method, Owner*, Args&...>)
                (owner->*method)(args...);
            else
                (owner->*method)();
        }
        Owner* owner;
        Method method;
    };
};
