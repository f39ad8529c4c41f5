#pragma once

#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/foundation/persistence/UniqueIDManager.h"
#include "game/foundation/persistence/VirtualTimeManager.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"

/// An engine with the game clock, the id counter and a save that survives `Relaunch`.
class SavingTest : public EngineTest {
protected:
    SavingTest() { Launch(); }

    /// Spawns a manager and brings it up as start-up would.
    template <class T>
    T* AddManager(const std::string& fields = "{}") {
        Spawn("{ \"" + TypeOf<T>().Name() + "\": " + fields + " }");
        return AppInterface::FindAndInitializeManager<T>();
    }

    /// Ends the game as a crash would, and starts it again.
    void Relaunch(const std::string& settings = Enabled) {
        RestartEngine();
        Launch(settings);
    }

    static PersistenceManager& Saves() { return *AppInterface::PersistenceManager; }

private:
    static constexpr const char* Enabled = R"({ "disableSaving": false, "disableLoading": false })";

    void Launch(const std::string& settings = Enabled) {
        AppInterface::PersistenceManager = AddManager<PersistenceManager>(settings);
        AppInterface::VirtualTimeManager = AddManager<VirtualTimeManager>();
        AppInterface::UniqueIDManager = AddManager<UniqueIDManager>();
    }
};
