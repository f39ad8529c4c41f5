#pragma once

#include "core/Exception.h"

#include <initializer_list>
#include <memory>

struct CancellationState;

struct OperationCanceledException : Exception {
    using Exception::Exception;
};

/// The listening end of a request to stop. Copyable and thread-safe; a default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    /// Throws OperationCanceledException once cancelled.
    void ThrowIfCancellationRequested() const;
    /// Blocks for that much real time, or until cancelled. True if cancelled.
    bool WaitFor(int milliseconds) const;

private:
    friend class CancellationSource;
    std::shared_ptr<CancellationState> _state;
};

/// The asking end of a request to stop. Copies share one flag.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled when any of `tokens` is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
    void Cancel();

private:
    CancellationToken _token;
};
