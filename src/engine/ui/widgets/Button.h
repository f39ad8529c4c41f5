#pragma once

#include "engine/scene/ActionList.h"
#include "engine/ui/widgets/Selectable.h"

/// Runs its actions when clicked, or on Enter while it is the selected control.
class Button : public Selectable {
public:
    /// As if the player had clicked: nothing happens unless it is active, enabled and interactable.
    void Click();
    void OnPointerClick(const PointerEventData&) override { Click(); }

    /// The calls that a click makes.
    ActionList onClick;

private:
    void OnKeystroke(const Keystroke& keystroke) override;
};
