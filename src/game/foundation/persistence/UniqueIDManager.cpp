/*
 * Hands out ids from a saved counter: at 0 it returns 0 and keeps 1.
 */
#include "game/foundation/persistence/UniqueIDManager.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"

#include <limits>

DESCRIBE_SAVED(UniqueIDManagerState).Field("currentID", &UniqueIDManagerState::currentID);

DESCRIBE(UniqueIDManager);

int64_t UniqueIDManager::GetUniqueID() {
    // Checked first, as the increment below would overflow; the largest `int` is never handed out.
    if (InternalState().currentID == std::numeric_limits<int>::max())
        throw OverflowException("There are no unique ids left.");
    const int id = InternalState().currentID++;
    NotifyStateChanged();
    return id;
}
