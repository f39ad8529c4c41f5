/*
 * Switches a menu between catching touches and letting them through, according to whether the HUD
 * takes touches. The answer is worked out afresh on each MenuManagerChanged event and each
 * SetMenuInteractability call.
 */
#include "game/menus/stack/BlockingMenus.h"

#include "core/reflection/Describe.h"
#include "engine/ui/Widget.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/hud/GameOverlayHudMenu.h"

DESCRIBE(DummyTouchBlockingMenu);
DESCRIBE(EmptyBlockingWindow);

void DummyTouchBlockingMenu::InitalizeWithMenuManager(::MenuManager& manager) {
    manager.MenuManagerChanged.Subscribe(this, &DummyTouchBlockingMenu::UpdateTouchBlockingState);
}

// With no HUD open this is false, so touches are blocked.
bool DummyTouchBlockingMenu::ShouldWorldBeTouchable() const {
    const auto* hud = AppInterface::UIManager->GetMenuOfType<GameOverlayHudMenu>();
    return hud && hud->AreTouchesEnabled();
}

void DummyTouchBlockingMenu::UpdateTouchBlockingState() {
    CanvasGroup& group = EnsureCanvasGroupExists();
    group.interactable = group.blocksRaycasts = !ShouldWorldBeTouchable();
}
