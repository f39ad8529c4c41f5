/*
 * Copies the button's state to other graphics on every update, so a colour that other code gives
 * to a listed text or image is soon overwritten. It requires a Button component, and the lists
 * must hold no null entries.
 */
#include "game/menus/widgets/SetChildrenToButtonColor.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(SetChildrenToButtonColor)
    .Field("textsToSet", &SetChildrenToButtonColor::textsToSet)
    .Field("imagesToSet", &SetChildrenToButtonColor::imagesToSet);

void SetChildrenToButtonColor::OnUpdate() {
    const Button& button = RequireComponent<Button>();
    const Color color = button.interactable ? Color::White : button.disabledColor;
    for (const Ref<Text>& text : textsToSet)
        text->color = color;
    for (const Ref<Image>& image : imagesToSet)
        image->color = color;
}
