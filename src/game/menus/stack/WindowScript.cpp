/*
 * Closes a window by destroying the object that owns the script, and registers the button handlers
 * by name in the reflection description.
 */
#include "game/menus/stack/WindowScript.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"

DESCRIBE(WindowScript).Method("Close", &WindowScript::Close);
DESCRIBE(OnlySettingsWindow).Method("OnClickSettingsButton", &OnlySettingsWindow::OnClickSettingsButton);
DESCRIBE(BuildersBusyWindowScript);

void WindowScript::Close() {
    Destroy(Owner());
}

void OnlySettingsWindow::OnClickSettingsButton() {
    AppInterface::UIManager->ShowSettingsWidow();
}
