/*
 * Fills the loading screen with a text and, when an operation is given, a bar that follows its
 * progress. ShowLoadingScreen keeps the operation, and OnUpdate copies its progress to the bar.
 */
#include "game/foundation/scenes/SceneEnteringMenu.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(SceneEnteringMenu)
    .Field("loadingBar", &SceneEnteringMenu::loadingBar)
    .Field("loadingText", &SceneEnteringMenu::loadingText)
    .Method("IntermediateAction", &SceneEnteringMenu::IntermediateAction);

void SceneEnteringMenu::ShowLoadingScreen(const AsyncOperation& operation, const std::string& text) {
    _operation = operation;
    Show(text, true);
}

void SceneEnteringMenu::ShowLoadingScreen(const std::string& text) {
    // An operation from an earlier call stays stored; the bar is merely hidden.
    Show(text, false);
}

void SceneEnteringMenu::Show(const std::string& text, bool withBar) {
    if (loadingText)
        loadingText->SetText(text);
    if (loadingBar)
        loadingBar->Owner().SetActive(withBar);
}

void SceneEnteringMenu::OnUpdate() {
    if (_operation && loadingBar)
        loadingBar->fillAmount = _operation->Progress();
}
