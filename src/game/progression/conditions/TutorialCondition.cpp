/*
 * Supplies what quest conditions share: texts and icons with custom overrides, the find button's
 * path to a target, and the subscriptions of conditions that wait for events. A find action first
 * runs `BeginFind`, which may end it or send the player to the travel map. Otherwise it opens the
 * custom window, or moves the camera to an item. Listening conditions subscribe inside their first
 * check, so they hear nothing until someone asks them.
 */
#include "game/progression/conditions/TutorialCondition.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/board/panels/ItemTapMenu.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/LevelUnlockManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/kitchen/travel/ExpeditionMenu.h"
#include "game/menus/UIManager.h"

namespace {

constexpr float PulseSeconds = 3;

} // namespace

DESCRIBE(TutorialCondition)
    .Field("customDescription", &TutorialCondition::customDescription)
    .Field("customIcon", &TutorialCondition::customIcon)
    .Field("customItemToFocus", &TutorialCondition::customItemToFocus)
    .Field("customWindowToOpen", &TutorialCondition::customWindowToOpen)
    .Field("levelToGoTo", &TutorialCondition::levelToGoTo)
    .Field("forceToBeInLevel", &TutorialCondition::forceToBeInLevel)
    .Field("isSkippable", &TutorialCondition::isSkippable)
    .Field("isHiddenInstantFinish", &TutorialCondition::isHiddenInstantFinish)
    .Field("canFocusUnreachableItem", &TutorialCondition::canFocusUnreachableItem);

std::string TutorialCondition::Description() const {
    return customDescription.empty() ? DefaultDescription() : customDescription;
}

Sprite* TutorialCondition::Icon() const {
    return customIcon ? customIcon : DefaultIcon();
}

BaseItemScript* TutorialCondition::ItemToFocus() const {
    return customItemToFocus ? customItemToFocus.Get() : DefaultItemToFocus();
}

// Levels are compared by unlock id, not by entry. With a target set and no level loaded, the
// answer is true; without a target it is false.
bool TutorialCondition::MustTravel() const {
    const Ref<GameLevel>& level = GameLevel::Current();
    return levelToGoTo && (!level || level->unlockId != levelToGoTo->unlockId);
}

bool TutorialCondition::InCorrectLevel() const {
    return !forceToBeInLevel || !MustTravel();
}

bool TutorialCondition::ShouldShowFindButton() const {
    if (customWindowToOpen)
        return true;
    // When travel is needed, the button depends on the level being unlocked, even if there is no
    // item to focus.
    if (MustTravel())
        return AppInterface::LevelUnlockManager->IsLevelUnlocked(levelToGoTo->unlockId);
    return ItemToFocus() != nullptr;
}

bool TutorialCondition::BeginFind() {
    // A condition that is already met leaves the open windows alone.
    if (CheckConditions())
        return false;

    AppInterface::UIManager->CloseAllNonOverlayWindows();
    if (!MustTravel())
        return true;
    // The map only points the way. False stops the caller here, so the target is looked for by a
    // later find action, once the player has arrived.
    const Ref<ExpeditionMenu> map = AppInterface::UIManager->ShowExpeditionMenu();
    map->ShowPointerToLevel(levelToGoTo->unlockId);
    return false;
}

void TutorialCondition::FindAction() {
    if (!BeginFind())
        return;
    if (customWindowToOpen) {
        AppInterface::UIManager->CreateAndAddMenu(customWindowToOpen);
        return;
    }

    const BaseItemScript* target = ItemToFocus();
    // An item without a level is a template, which the camera can't visit. Its copies on the board
    // pulse instead, and the first becomes the target; with no copies, the camera stays put.
    if (target && !target->Level())
        target = PulseCopiesOf(*target);
    if (target)
        CameraManager::instance->MoveCameraToObject(*target, FindSeconds);
}

std::vector<BaseItemScript*> TutorialCondition::FocusableCopiesOf(const BaseItemScript& item) const {
    return GameLevel::Current()->World()->GetItemsWithId(item.uniqueId, !canFocusUnreachableItem);
}

BaseItemScript* TutorialCondition::PulseCopiesOf(const BaseItemScript& item) {
    // Ends the previous pulses first, so the list holds just the copies of the latest find.
    StopPulsing();
    for (BaseItemScript* copy : FocusableCopiesOf(item)) {
        copy->Renderer()->StartPulsing(PulseSeconds);
        _pulsingItems.emplace_back(copy);
    }
    return _pulsingItems.empty() ? nullptr : _pulsingItems.front().Get();
}

void TutorialCondition::StopPulsing() {
    // The list is emptied before the loop, and references that have become null are skipped.
    for (const Ref<BaseItemScript>& item : std::exchange(_pulsingItems, {})) {
        if (item)
            item->Renderer()->StopScaleAnimation();
    }
}

bool ListeningCondition::CheckConditions() {
    // A view still asks the conditions of a finished quest, which are switched off and must stay deaf.
    if (!_isListening && IsActiveAndEnabled() && CanStartListening()) {
        // Set before subscribing, so a check made from within `StartListening` doesn't subscribe a
        // second time.
        _isListening = true;
        StartListening();
    }
    return IsMet();
}

// Clearing the flag lets the next check after re-enabling subscribe again. An override must call
// this one, or its callbacks stay subscribed.
void ListeningCondition::OnDisabled() {
    _isListening = false;
    for (EventBase* event : std::exchange(_events, {}))
        event->Unsubscribe(this);
}
