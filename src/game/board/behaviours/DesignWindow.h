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
    /// Shows the icon of the slot's kind while nothing stands on the slot.
    Ref<SpriteRenderer> iconImage;
    /// Shown, with the objects under it, on the slot that is chosen.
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

    /// The tabs of stored and offered decorations; shown once a slot is chosen.
    Ref<SceneObject> tabView;
    /// The cards of stored decorations that fit the slot are made under this.
    Ref<SceneObject> storageItemParent;
    /// The cards of offered decorations that fit the slot are made under this.
    Ref<SceneObject> marketItemParent;
    /// Shows the player's gold.
    Ref<NumberReadoutScript> goldReadout;
    /// Shows the player's gems.
    Ref<NumberReadoutScript> gemsReadout;
    /// The marker made on each decoration cell while the window shows.
    Ref<DesignModeSlotUI> slotWorldUITemplate;
    /// The card made for each stored decoration that fits.
    Ref<CraftingItemView> storageItemTemplate;
    /// The card made for each offered decoration that fits.
    Ref<MarketItemView> marketItemTemplate;
    /// The market category whose offers are the decorations on sale.
    MarketCategory* decorationCategory = nullptr;
    /// The kinds of slot, paired by position with the icons of their markers.
    std::vector<GroundType> groundTypes;
    /// The icon of the markers of the kind at the same place in `groundTypes`.
    std::vector<Sprite*> groundTypeIcons;

protected:
    void OnCreated() override;
    void OnDestroyed() override { RemoveMarkers(); }

private:
    void OnUpdate() override;
    void AddMarkers(GroundType kind, Sprite* icon);
    void ShowWhetherFree(DesignModeSlotUI& marker);
    void ShowWhichSlotsAreFree();
    void RemoveMarkers();
    /// With no slot on screen, glides the view to the slot nearest its centre.
    void BringSlotsIntoView();
    void AddStorageCard(BaseItemScript& item, Vector2Int cell);

    std::vector<Ref<SceneObject>> _slotHudElements;
    std::optional<Vector2Int> _selectedSlot;
    Ref<DesignModeSlotUI> _selectedSlotUI;
};
