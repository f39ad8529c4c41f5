#pragma once

#include "engine/content/Asset.h"

#include <vector>

/// A table of item ids, each with the weight at the same index.
class DropDistribution : public Asset {
public:
    /// The `uniqueId`s that may be drawn.
    std::vector<int> itemIds;
    /// The weight of the id at the same place in `itemIds`.
    std::vector<int> itemWeights;
};
