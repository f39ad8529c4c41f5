#include "game/progression/stats/PersistedOnFirstUse.h"

#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"

void PersistedOnFirstUse::EnsureLoaded() const {
    if (_loaded)
        return;
    // A use that comes before there is a save throws here, and leaves the loading to the next one.
    PersistenceManager& persistence = *AppInterface::PersistenceManager;
    _loaded = true;
    persistence.RegisterPersistedObject(const_cast<PersistedOnFirstUse&>(*this));
}
