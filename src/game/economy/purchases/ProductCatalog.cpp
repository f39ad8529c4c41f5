/*
 * Loads the list of products on sale from the game's content and finds entries by id. The
 * descriptions tie the field names in the data to the members.
 */
#include "game/economy/purchases/ProductCatalog.h"

#include "core/reflection/Describe.h"
#include "engine/content/Content.h"

DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription);

DESCRIBE(ProductDefinition)
    .Field("id", &ProductDefinition::id)
    .Field("price", &ProductDefinition::price)
    .Field("type", &ProductDefinition::type)
    .Field("storeIds", &ProductDefinition::storeIds);

DESCRIBE(ProductCatalog).Field("products", &ProductCatalog::products);

const ProductCatalog& ProductCatalog::LoadDefault() {
    return Content::Load<ProductCatalog>("Shop/ProductCatalog");
}

// Searches from the front, so the first of two equal ids wins. The pointer leads into products and
// is valid only while that list is unchanged.
const ProductDefinition* ProductCatalog::Find(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &ProductDefinition::id);
    return found == products.end() ? nullptr : &*found;
}
