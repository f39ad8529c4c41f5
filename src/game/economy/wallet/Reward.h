#pragma once

#include "core/maths/Vectors.h"
#include "core/object/Ref.h"

#include <string>
#include <vector>

class BaseItemScript;
class Sprite;

/// A bundle of goods that is handed out in one go.
struct Reward {
    // What stands for the whole bundle in a list: its first item, or else its most precious currency.
    /// The bundle's first item; empty when it has no item.
    BaseItemScript* ItemPrefab() const;
    /// How many of that item, or else of its most precious currency.
    int Quantity() const;
    /// The name of that item, or else of that currency.
    std::string DisplayName() const;
    /// The icon of that item, or else of that currency.
    Sprite* Icon() const;

    /// Items arrive at once; currencies fly to the HUD and count as they land. With `fromUI` the source is a point on
    /// the screen. It logs nothing: that is `LogGranted`.
    void GrantContents(Vector3 dooberSource, bool fromUI) const;
    void LogGranted(const std::string& source, const BaseItemScript* fromItem) const;

    /// Delivers items to the pantry, or else to the board, or else to the overflow bubble.
    static void SpawnItem(BaseItemScript& item, int amount, Vector3 position, bool fromUI);

    /// The gold.
    int goldAmount = 0;
    /// The gems.
    int gemsAmount = 0;
    /// The energy.
    int energyAmount = 0;
    /// The experience.
    int expAmount = 0;
    /// Paired with `itemAmounts` by position. An entry may be empty.
    std::vector<Ref<BaseItemScript>> items{};
    /// How many of each of `items`.
    std::vector<int> itemAmounts{};
};
