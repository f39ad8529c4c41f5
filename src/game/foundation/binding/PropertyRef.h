#pragma once

#include "core/object/Event.h"
#include "core/reflection/Value.h"

class Component;
class GenericViewBase;
class IObservable;
class SceneObject;

/// Names one member of some target, reads and writes it, and reports when it may have changed. See docs/binding.md.
/// A component declares one as `PropertyRef property{this};`.
class PropertyRef {
public:
    /// Where a reference finds its target.
    enum class TargetMode {
        /// Set by code, or by `manualTargetObject`.
        Manual,
        /// The value of the nearest fitting value view above.
        Parent,
        /// A static member of the class `targetTypeName`, such as a manager of `AppInterface`.
        Static,
    };

    /// The reference listens to its sources only while this has subscribers.
    class ChangeEvent {
    public:
        template <class Owner, class Callback>
        void Subscribe(Owner* owner, Callback callback) {
            _event.Subscribe(owner, std::move(callback));
            _reference.SetSubscribedToEvents(true);
        }
        void Unsubscribe(const Object* owner);

    private:
        friend class PropertyRef;

        explicit ChangeEvent(PropertyRef& reference) : _reference(reference) {}

        PropertyRef& _reference;
        Event<> _event;
    };

    PropertyRef();
    explicit PropertyRef(Component* holder);
    /// Copies only what a designer sets.
    PropertyRef(const PropertyRef& other);
    PropertyRef& operator=(const PropertyRef& other);
    ~PropertyRef();

    /// The component whose place in the scene is meant wherever no object is named.
    void SetHolder(Component* holder) { _holder = holder; }

    /// The default of `T` if anything is unresolved. Throws if the member's value is of another type.
    template <class T = Value>
    T GetValue() {
        return Read(TypeOf<T>()).template Get<T>();
    }
    /// Writes the member and announces the change on the target. Does nothing if anything is unresolved.
    template <class T>
    void SetValue(const T& value) {
        Write(Value::Of(value));
    }

    Value TargetObject();
    Value ManualTargetObject();
    void SetManualTargetObject(const Value& target);

    // Null if unresolved.
    const TypeInfo* TargetType();
    /// The member's type (for a pointer, what it points at), or the target's if no member is resolved.
    const TypeInfo* ValueType();

    bool SubscribedToEvents() const { return _subscribedToEvents; }
    void SetSubscribedToEvents(bool subscribed);

    ChangeEvent ValueChanged{*this};

    /// Where the target comes from: set by code, the value of the nearest value view above, or a static member.
    TargetMode targetMode = TargetMode::Manual;
    /// Empty: the target itself is the value.
    std::string targetPropertyName;
    /// The class, as content names it, of the target, or that holds the static member.
    std::string targetTypeName;
    /// The search for a value view starts above this object. The default is the holder's object.
    Ref<SceneObject> parentReference;
    /// A scene object stands for its component of the target type.
    Ref<Object> manualTargetObject;
    /// In place of `manualTargetObject`: the nearest component of the target type, on the holder's object or above.
    bool targetNearestComponent = false;

private:
    bool EnsureCached();
    Value Read(const TypeInfo& wanted);
    void Write(const Value& value);
    Value AuthoredTarget() const;
    Value ParentValue();
    bool Fits(GenericViewBase& view) const;
    GenericViewBase* FindParentView(const SceneObject& start) const;
    void Listen();
    void StopListening();

    Component* _holder = nullptr;
    Value _dynamicTargetObject;
    Ref<GenericViewBase> _parentView;

    std::string _cachedTypeName;
    std::string _cachedPropertyName;
    const TypeInfo* _cachedTargetType = nullptr;
    const PropertyInfo* _cachedProperty = nullptr;

    /// Owns the subscriptions to the sources, which thus end with this reference.
    Object _listener;
    Ref<GenericViewBase> _heardView;
    Ref<IObservable> _heardTarget;
    bool _subscribedToEvents = false;
    bool _subscribedChanging = false;
};
