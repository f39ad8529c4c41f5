#pragma once

#include <memory>

class ContentFiles;
class ContentLibrary;
class World;

/// One running game: its content, its scenes and its frame loop. There is one at a time, and ending it resets all
/// class-wide state. It needs the platform's services, and neither a window nor a GL context.
class Engine {
public:
    enum class Request { None, Quit, Restart };

    /// `files` outlives the engine.
    explicit Engine(const ContentFiles& files);
    Engine(const Engine&) = delete;
    /// Drops the game as a crash would: memory goes without callbacks. Call `Shutdown` first for an orderly end.
    ~Engine();

    /// Throws if no game is running.
    static Engine& Current();

    /// Advances the game by one frame of that many real seconds. Does nothing while paused.
    void RunFrame(float seconds);

    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);
    void NotifyLowMemory();
    void NotifyQuit();
    /// Ends the game in good order: every scene, the kept one last, runs its disable and destroy callbacks, then
    /// every asset its `OnUnloaded`. No frame runs afterwards.
    void Shutdown();

    /// What the game has asked for through `Application`.
    Request PendingRequest() const { return _request; }
    void SetRequest(Request request) { _request = request; }

    World& GetWorld() const { return *_world; }
    ContentLibrary& GetContent() const { return *_content; }

private:
    std::unique_ptr<ContentLibrary> _content;
    std::unique_ptr<World> _world;
    Request _request = Request::None;
    bool _paused = false;
    bool _focused = true;
    bool _ended = false;
};
