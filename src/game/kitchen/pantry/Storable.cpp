/*
 * Lets a board item be tapped into the pantry. Each update waits until the item's grid point is
 * interactable, then starts its effects once. A tap asks StoredItemManager for room, and either
 * offers to open the full pantry or stores the item and raises Stored.
 */
#include "game/kitchen/pantry/Storable.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(Storable).Field("enableScaling", &Storable::enableScaling).Field("collectMessage", &Storable::collectMessage);

GameStatic<Event<Storable&>> Storable::Stored;

void Storable::OnUpdate() {
    if (_startedPulsing)
        return;
    const BaseItemScript& item = *BaseItem();
    if (!item.Level() || !item.Level()->Ground()->IsPositionInteractable(item.GetGridPoint()))
        return;
    item.Renderer()->SpawnTappableEffect();
    if (enableScaling)
        item.Renderer()->StartPulsing();
    _startedPulsing = true;
}

void Storable::DidTapItemUi() {
    if (_tapped)
        return;
    BaseItemScript& item = *BaseItem();
    // The room check precedes the tapped flag, so a refused item can be tapped again once there is
    // space.
    if (!AppInterface::StoredItemManager->HasRoomForAllItems({&item})) {
        StoredItemManager::ShowStorageFullQuestion();
        return;
    }

    _tapped = true;
    if (!collectMessage.empty())
        AppInterface::UIManager->SpawnScrollingLabelInWorld(collectMessage, item.GetPosition());
    // Both this and the label need the item's position, so they come before AddItem, which
    // destroys the item.
    AppInterface::UIManager->SpawnItemDooberToPantry(item.GetPosition(), item);
    AppInterface::StoredItemManager->AddItem(item);
    SoundManager::Play(&SoundManager::Collect);
    Stored.Raise(*this);
}
