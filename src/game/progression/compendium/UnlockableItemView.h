#pragma once

#include "game/kitchen/cards/CraftingItemView.h"

/// The compendium's item slot: hidden until the item is discovered, and then tapped once to claim a few coins.
class UnlockableItemView : public CraftingItemView {
public:
    static constexpr int CoinsPerDiscovery = 5;

    /// Claims the item's discovery if it is claimable. The coins fly from that point of the screen.
    static bool TryToClaim(const BaseItemScript& item, Vector3 screenPosition);

    /// Never with the rare look.
    void Populate(BaseItemScript* shownItem, int amount, const ItemSlotOptions& options = {}) override;
    void ButtonClicked() override;

    // Each is optional. A claimable item shows the first two.
    /// Shown while the discovery waits to be claimed.
    Ref<SceneObject> unlockableImage;
    /// Shown until the item is discovered and claimed.
    Ref<SceneObject> lockedImage;
    /// Shown once the item is discovered and claimed.
    Ref<SceneObject> unlockedImage;

private:
    void UpdateOverlays();
};
