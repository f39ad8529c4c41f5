#pragma once

#include "core/object/Ref.h"
#include "engine/scene/Routine.h"

#include <optional>
#include <vector>

/// One started routine, with the routines nested in it, and what it waits for.
class RoutineState {
public:
    /// The points of a frame at which routines resume.
    enum class Moment { FixedStep, AfterUpdate, EndOfFrame };

    RoutineState(Routine routine, const Object& owner);

    bool IsDone() const { return _stopped || !_root; }
    bool IsDue(Moment moment) const;
    /// Runs to the next wait or to the end.
    void Resume();
    void Stop();

private:
    friend class Routine::promise_type;

    void Finish();

    std::optional<Routine> _root;
    /// The innermost routine: the one to resume.
    Routine::Handle _current;
    Ref<const Object> _owner;
    bool _running = false;
    bool _waiting = false;
    bool _stopped = false;

    Wait::Kind _waitKind = Wait::Kind::Frame;
    int _waitFrame = 0;
    double _wakeTime = 0;
    const void* _operation = nullptr;
    bool (*_isOperationDone)(const void*) = nullptr;
};

/// Owns the running routines and resumes them in the order they were started.
class RoutineScheduler {
public:
    /// The routine has not run yet, so that its owner can note the handle first.
    std::shared_ptr<RoutineState> Add(Routine routine, const Object& owner);
    void Resume(RoutineState::Moment moment);
    void StopAll();

private:
    std::vector<std::shared_ptr<RoutineState>> _routines;
};
