/*
 * Runs a button's actions through `Click`, where pointer clicks, the Enter key and calls by
 * reflection meet the same check.
 */
#include "engine/ui/widgets/Button.h"

#include "core/reflection/Describe.h"

DESCRIBE(Button).Field("onClick", &Button::onClick).Method("Click", &Button::Click);

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Invoke();
}

void Button::OnKeystroke(const Keystroke& keystroke) {
    if (const auto* event = std::get_if<KeyEvent>(&keystroke); event && event->key == Key::Enter)
        Click();
}
