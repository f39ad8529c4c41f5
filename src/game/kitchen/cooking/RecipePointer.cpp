#include "game/kitchen/cooking/RecipePointer.h"

#include "engine/scene/Lifetime.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/UIPointer.h"

namespace {

constexpr float ScrollSpacing = 50;

} // namespace

UIPointer& RecipePointer::PointAt(SceneObject& card, Button* button) {
    if (_pointer)
        Destroy(_pointer->Owner());
    const bool atButton = button && button->interactable;
    _pointer = Instantiate(AppInterface::UIManager->uiPointerPrefab, atButton ? button->Owner() : card);
    if (!atButton) {
        // Turned to the screen's middle it would stand above or below the card, under the next one or out of the
        // list: it lies level in the card instead, and points back at its middle.
        _pointer->SetEnabled(false);
        _pointer->Owner().SetLocalEulerAngles({});
    }

    if (auto* scrollView = card.GetComponentInParent<ScrollView>()) {
        // The card may have been made in this very frame.
        Ui::UpdateLayout();
        TransformUtil::ScrollTo(*scrollView, card, ScrollSpacing);
    }
    return *_pointer;
}
