/*
 * Describes the four margins to reflection in the order that content lists them.
 */
#include "engine/ui/Margins.h"

#include "core/reflection/Describe.h"

DESCRIBE(Margins)
    .Uniform()
    .Field("left", &Margins::left)
    .Field("top", &Margins::top)
    .Field("right", &Margins::right)
    .Field("bottom", &Margins::bottom);
