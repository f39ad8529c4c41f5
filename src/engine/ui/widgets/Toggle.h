#pragma once

#include "engine/scene/ActionList.h"
#include "engine/ui/widgets/Selectable.h"

/// Lets only one of the toggles below it be on.
class ToggleGroup : public Component {
public:
    /// Whether clicking the one that is on leaves none on.
    bool allowSwitchOff = false;
};

/// A control that each click switches on or off.
class Toggle : public Selectable {
public:
    /// Whether it is on; setting it switches off the rest of its group and tells its listeners.
    bool IsOn() const { return _isOn; }
    /// Switching it on first switches off the rest of its group.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    void OnPointerClick(const PointerEventData& event) override;

    /// Shown only while it is on; optional.
    Ref<SceneObject> onObject;
    /// Shown only while it is off; optional.
    Ref<SceneObject> offObject;
    /// A designer's calls, made before `ValueChanged` is raised.
    ActionList onValueChanged;
    Event<bool> ValueChanged;

private:
    friend Description<Toggle>;

    void OnCreated() override;

    void Set(bool isOn, bool notify);
    void SwitchOffOthers(bool notify);
    void ShowState();

    /// Whether it starts switched on.
    bool _isOn = false;
};
