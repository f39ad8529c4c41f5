#pragma once

#include "game/foundation/persistence/IPersistedObject.h"

/// Saved state of an asset. Assets load before the save does, so it registers only when it is first needed.
class PersistedOnFirstUse : public IPersistedObject {
public:
    PersistedObjectRegistrationMode RegistrationMode() const override {
        return PersistedObjectRegistrationMode::Global;
    }
    using IPersistedObject::LoadState;
    void LoadState() override {}

protected:
    void EnsureLoaded() const;

private:
    mutable bool _loaded = false;
};
