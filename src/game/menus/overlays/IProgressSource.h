#pragma once

#include "core/time/TimeSpan.h"

/// Timed work on a board item, as its progress timer sees it.
class IProgressSource {
public:
    virtual ~IProgressSource() = default;

    virtual TimeSpan TotalTime() const = 0;
    virtual TimeSpan TimeRemaining() const = 0;
    virtual bool ExpeditingEnabled() const = 0;
    /// Negative for unlimited.
    virtual int UsesRemaining() const = 0;
    virtual void CompleteNow() = 0;
};
