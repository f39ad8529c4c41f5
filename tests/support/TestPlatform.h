#pragma once

#include "platform/desktop/CurlHttp.h"
#include "support/fakes/FakeServices.h"
#include "support/fakes/FaultyFileSystem.h"
#include "support/fakes/ManualClock.h"
#include "support/fakes/ScriptedRandom.h"
#include "support/fakes/TemporaryFolder.h"

/// Installs a device that is wholly under the caller's control for as long as it lives.
/// It needs no test framework, so the windowless driver uses it too.
class TestPlatform {
    // Declared first because the files are made inside it.
    TemporaryFolder _temporary;

public:
    /// With no data folder it uses a temporary one.
    explicit TestPlatform(const std::filesystem::path& dataFolder = {}, uint64_t seed = 1)
        : random(seed),
          cosmeticRandom(CosmeticSeed(seed)),
          files(dataFolder.empty() ? _temporary.Path() : dataFolder),
          preferences(Borrow(files), DataFolder() / PreferenceStore::FileName),
          _services({Borrow(clock), Borrow(random), Borrow(cosmeticRandom), Borrow(files), Borrow(preferences),
                     Borrow(device), Borrow(environment), Borrow(notifications), Borrow(shell), Borrow(http)}) {}

    std::filesystem::path DataFolder() const { return files.PersistentFolder(); }

    ManualClock clock;
    /// What decides the game's outcomes.
    ScriptedRandom random;
    /// What only decorates; queued results for `random` never reach it.
    SeededRandom cosmeticRandom;
    FaultyFileSystem files;
    PreferenceStore preferences;
    FakeDevice device;
    FakeEnvironment environment;
    RecordingNotifications notifications;
    RecordingShell shell;
    /// The real client: tests talk to servers on the loopback address.
    CurlHttp http;

private:
    template <class T>
    static std::shared_ptr<T> Borrow(T& member) {
        return {std::shared_ptr<T>(), &member};
    }

    PlatformServices _services;
};
