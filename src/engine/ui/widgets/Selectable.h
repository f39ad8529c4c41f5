#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "engine/ui/events/PointerHandlers.h"

/// A control: it takes taps over its rectangle, gives when pressed, can be disabled and can have the keyboard.
class Selectable : public Widget, public IPointerPressHandler, public IPointerClickHandler {
public:
    /// The control that has the keyboard, or null.
    static Selectable* Selected();
    static void ClearSelection();
    static void DispatchKeystrokes();

    /// Gives it the keyboard, until the pointer is pressed elsewhere.
    void Select();
    /// `interactable`, and in no canvas group that says otherwise.
    bool IsInteractable() const;

    bool TakesTaps() const override { return true; }
    void AdjustDrawState(DrawState& state) const override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    /// Whether it takes taps; off, it shows its disabled colour and does nothing.
    bool interactable = true;
    /// Multiplies its own image while it is not `interactable`.
    Color disabledColor{0.92f, 0.9f, 0.88f};
    /// Also drains that image of colour.
    bool greyWhenDisabled = true;
    /// How small it is drawn while held. Its rectangle and its object's scale stay as they are.
    float pressedScale = 0.93f;

protected:
    void OnDisabled() override;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnKeystroke(const Keystroke& /*keystroke*/) {}

private:
    /// 0 at rest and 1 fully pressed; below 0 as it bounces back.
    float PressDepth() const;

    bool _held = false;
    std::optional<float> _pressChangedAt;
};
