#pragma once

#include <memory>

/// How far an operation of the engine between frames has come.
struct OperationProgress {
    float progress = 0;
    bool done = false;
};

/// Work that the engine does at the start of later frames, a few steps a frame. A routine can await it.
class AsyncOperation {
public:
    /// An operation that is done already.
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<const OperationProgress> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->done; }
    /// From 0 when it is asked for, through the share of its steps that are done, to 1 when it is over.
    float Progress() const { return IsDone() ? 1.0f : _state->progress; }
    /// The same operation, or both done from the start.
    bool operator==(const AsyncOperation&) const = default;

private:
    std::shared_ptr<const OperationProgress> _state;
};
