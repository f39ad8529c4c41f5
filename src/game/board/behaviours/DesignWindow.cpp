/*
 * Runs the mode in which the player fills the decoration cells of the current level. Showing the
 * window marks the cells of the configured ground types; tapping a marker selects its cell and
 * fills two tabs with stored and purchasable items that fit there. Clicking a stored card or
 * buying an offer ends in StorageItemClicked, which swaps the item in and refreshes markers and
 * tabs. IsDesignMode is shared with other board code, such as Consumable, which hides its price
 * while it is set, so both hiding and closing the window must clear it.
 */
#include "game/board/behaviours/DesignWindow.h"

#include "core/reflection/Describe.h"
#include "engine/camera/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/land/Repairable.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/market/MarketCategory.h"
#include "game/economy/market/MarketItemView.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/kitchen/cards/CraftingRecipeView.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/NumberReadoutScript.h"
#include "game/progression/compendium/CompendiumMenu.h"

DESCRIBE(DesignModeSlotUI)
    .Field("iconImage", &DesignModeSlotUI::iconImage, FieldFlags::Required)
    .Field("selectedImage", &DesignModeSlotUI::selectedImage, FieldFlags::Required);

DESCRIBE(DesignWindow)
    .Field("tabView", &DesignWindow::tabView, FieldFlags::Required)
    .Field("storageItemParent", &DesignWindow::storageItemParent, FieldFlags::Required)
    .Field("marketItemParent", &DesignWindow::marketItemParent, FieldFlags::Required)
    .Field("goldReadout", &DesignWindow::goldReadout, FieldFlags::Required)
    .Field("gemsReadout", &DesignWindow::gemsReadout, FieldFlags::Required)
    .Field("slotWorldUITemplate", &DesignWindow::slotWorldUITemplate, FieldFlags::Required)
    .Field("storageItemTemplate", &DesignWindow::storageItemTemplate, FieldFlags::Required)
    .Field("marketItemTemplate", &DesignWindow::marketItemTemplate, FieldFlags::Required)
    .Field("decorationCategory", &DesignWindow::decorationCategory)
    .Field("groundTypes", &DesignWindow::groundTypes)
    .Field("groundTypeIcons", &DesignWindow::groundTypeIcons);

GameStatic<bool> DesignWindow::IsDesignMode;

namespace {

constexpr float GlideSeconds = 0.5f;
/// Of the view's width and height, on each side.
constexpr float SlotViewMargin = 0.1f;

GroundManager& CurrentGround() {
    return *GameLevel::Current()->Ground();
}

/// In place of whatever stands there.
bool Fits(const BaseItemScript* item, Vector2Int cell) {
    // The occupant's instance is passed along so that the test is made as if it could make way. A
    // null item fits nowhere, so callers can pass a lookup result unchecked.
    const BaseItemScript* occupant = CurrentGround().GetItemInPosition(cell);
    return item && CurrentGround().IsPositionPlacable(cell, item->gridSize,
                                                      occupant ? occupant->instanceID : GroundManager::None,
                                                      /*canDisplace=*/false, item->placeableGroundTypes);
}

} // namespace

void DesignWindow::OnCreated() {
    DefaultMenu::OnCreated();
    // The tabs have nothing to show until a slot is tapped.
    tabView->SetActive(false);
    goldReadout->SetValueDirectly(AppInterface::CurrencyManager->GoldAmount());
    gemsReadout->SetValueDirectly(AppInterface::CurrencyManager->GemsAmount());
}

void DesignWindow::OnUpdate() {
    goldReadout->value = AppInterface::CurrencyManager->GoldAmount();
    gemsReadout->value = AppInterface::CurrencyManager->GemsAmount();
}

void DesignWindow::SetMenuToBeVisible(bool visible) {
    DefaultMenu::SetMenuToBeVisible(visible);
    IsDesignMode = visible;
    if (!visible)
        return;
    // Markers are built on the first showing and kept while the window is merely hidden; later
    // showings just refresh them. A ground type without an icon at the same index gets no markers.
    if (_slotHudElements.empty()) {
        for (std::size_t i = 0; i < std::min(groundTypes.size(), groundTypeIcons.size()); ++i)
            AddMarkers(groundTypes[i], groundTypeIcons[i]);
    }
    ShowWhichSlotsAreFree();
    BringSlotsIntoView();
}

void DesignWindow::BringSlotsIntoView() {
    const Camera* camera = Camera::Main();
    if (!camera || !CameraManager::instance || _slotHudElements.empty())
        return;
    // The margin keeps a slot under the wallet or the hint from counting as seen.
    const auto offCentre = [camera](const SceneObject& marker) {
        // Viewport coordinates run from 0 to 1 across the view, so this is the larger distance
        // from the centre on either axis, and 0.5 is the edge.
        const Vector3 viewport = camera->WorldToViewportPoint(marker.Position());
        return glm::max(std::abs(viewport.x - 0.5f), std::abs(viewport.y - 0.5f));
    };
    // Half the view less the margin is 0.4. A nearest marker at (0.85, 0.5) is 0.35 off centre and
    // the camera stays; at (0.5, 0.95) it is 0.45 off and the camera glides there. One slot in
    // view is enough to keep the camera still.
    constexpr float InView = 0.5f - SlotViewMargin;
    const auto nearest = std::ranges::min_element(_slotHudElements, {},
                                                  [&](const Ref<SceneObject>& marker) { return offCentre(*marker); });
    if (offCentre(**nearest) > InView)
        CameraManager::instance->MoveCameraToLocation((*nearest)->Position(), GlideSeconds);
}

void DesignWindow::AddMarkers(GroundType kind, Sprite* icon) {
    for (const Vector2Int cell : CurrentGround().GetSpacesWithGroundType(kind, /*canReplace=*/true)) {
        // A cell with something to repair on it is not offered for decorating.
        if (const BaseItemScript* item = CurrentGround().GetItemInPosition(cell);
            item && item->GetComponent<Repairable>())
            continue;
        // The marker stores no cell of its own. Its position is the record, and ShowWhetherFree
        // and OnTapSlot turn it back into a grid point, so a marker must not be moved.
        DesignModeSlotUI* marker = Instantiate(slotWorldUITemplate, GridUtil::ToCenter(cell));
        marker->selectedImage->Owner().SetActive(false);
        marker->iconImage->sprite = icon;
        ShowWhetherFree(*marker);
        marker->onTap.Subscribe(this, [this, marker] { OnTapSlot(*marker); });
        _slotHudElements.emplace_back(marker->Owner());
    }
}

void DesignWindow::ShowWhetherFree(DesignModeSlotUI& marker) {
    // The kind's icon says "put something here": over a decoration it would only hide it.
    const Vector2Int cell = GridUtil::ToGridPoint(marker.Owner().Position());
    marker.iconImage->SetEnabled(CurrentGround().GetItemInPosition(cell) == nullptr);
}

void DesignWindow::ShowWhichSlotsAreFree() {
    for (const Ref<SceneObject>& marker : _slotHudElements) {
        if (marker)
            ShowWhetherFree(marker->RequireComponent<DesignModeSlotUI>());
    }
}

void DesignWindow::RemoveMarkers() {
    // The list is emptied as it is read, so a later showing builds new markers instead of using
    // destroyed ones.
    for (const Ref<SceneObject>& marker : std::exchange(_slotHudElements, {}))
        Destroy(marker);
}

void DesignWindow::CloseMenu() {
    IsDesignMode = false;
    RemoveMarkers();
    DefaultMenu::CloseMenu();
}

void DesignWindow::OnTapSlot(DesignModeSlotUI& slot) {
    // The old highlight goes off before the new one comes on. In the other order, tapping the
    // selected slot again would leave it without a highlight.
    if (_selectedSlotUI)
        _selectedSlotUI->selectedImage->Owner().SetActive(false);
    _selectedSlotUI = slot;
    slot.selectedImage->Owner().SetActive(true);
    CameraManager::instance->MoveCameraToLocation(slot.Owner().Position(), GlideSeconds);
    _selectedSlot = GridUtil::ToGridPoint(slot.Owner().Position());
    tabView->SetActive(true);
    PopulateTabs(*_selectedSlot);
}

// Rebuilds both tabs from scratch for one cell. It runs again after each swap, because the
// occupant, the storage and the offers may have changed.
void DesignWindow::PopulateTabs(Vector2Int cell) {
    TransformUtil::DestroyChildren(*storageItemParent);
    for (const int id : AppInterface::StoredItemManager->StoredItemCounts().Keys()) {
        if (BaseItemScript* item = ItemFactory::GetPrefabBaseItem(id); Fits(item, cell))
            AddStorageCard(*item, cell);
    }

    TransformUtil::DestroyChildren(*marketItemParent);
    for (const auto& offer : AppInterface::MarketManager->GetAvailableItems(decorationCategory)) {
        const BaseItemScript* item = offer->Item->ItemPrefab();
        if (!Fits(item, cell))
            continue;
        MarketItemView& card = *Instantiate(marketItemTemplate, marketItemParent);
        card.Owner().SetName(item->displayName);
        card.Populate(offer);
        // A purchase goes straight into the selected cell, by the same route as a stored item.
        card.ItemPurchased.Subscribe(this, [this, item, cell] { StorageItemClicked(item, cell); });
    }
}

void DesignWindow::AddStorageCard(BaseItemScript& item, Vector2Int cell) {
    CraftingItemView& card = *Instantiate(storageItemTemplate, storageItemParent);
    card.Populate(&item, 1);
    card.Clicked.Subscribe(this, [this, &item, cell] { StorageItemClicked(&item, cell); });

    const BaseItemScript* occupant = CurrentGround().GetItemInPosition(cell);
    // Compares the kind of item, not the instance, so a card is disabled when an item of its kind
    // already stands in this cell.
    if (!occupant || occupant->uniqueId != item.uniqueId)
        return;
    card.button->interactable = false;
    card.buttonText->SetText("Placed");
    // The same look as a recipe that cannot be cooked.
    card.buttonText->SetStyle(AppInterface::UIManager->compendiumMenuPrefab->recipeViewPrefab->disabledTextMat);
}

void DesignWindow::StorageItemClicked(const BaseItemScript* item, Vector2Int cell) {
    // The occupant has to leave before the new item is added, or its cells would still be taken.
    // Its effect is switched off first, since otherwise its boosts would stay counted after it is
    // gone.
    if (BaseItemScript* occupant = CurrentGround().GetItemInPosition(cell)) {
        if (auto* decoration = occupant->GetComponent<Decoration>())
            decoration->SetEffectActive(false);
        // Nothing here takes a placed item out of storage, so the occupant is added only when
        // storage holds none of its kind. A quantity of 0 becomes 1, while 1 stays 1; adding
        // without the check would gain one with every swap.
        if (occupant->StoredQuantity() == 0)
            AppInterface::StoredItemManager->AddItemID(occupant->uniqueId, 1);
        occupant->DestroySelf(/*isPermanent=*/false, /*shouldPlayVFX=*/true);
    }
    if (item)
        GameLevel::Current()->World()->AddItem(item->uniqueId, cell);
    // A decoration that covers several cells frees or takes them all.
    ShowWhichSlotsAreFree();
    // This destroys the cards, including the one whose click led here, so it comes last. The item
    // is a prefab and does not depend on its card.
    PopulateTabs(cell);
}
