/*
 * Answers what an entry sells by asking its pack at the time of the call, with the entry's own
 * name and picture taking precedence, and registers the fields of both types for reflection.
 */
#include "game/economy/market/MarketCategory.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/wallet/PurchasablePack.h"

DESCRIBE(MarketCategoryItem)
    .InNamespace("Purchasing")
    .Field("pack", &MarketCategoryItem::pack, FieldFlags::Required)
    .Field("canCostGems", &MarketCategoryItem::canCostGems)
    .Field("stockPerDay", &MarketCategoryItem::stockPerDay)
    .Field("alwaysAvailable", &MarketCategoryItem::alwaysAvailable)
    .Field("overrideDisplayName", &MarketCategoryItem::overrideDisplayName)
    .Field("overrideIcon", &MarketCategoryItem::overrideIcon)
    .Field("requiredDiscoveredItem", &MarketCategoryItem::requiredDiscoveredItem);

DESCRIBE(MarketCategory)
    .InNamespace("Purchasing")
    .Field("maxItemsAvailable", &MarketCategory::maxItemsAvailable)
    .Field("items", &MarketCategory::items);

BaseItemScript* MarketCategoryItem::ItemPrefab() const {
    return pack ? pack->Contents().ItemPrefab() : nullptr;
}

int MarketCategoryItem::Quantity() const {
    return pack ? pack->Contents().Quantity() : 0;
}

std::string MarketCategoryItem::DisplayName() const {
    // The `&&` binds before the `?:`, so an entry with neither an override nor a pack returns its
    // empty override instead of reaching through a null pack.
    return overrideDisplayName.empty() && pack ? pack->Contents().DisplayName() : overrideDisplayName;
}

Sprite* MarketCategoryItem::Icon() const {
    // Same choice as in DisplayName; with no override and no pack the result is null.
    return !overrideIcon && pack ? pack->Contents().Icon() : overrideIcon;
}
