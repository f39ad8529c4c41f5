#include "game/progression/tutorial/HideBehindWindows.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"

DESCRIBE(HideBehindWindows).Field("objectToHide", &HideBehindWindows::objectToHide, FieldFlags::Required);

void HideBehindWindows::OnLateUpdate() {
    objectToHide->SetActive(!AppInterface::UIManager->AnyNonOverlayWindowOpen());
}
