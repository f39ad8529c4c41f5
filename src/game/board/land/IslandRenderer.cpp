/*
 * Gathers the grid points of the land areas below its object on start, shared cells once, for
 * drawing together.
 */
#include "game/board/land/IslandRenderer.h"

#include "core/containers/OrderedSet.h"
#include "core/reflection/Describe.h"
#include "game/board/land/UnlockArea.h"

DESCRIBE(IslandRenderer);

void IslandRenderer::OnStart() {
    OrderedSet<Vector2Int> cells;
    for (const UnlockArea* area : GetComponentsInChildren<UnlockArea>())
        cells.AddAll(area->gridPoints());
    SetCells(cells.ToVector());
}
