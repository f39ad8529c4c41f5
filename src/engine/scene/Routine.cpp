/*
 * Drives coroutines that wait for frames, times or operations. A wait is noted in the routine's
 * shared state, and the scheduler asks each state at every moment of the frame whether it is due.
 * Nested routines share the state of the outermost one, and only the innermost is resumed.
 */
#include "engine/scene/Routine.h"

#include "core/object/Guarded.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/RoutineScheduler.h"

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
    // An error in a nested routine comes out at the co_await of the routine that awaited it.
    if (nested.promise()._error)
        std::rethrow_exception(nested.promise()._error);
}

void Routine::promise_type::Suspend(Wait wait) {
    const FrameClock& clock = FrameClock::Current();
    _state->_waiting = true;
    _state->_waitKind = wait.kind;
    _state->_waitFrame = clock.frame;
    _state->_wakeTime = (wait.kind == Wait::Kind::RealSeconds ? clock.unscaledNow : clock.now) + wait.seconds;
    _state->_operation = nullptr;
}

void Routine::promise_type::Poll(const void* operation, bool (*isDone)(const void*)) {
    // Suspend clears the operation, so it must come before the two lines that set it. The pointer
    // is stored as it is, and its target must last until the wait ends.
    Suspend(NextFrame());
    _state->_operation = operation;
    _state->_isOperationDone = isDone;
}

void Routine::promise_type::Enter(Handle nested) {
    nested.promise()._state = _state;
    nested.promise()._parent = Handle::from_promise(*this);
    // No wait is noted here, so the loop in RoutineState::Resume goes straight on into the nested
    // routine.
    _state->_current = nested;
}

bool RoutineHandle::IsDone() const {
    const auto state = _state.lock();
    return !state || state->IsDone();
}

void RoutineHandle::Stop() {
    if (const auto state = _state.lock())
        state->Stop();
}

RoutineState::RoutineState(Routine routine, const Object& owner)
    : _root(std::move(routine)), _current(_root->_handle), _owner(owner) {
    _current.promise()._state = this;
}

bool RoutineState::IsDue(Moment moment) const {
    if (IsDone() || _running)
        return false;

    const FrameClock& clock = FrameClock::Current();
    // A wait begun in frame 10 can end in frame 11 at the earliest, even one of zero seconds. One
    // of 0.5 seconds begun at 5.0 ends after the updates of the first later frame whose clock has
    // reached 5.5. Waits for a fixed step or the end of the frame may end in the same frame.
    const bool inLaterFrame = moment == Moment::AfterUpdate && clock.frame > _waitFrame;
    switch (_waitKind) {
    case Wait::Kind::Frame: return inLaterFrame && (!_operation || _isOperationDone(_operation));
    case Wait::Kind::Seconds: return inLaterFrame && clock.now >= _wakeTime;
    case Wait::Kind::RealSeconds: return inLaterFrame && clock.unscaledNow >= _wakeTime;
    case Wait::Kind::FixedStep: return moment == Moment::FixedStep;
    case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

// Nested routines are entered and left from this loop, so the stack does not grow with them.
void RoutineState::Resume() {
    _running = true;
    _waiting = false;
    while (_current && !_waiting) {
        const Routine::Handle routine = _current;
        routine.resume();
        // A finished routine hands over to the one that awaited it, in the same pass. The
        // outermost has no parent, which ends the loop.
        if (routine.done())
            _current = routine.promise()._parent;
    }
    _running = false;

    if (!_current || _stopped)
        Finish();
}

void RoutineState::Stop() {
    _stopped = true;
    // A running coroutine must not be destroyed under its own feet, so a stop from inside takes
    // effect when Resume leaves its loop, at the next wait or the end.
    if (!_running)
        Finish();
}

void RoutineState::Finish() {
    if (!_root)
        return;
    // Taken out first, because the destructors of its locals may stop it again.
    const Routine root = std::move(*_root);
    _root.reset();
    // An error that no routine caught is reported here, through the guard, on behalf of the owner.
    if (const std::exception_ptr error = root._handle.promise()._error)
        RunGuarded([&] { std::rethrow_exception(error); }, _owner);
}

std::shared_ptr<RoutineState> RoutineScheduler::Add(Routine routine, const Object& owner) {
    return _routines.emplace_back(std::make_shared<RoutineState>(std::move(routine), owner));
}

void RoutineScheduler::Resume(RoutineState::Moment moment) {
    // Routines that start meanwhile wait for the next pass.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        // Refers to the state itself and not to its slot, so it stays good if a routine started
        // meanwhile makes the list grow.
        RoutineState& routine = *_routines[i];
        if (routine.IsDue(moment))
            routine.Resume();
    }
    std::erase_if(_routines, [](const auto& routine) { return routine->IsDone(); });
}

void RoutineScheduler::StopAll() {
    for (const auto& routine : std::exchange(_routines, {}))
        routine->Stop();
}
