#pragma once

#include "game/board/items/BaseItemScript.h"

class IRandomSource;

/// A template that stands for a real item, chosen only when an item is made from it.
class DummyItem : public BaseItemScript {
public:
    /// The template it stands for now, or null.
    virtual BaseItemScript* GetRealItem() const = 0;
    virtual std::vector<BaseItemScript*> GetPossibleItems() const = 0;

    /// The icon of the item it stands for, which may differ from one call to the next.
    Sprite* Icon() const override;

protected:
    /// The template its icon shows. Showing it must not use up the chance that decides what is made.
    virtual BaseItemScript* ShownItem() const { return GetRealItem(); }
};

/// Stands for a random one of its candidates, drawn anew each time.
class RandomItemDummy : public DummyItem {
public:
    BaseItemScript* GetRealItem() const override;
    std::vector<BaseItemScript*> GetPossibleItems() const override;

    /// Chance from 0 to 1 that a candidate is drawn at all; otherwise nothing is made.
    float chanceForAnyItem = 1;
    /// The candidates, each as likely as the others; empty makes nothing.
    std::vector<Ref<BaseItemScript>> possibleItems;

protected:
    BaseItemScript* ShownItem() const override;

private:
    BaseItemScript* Draw(IRandomSource& chance) const;
};

/// Stands for the key item that the player should chase next on the current level.
class KeyItemDummy : public DummyItem {
public:
    BaseItemScript* GetRealItem() const override;
    std::vector<BaseItemScript*> GetPossibleItems() const override;

    /// How many steps further along the key item's chain.
    int itemLevelSkips = 0;
};
