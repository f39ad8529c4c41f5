#pragma once

#include "core/time/TimeSpan.h"
#include "game/foundation/persistence/PersistedObject.h"

struct VirtualTimeManagerState {
    TimeSpan skippedTime;
};

/// Keeps how far the game clock has been moved ahead of real time.
class VirtualTimeManager : public PersistedManager<VirtualTimeManagerState> {
public:
    /// How far the game clock stands ahead of real time; it is kept in the save.
    TimeSpan SkippedTime() const { return InternalState().skippedTime; }
    /// Moves the game clock ahead by that much, as if the time had passed.
    void SkipTime(TimeSpan timeToSkip);
};
