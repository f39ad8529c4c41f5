/*
 * Keeps the one running game in `current` and drives it frame by frame: clock and input first,
 * then queued main-thread work, the world's steps and updates with animation between them, and
 * layout last. Calls from `Application` only store a request, which waits until `PendingRequest`
 * is read. `Shutdown` is the orderly end, while the destructor tears down without it.
 */
#include "engine/Engine.h"

#include "core/Exception.h"
#include "core/tasks/MainThread.h"
#include "core/tasks/Workers.h"
#include "engine/Application.h"
#include "engine/animation/Animation.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "platform/AudioOutput.h"
#include "platform/Platform.h"

namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(const ContentFiles& files)
    : _content(std::make_unique<ContentLibrary>(files)), _world(std::make_unique<World>()) {
    // A throw here leaves `current` on the first game, since a constructor that fails runs no
    // destructor of its class.
    if (current)
        throw InvalidOperationException("A game is running already.");
    ResetGameStatics();
    current = this;
}

Engine::~Engine() {
    // Workers are joined before the queue is abandoned, so that none of them can add to it
    // afterwards.
    Workers::CancelAndJoin();
    MainThread::AbandonAll();
    // The destructors of a routine's locals may still use the world, which is out of reach once it is being released.
    _world->Routines().StopAll();
    _world.reset();
    ResetGameStatics();
    // Content goes after the world that uses it, and `current` is cleared last, so that
    // destructors run from here can still call `Engine::Current`.
    _content.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw InvalidOperationException("No game is running.");
    return *current;
}

void Engine::RunFrame(float seconds) {
    if (_paused || _ended)
        return;

    FrameClock::Current().BeginFrame(seconds);
    Input::BeginFrame();
    MainThread::Pump();
    _world->RunPendingOperations();
    _world->RunFixedSteps();
    _world->RunStarts();

    Ui::DispatchInput();
    _world->RunUpdates();
    // Sits between the two updates so that a trigger set in an update acts in the same frame, and
    // late updates such as `ParentConstraint` copy the new pose.
    Animation::Advance();
    _world->RunLateUpdates();

    Ui::FinishFrame();
    _world->RunPostLayout();
    _world->EndFrame();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused)
        return;
    if (AudioOutput* audio = Platform::Audio())
        audio->SetPaused(paused);
    _world->SendPause(paused);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        _world->SendFocus(focused);
}

void Engine::NotifyLowMemory() {
    _world->SendLowMemory();
}

void Engine::NotifyQuit() {
    _world->SendQuit();
}

void Engine::Shutdown() {
    // Set before any callback runs, so a nested or repeated call returns at once.
    if (std::exchange(_ended, true))
        return;
    _world->Shutdown();
    _content->UnloadAll();
}

void Application::Quit() {
    Engine::Current().SetRequest(Engine::Request::Quit);
}

void Application::Restart() {
    Engine::Current().SetRequest(Engine::Request::Restart);
}
