/*
 * Flips a switch on a click and keeps its pictures, its group and its listeners in step. Clicks
 * and outside setters all end in `Set`, which stores the value, shows it, switches off the rest of
 * the group and then notifies, so listeners find the group settled.
 */
#include "engine/ui/widgets/Toggle.h"

#include "core/reflection/Describe.h"

DESCRIBE(ToggleGroup).Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

DESCRIBE_PRIVATE(Toggle)
    .Field("isOn", &Toggle::_isOn)
    .Field("onObject", &Toggle::onObject)
    .Field("offObject", &Toggle::offObject)
    .Field("onValueChanged", &Toggle::onValueChanged)
    .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn);

void Toggle::OnPointerClick(const PointerEventData&) {
    const ToggleGroup* group = GetComponentInParent<ToggleGroup>();
    const bool mustStayOn = _isOn && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn)
        SetIsOn(!_isOn);
}

void Toggle::OnCreated() {
    ShowState();
}

void Toggle::Set(bool isOn, bool notify) {
    // Stores first and compares with the old value, so setting the same value again notifies
    // nobody.
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    ShowState();
    if (isOn)
        SwitchOffOthers(notify);
    if (notify) {
        onValueChanged.Invoke();
        ValueChanged.Raise(isOn);
    }
}

void Toggle::SwitchOffOthers(bool notify) {
    const ToggleGroup* group = GetComponentInParent<ToggleGroup>();
    if (!group)
        return;
    for (Toggle* other : group->GetComponentsInChildren<Toggle>(Include::Inactive)) {
        // A toggle under a nested group answers to that nearer group and is left alone.
        if (other != this && other->GetComponentInParent<ToggleGroup>() == group)
            other->Set(false, notify);
    }
}

void Toggle::ShowState() {
    if (onObject)
        onObject->SetActive(_isOn);
    if (offObject)
        offObject->SetActive(!_isOn);
}
