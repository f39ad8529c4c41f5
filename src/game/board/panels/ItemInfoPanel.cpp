/*
 * Fills the HUD panel from the current level's selected item and moves it out of that item's way.
 * The panel stores no item: ShowOptions and both button handlers look the selection up afresh, and
 * do nothing when there is none. Deletion is checked when the question is asked and again when its
 * callback runs.
 */
#include "game/board/panels/ItemInfoPanel.h"

#include <algorithm>

#include "core/reflection/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/characters/Tarnia.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/menus/UIManager.h"
#include "game/menus/rewards/DooberFlights.h"
#include "game/progression/compendium/CompendiumMenu.h"

DESCRIBE(ItemInfoPanel)
    .Field("infoButton", &ItemInfoPanel::infoButton, FieldFlags::Required)
    .Field("removeButton", &ItemInfoPanel::removeButton)
    .Field("itemInfoName", &ItemInfoPanel::itemInfoName)
    .Field("itemInfoDescription", &ItemInfoPanel::itemInfoDescription)
    .Method("OnClickInfoButton", &ItemInfoPanel::OnClickInfoButton)
    .Method("OnClickRemoveButton", &ItemInfoPanel::OnClickRemoveButton);

namespace {

/// How far above its base an item's model reaches on the screen.
constexpr float ItemReach = 110;
/// From the top of the HUD to below its second row and the banners beside it.
constexpr float BelowHudRows = 200;

BaseItemScript* SelectedItem() {
    return GameLevel::Current() ? GameLevel::Current()->World()->selectedItem.Get() : nullptr;
}

/// The selection can move on while the panel still shows its remove button.
BaseItemScript* DeletableSelectedItem() {
    BaseItemScript* item = SelectedItem();
    return item && item->isSafeToDelete ? item : nullptr;
}

// Serves as the question window's callback, by which time the selection may have changed or gone,
// so it is looked up and tested again.
void DeleteSelectedItem() {
    if (BaseItemScript* item = DeletableSelectedItem())
        item->DestroySelf(true, true);
}

} // namespace

void ItemInfoPanel::ShowOptions() {
    const BaseItemScript* item = SelectedItem();
    if (!item)
        return;

    if (itemInfoName)
        itemInfoName->SetText(item->displayName);
    if (itemInfoDescription)
        itemInfoDescription->SetText(item->itemDescription);

    const bool isCharacter = item->GetComponent<NPCTrader>() || item->GetComponent<Tarnia>() || item->isSousTarnia;
    infoButton->Owner().SetActive(!isCharacter);
    if (removeButton)
        removeButton->Owner().SetActive(item->isSafeToDelete);
    PlaceClearOf(DooberFlights::OnScreen(item->Owner().Position()));
}

// Decides from the resting place on each call, not from where the last call left the panel. If the
// panel's top edge is at 300, an item at 420 leaves it at rest, while one at 400 is within 300 +
// 110 and raises it.
void ItemInfoPanel::PlaceClearOf(const Vector3& itemOnScreen) {
    RectTransform& rect = RectTransform::Of(Owner());
    // Saved on the first call only, before the panel is moved here; saving it later could record a
    // raised position.
    if (!_restingPosition)
        _restingPosition = rect.AnchoredPosition();
    rect.SetAnchoredPosition(*_restingPosition);
    const RectTransform* parent = rect.ParentRect();
    if (!parent || itemOnScreen.y > rect.ScreenRect().YMax() + ItemReach)
        return;
    // Low on the screen: the panel hangs from the top instead, measured from the bottom anchor that it keeps.
    const float raised = parent->Height() - BelowHudRows - rect.Height();
    // In a parent 1080 high, a panel 250 high goes to 1080 - 200 - 250 = 630. The maximum keeps a
    // short parent from pushing it below its resting place.
    rect.SetAnchoredPosition({_restingPosition->x, std::max(_restingPosition->y, raised)});
}

// Scrolls by the prefab that belongs to the item's id, not by the instance on the board.
void ItemInfoPanel::OnClickInfoButton() {
    if (const BaseItemScript* item = SelectedItem())
        Ref(AppInterface::UIManager->ShowCompendiumMenu())
            ->ScrollToItem(*Ref(ItemFactory::GetPrefabBaseItem(item->uniqueId)));
}

void ItemInfoPanel::OnClickRemoveButton() {
    if (const BaseItemScript* item = DeletableSelectedItem())
        AppInterface::UIManager->ShowQuestionWindow("Delete " + item->displayName,
                                                    "Are you sure you want to delete this item? This cannot be undone!",
                                                    &DeleteSelectedItem);
}
