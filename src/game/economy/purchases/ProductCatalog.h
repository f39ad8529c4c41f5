#pragma once

#include "engine/content/Asset.h"
#include "platform/Store.h"

/// Everything that the app sells for real money.
class ProductCatalog : public Asset {
public:
    static const ProductCatalog& LoadDefault();

    /// Null if it has none of that id.
    const ProductDefinition* Find(std::string_view id) const;

    /// Every product that the store sells, with its id and price.
    std::vector<ProductDefinition> products;
};
