#pragma once

#include "core/time/TimeSpan.h"
#include "game/foundation/persistence/PersistedObject.h"

struct VirtualTimeManagerState {
    TimeSpan skippedTime;
};

/// Keeps how far the game clock has been moved ahead of real time.
class VirtualTimeManager : public PersistedManager<VirtualTimeManagerState> {
public:
    TimeSpan SkippedTime() const { return InternalState().skippedTime; }
    void SkipTime(TimeSpan timeToSkip);
};
