/*
 * Lets a component be switched on and off and run routines that are tied to it. The scheduler
 * resumes the routines, while the component keeps handles so that it can stop them all.
 */
#include "engine/scene/Component.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/scene/World.h"

DESCRIBE_PRIVATE(Component)
    .Field("enabled", &Component::_enabled)
    .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
    .Method("SetEnabled", &Component::SetEnabled);

namespace {

Routine CallLater(float seconds, Action action) {
    co_await WaitSeconds(seconds);
    action();
}

} // namespace

Component::Component() = default;
Component::~Component() = default;

std::string Component::ToString() const {
    return _owner ? Format("{0} ({1})", _owner->Name(), GetType().Name()) : GetType().Name();
}

void Component::SetEnabled(bool enabled) {
    // Before creation the flag is only stored; later, only a real change reaches the world.
    if (std::exchange(_enabled, enabled) != enabled && _created)
        World::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying)
        return {};
    if (!_owner->IsActiveInHierarchy()) {
        Log::Error("{0} cannot start a routine while \"{1}\" is switched off.", GetType().Name(), _owner->Path());
        return {};
    }

    const std::shared_ptr<RoutineState> state = World::Current().Routines().Add(std::move(routine), *this);
    std::erase_if(_routines, [](const RoutineHandle& handle) { return handle.IsDone(); });
    // Listed before its first step, so that a routine which calls StopAllRoutines in that step
    // stops itself too.
    _routines.emplace_back(state);
    state->Resume();
    return RoutineHandle(state);
}

RoutineHandle Component::CallAfter(float seconds, Action action) {
    return StartRoutine(CallLater(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    if (_routines.empty())
        return;
    // The list is emptied first, because stopping runs destructors that may start or stop routines
    // and so change it.
    for (RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}
