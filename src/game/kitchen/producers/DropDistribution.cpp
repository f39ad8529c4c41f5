/*
 * Registers the drop table's two parallel lists for reflection.
 */
#include "game/kitchen/producers/DropDistribution.h"

#include "core/reflection/Describe.h"

DESCRIBE(DropDistribution)
    .Field("itemIds", &DropDistribution::itemIds)
    .Field("itemWeights", &DropDistribution::itemWeights);
