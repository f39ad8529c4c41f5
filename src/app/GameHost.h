#pragma once

#include "app/Options.h"
#include "engine/content/ContentFiles.h"
#include "platform/InputEvent.h"

#include <memory>

class Engine;
class StandIns;

/// The whole game without a window: its content, its stand-ins, and one running engine after another.
/// The platform's services outlive it.
class GameHost {
public:
    explicit GameHost(Options options);
    /// Ends a running game as a crash would: call `Quit` first to let it save.
    ~GameHost();

    /// Loads all content, and throws a `ContentError` for the first fault. No game may be running.
    void CheckContent() const;

    /// Starts a game, dropping any that is running as a crash would.
    void Start();
    /// Tells the game that it is ending, and ends it in good order.
    void Quit();
    bool IsRunning() const { return _engine != nullptr; }
    bool IsPaused() const;

    void Handle(const InputEvent& event);
    /// Afterwards it restarts or quits if the game has asked to.
    void RunFrame(float seconds);

    ContentFiles& Files() { return _files; }
    StandIns& GetStandIns() const { return *_standIns; }

private:
    void HandleWindowEvent(WindowEvent event);
    void ConnectServices() const;

    Options _options;
    ContentFiles _files;
    std::unique_ptr<StandIns> _standIns;
    std::unique_ptr<Engine> _engine;
};
