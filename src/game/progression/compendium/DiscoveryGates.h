#pragma once

#include "game/board/items/DummyItem.h"
#include "game/board/items/ItemComponent.h"

/// Stands for a ribbon of the first ribbon chain that the player has not finished.
class RibbonDummy : public DummyItem {
public:
    BaseItemScript* GetRealItem() const override;
    std::vector<BaseItemScript*> GetPossibleItems() const override;

    /// How many steps along that chain.
    int itemLevelSkips = 0;
};

/// Swaps its item for another once the end of its merge chain has been discovered.
class ReplaceIfLastItemDiscovered : public ItemComponent {
public:
    /// The item that takes its place, on the same cell.
    Ref<BaseItemScript> replaceWith;

protected:
    void OnStart() override;

private:
    void ReplaceIfDue();

    Ref<BaseItemScript> _lastMergeItem;
};

/// Switches its object off if an item is undiscovered when it starts. A later discovery does not bring it back.
class SetInacativeIfNotDiscovered : public Component {
public:
    /// The item that must be discovered; empty keeps the object on.
    Ref<BaseItemScript> requiredDiscoveredItem;

protected:
    void OnStart() override;
};
