/*
 * Switches an object off during scene transitions and while a non-overlay window is open, and on
 * again afterwards.
 */
#include "game/progression/tutorial/HideBehindWindows.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneEnteringMenu.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/menus/UIManager.h"

DESCRIBE(HideBehindWindows).Field("objectToHide", &HideBehindWindows::objectToHide, FieldFlags::Required);

void HideBehindWindows::OnLateUpdate() {
    // Worked out afresh every frame, so other code's changes to the object's active state do not
    // last.
    const bool isTravelling = AppInterface::SceneTransitionManager->IsTransitioning() ||
                              AppInterface::UIManager->IsMenuTypeShown(typeid(SceneEnteringMenu));
    objectToHide->SetActive(!isTravelling && !AppInterface::UIManager->AnyNonOverlayWindowOpen());
}
