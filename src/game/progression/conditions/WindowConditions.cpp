/*
 * Answers questions about open windows by asking the UI manager on each check. Windows are matched
 * by class, or by object name where the class is the plain base one. `OpenWindowCondition` also
 * guides the player: its find action puts one arrow on a named button, and the arrow is removed
 * when the quest moves on or the condition is destroyed.
 */
#include "game/progression/conditions/WindowConditions.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/board/behaviours/DesignWindow.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/economy/market/MarketWindow.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/TabbedView.h"
#include "game/menus/widgets/UIPointer.h"

DESCRIBE(WindowOpenCondition).Field("windowPrefab", &WindowOpenCondition::windowPrefab, FieldFlags::Required);

DESCRIBE(WindowNotOpenCondition);

DESCRIBE(OpenWindowCondition)
    .Field("menuToOpen", &OpenWindowCondition::menuToOpen, FieldFlags::Required)
    .Field("uniqueButtonName", &OpenWindowCondition::uniqueButtonName);

DESCRIBE(CloseWindowsCondition);

DESCRIBE(SwitchToShopTabCondition).Field("desiredTab", &SwitchToShopTabCondition::desiredTab);

DESCRIBE(ClickDesignSlotCondition).Field("slotTypes", &ClickDesignSlotCondition::slotTypes);

DESCRIBE(SubCategoryExistsCondition);

bool WindowOpenCondition::CheckConditions() {
    // Taken by reference, so `typeid` gives the template's actual class rather than `DefaultMenu`.
    const DefaultMenu& menu = *windowPrefab;
    return AppInterface::UIManager->IsMenuTypeShown(typeid(menu));
}

bool OpenWindowCondition::CheckConditions() {
    // Many windows have no class of their own, and only their names tell them apart.
    const DefaultMenu& menu = *menuToOpen;
    if (typeid(menu) == typeid(DefaultMenu))
        return AppInterface::UIManager->GetMenuWithName(menu.Owner().Name()) != nullptr;
    return AppInterface::UIManager->GetMenuOfType(menu.GetType()) != nullptr;
}

std::string OpenWindowCondition::DefaultDescription() const {
    return Format("Open the {0}.", menuToOpen->Owner().Name());
}

// Null for an empty name as well as for a name that finds no object. Either way the find button is
// hidden.
SceneObject* OpenWindowCondition::FindButton() const {
    return uniqueButtonName.empty() ? nullptr : ObjectUniqueName::GetObject(uniqueButtonName);
}

// Replaces the shared find action entirely, so open windows stay open and the camera doesn't move.
// While an arrow exists, pressing again adds no second one.
void OpenWindowCondition::FindAction() {
    if (SceneObject* button = FindButton(); button && !_spawnedArrow)
        _spawnedArrow = Instantiate(AppInterface::UIManager->uiPointerPrefab, button);
}

void OpenWindowCondition::Cleanup() {
    // The base call is still needed to stop pulsing items.
    TutorialCondition::Cleanup();
    RemoveArrow();
}

void OpenWindowCondition::RemoveArrow() {
    // Destroys the arrow's whole object, not just its pointer component.
    if (_spawnedArrow)
        Destroy(_spawnedArrow->Owner());
}

bool CloseWindowsCondition::CheckConditions() {
    return !AppInterface::UIManager->AnyNonOverlayWindowOpen();
}

bool SwitchToShopTabCondition::CheckConditions() {
    const auto* market = AppInterface::UIManager->GetMenuOfType<MarketWindow>();
    // A closed market gives false, whichever tab is wanted.
    return market && market->tabbedView->CurrentTab() == desiredTab;
}

bool ClickDesignSlotCondition::CheckConditions() {
    const auto* window = AppInterface::UIManager->GetMenuOfType<DesignWindow>();
    // Checked first because the ground lookup below needs a selected slot.
    if (!window || !window->SelectedSlot())
        return false;
    const GroundType ground = GameLevel::Current()->Ground()->GetGroundType(*window->SelectedSlot());
    // One shared kind of ground is enough. With `slotTypes` left at `None` there is nothing to
    // share.
    return GroundTypeUtils::Intersects(ground, slotTypes);
}

std::string ClickDesignSlotCondition::DefaultDescription() const {
    return Format("Click on a {0} slot.", NameOf(slotTypes));
}
