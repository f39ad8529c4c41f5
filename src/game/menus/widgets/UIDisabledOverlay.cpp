/*
 * Derives the whole look of the button from isDisabled on every update, so setting that flag is
 * enough to lock or unlock it. The overlay, background, label style and optional lock icon change
 * along with the button's ability to be pressed.
 */
#include "game/menus/widgets/UIDisabledOverlay.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(UIDisabledOverlay)
    .Field("buttonBg", &UIDisabledOverlay::buttonBg, FieldFlags::Required)
    .Field("disabledIconOverlay", &UIDisabledOverlay::disabledIconOverlay, FieldFlags::Required)
    .Field("lockIcon", &UIDisabledOverlay::lockIcon)
    .Field("label", &UIDisabledOverlay::label, FieldFlags::Required)
    .Field("originalBtnBg", &UIDisabledOverlay::originalBtnBg)
    .Field("disabledBtnBg", &UIDisabledOverlay::disabledBtnBg)
    .Field("originalTextMat", &UIDisabledOverlay::originalTextMat)
    .Field("disabledTextMat", &UIDisabledOverlay::disabledTextMat)
    .Field("isDisabled", &UIDisabledOverlay::isDisabled);

void UIDisabledOverlay::OnUpdate() {
    disabledIconOverlay->SetActive(isDisabled);
    buttonBg->sprite = isDisabled ? disabledBtnBg : originalBtnBg;
    if (lockIcon)
        lockIcon->SetActive(isDisabled);
    label->SetStyle(isDisabled ? disabledTextMat : originalTextMat);
    // This is rewritten on each update, so a value that other code gives to interactable does not
    // last; use isDisabled instead.
    RequireComponent<Button>().interactable = !isDisabled;
}
