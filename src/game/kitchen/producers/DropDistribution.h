#pragma once

#include "engine/content/Asset.h"

#include <vector>

/// A table of item ids, each with the weight at the same index.
class DropDistribution : public Asset {
public:
    std::vector<int> itemIds;
    std::vector<int> itemWeights;
};
