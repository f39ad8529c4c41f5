#pragma once

#include "game/board/level/GroundType.h"
#include "game/board/overlays/GenericTappableUI.h"
#include "game/menus/DefaultMenu.h"

class BaseItemScript;
class CraftingItemView;
class MarketCategory;
class MarketItemView;
class NumberReadoutScript;
class Sprite;
class SpriteRenderer;

/// Marks one decoration cell while design mode is on.
class DesignModeSlotUI : public GenericTappableUI {
public:
    Ref<SpriteRenderer> iconImage;
    Ref<SpriteRenderer> selectedImage;
};

/// The window in which the player fills the decoration cells.
class DesignWindow : public DefaultMenu {
public:
    /// On while the window shows. Items cannot be dragged then, and their overlays hide.
    static GameStatic<bool> IsDesignMode;

    /// The cell of the slot that was chosen last.
    const std::optional<Vector2Int>& SelectedSlot() const { return _selectedSlot; }

    void SetMenuToBeVisible(bool visible) override;
    void CloseMenu() override;
    void OnTapSlot(DesignModeSlotUI& slot);
    /// Lists the stored and the offered decorations that fit the cell.
    void PopulateTabs(Vector2Int cell);
    /// Stores what stands on the cell, and puts `item` there if there is one. It takes nothing from the pantry.
    void StorageItemClicked(const BaseItemScript* item, Vector2Int cell);

    Ref<SceneObject> tabView;
    Ref<SceneObject> storageItemParent;
    Ref<SceneObject> marketItemParent;
    Ref<NumberReadoutScript> goldReadout;
    Ref<NumberReadoutScript> gemsReadout;
    Ref<DesignModeSlotUI> slotWorldUITemplate;
    Ref<CraftingItemView> storageItemTemplate;
    Ref<MarketItemView> marketItemTemplate;
    MarketCategory* decorationCategory = nullptr;
    /// The kinds of slot, paired by position with the icons of their markers.
    std::vector<GroundType> groundTypes;
    std::vector<Sprite*> groundTypeIcons;

protected:
    void OnCreated() override;
    void OnDestroyed() override { RemoveMarkers(); }

private:
    void OnUpdate() override;
    void AddMarkers(GroundType kind, Sprite* icon);
    void RemoveMarkers();
    void AddStorageCard(BaseItemScript& item, Vector2Int cell);

    std::vector<Ref<SceneObject>> _slotHudElements;
    std::optional<Vector2Int> _selectedSlot;
    Ref<DesignModeSlotUI> _selectedSlotUI;
};
