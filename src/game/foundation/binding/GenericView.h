#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/binding/PropertyRef.h"

/// Exposes the value of one reference to the views below it.
class GenericViewBase : public Component {
public:
    /// The value that the reference gives now; none while anything is unresolved.
    Value GetValue() { return property.GetValue(); }
    const TypeInfo* ValueType() { return property.ValueType(); }
    /// The type that a manual target must have.
    virtual const TypeInfo& RequiredType() const = 0;

    /// The object that code or `SetManualTarget` gave it to show; setting it makes every view below follow.
    Value ManualTarget() { return Checked(property.ManualTargetObject()); }
    /// Every view below follows. Throws if the target is not of the required type.
    void SetManualTarget(const Value& target) { property.SetManualTargetObject(Checked(target)); }

    /// The reference whose value the views below show; in content, such as "static AppInterface.EnergyManager".
    PropertyRef property{this};
    PropertyRef::ChangeEvent& ValueChanged = property.ValueChanged;

private:
    Value Checked(const Value& target) const;
};

/// A value view whose target is a `T`. `GenericView<>`, "GenericView" in content, takes anything.
template <class T = Value>
class GenericView : public GenericViewBase {
public:
    const TypeInfo& RequiredType() const override { return TypeOf<T>(); }

    /// Null if there is none.
    T* Target() { return ManualTarget().template As<T>(); }
    void SetTarget(T* target) { SetManualTarget(Value::Of(target)); }
};
