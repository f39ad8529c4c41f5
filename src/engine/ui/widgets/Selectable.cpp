/*
 * Gives controls their press animation and shares one keyboard focus among them. Select first
 * clears the old control, so its OnDeselect runs before the new one's OnSelect, and
 * DispatchKeystrokes hands the frame's keys to whichever control has the focus. Pointer events
 * only record a state and a time; PressDepth works out the animation from these at each draw.
 */
#include "engine/ui/widgets/Selectable.h"

#include "core/maths/Maths.h"
#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/HitTest.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

DESCRIBE(Selectable)
    .Field("interactable", &Selectable::interactable)
    .Field("disabledColor", &Selectable::disabledColor)
    .Field("greyWhenDisabled", &Selectable::greyWhenDisabled)
    .Field("pressedScale", &Selectable::pressedScale);

namespace {

constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.3f;
/// The release swings past rest once and settles.
constexpr float ReleaseSwing = 1.5f * Maths::Pi;

GameStatic<Ref<Selectable>> selected;

} // namespace

Selectable* Selectable::Selected() {
    return selected.Get();
}

void Selectable::ClearSelection() {
    Selectable* previous = selected.Get();
    // Emptied before the call, so that OnDeselect sees the control without focus and may itself
    // clear or change the selection.
    selected = Ref<Selectable>();
    if (previous)
        RunGuarded([&] { previous->OnDeselect(); }, previous);
}

void Selectable::DispatchKeystrokes() {
    // A control that was switched off while selected loses the keyboard before it gets another
    // key.
    if (selected && !selected->IsInteractable())
        ClearSelection();
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Looked up for each keystroke, because one may move the focus: what follows a Tab in the
        // same frame goes to the next field.
        if (Selectable* control = Selected())
            RunGuarded([&] { control->OnKeystroke(keystroke); }, control);
    }
}

void Selectable::Select() {
    if (Selected() == this || !IsActiveAndEnabled())
        return;
    ClearSelection();
    selected = Ref(this);
    OnSelect();
}

bool Selectable::IsInteractable() const {
    return interactable && Exposure::Of(Owner()).interactable;
}

void Selectable::AdjustDrawState(DrawState& state) const {
    // Tests the control's own flag only; a canvas group that blocks it does not change its tint
    // here.
    if (!interactable) {
        state.tint = state.tint * disabledColor;
        state.greyed = greyWhenDisabled;
    }
    if (const float depth = PressDepth(); depth != 0) {
        const Vector3 center(Transform().LocalRect().Center(), 0);
        const Vector3 scale(Maths::LerpUnclamped(1, pressedScale, depth));
        // Scales about the centre of the rectangle, not its origin. The unclamped lerp lets a
        // negative depth draw it slightly larger than normal.
        state.toScreen = glm::translate(glm::scale(glm::translate(state.toScreen, center), scale), -center);
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable())
        return;
    _held = true;
    _pressChangedAt = Time::UnscaledNow();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // A release without an accepted press starts no bounce.
    if (std::exchange(_held, false))
        _pressChangedAt = Time::UnscaledNow();
}

void Selectable::OnDisabled() {
    Widget::OnDisabled();
    _held = false;
    _pressChangedAt.reset();
    // Closing a window abandons an edit; it does not commit it.
    if (Selected() == this)
        selected = Ref<Selectable>();
}

float Selectable::PressDepth() const {
    if (!_pressChangedAt)
        return 0;
    const float elapsed = Time::UnscaledNow() - *_pressChangedAt;
    if (_held)
        return Maths::Clamp01(elapsed / PressSeconds);
    const float progress = Maths::Clamp01(elapsed / ReleaseSeconds);
    // Starts at 1, even after a very short press, crosses 0 at 0.1 s, reaches about -0.33 at 0.2 s
    // and ends at 0. With a pressed scale of 0.93, the swing peaks near 1.02.
    return (1 - progress) * std::cos(progress * ReleaseSwing);
}
