/*
 * Holds a persisted object's record as a value and as a raw pointer to it, which `Adopt` sets
 * together on every load.
 */
#include "game/foundation/persistence/RecordKeeper.h"

#include "core/Exception.h"
#include "core/log/Log.h"
#include "core/nrbf/Nrbf.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"

void RecordKeeper::NotifyStateChanged() {
    StateChanged.Raise(*this);
}

void RecordKeeper::LoadState() {
    // The manager answers by calling `LoadState` with the saved record or `LoadDefaultState`;
    // manual objects are left unloaded here.
    if (RegistrationMode() != PersistedObjectRegistrationMode::Manual)
        AppInterface::PersistenceManager->RegisterPersistedObject(*this);
}

void RecordKeeper::LoadState(const Value& loadedState) {
    if (loadedState.As(RecordType())) {
        // Cloned, so that changes to the live record do not alter the one passed in.
        Adopt(Nrbf::DeepClone(loadedState));
        return;
    }
    Log::Error("The saved state of {0} is not a {1}. Loading the default state.", ID(), RecordType());
    LoadDefaultState();
}

void RecordKeeper::LoadDefaultState() {
    Adopt(RecordType().Create());
}

void RecordKeeper::Adopt(Value state) {
    _state = std::move(state);
    _record = _state.As(RecordType());
}

void* RecordKeeper::ThrowNoRecord() const {
    throw NullReferenceException(Format("The {0} has not been loaded yet.", RecordType()));
}
