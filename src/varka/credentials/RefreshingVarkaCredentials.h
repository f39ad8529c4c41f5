#pragma once

#include "core/Exception.h"
#include "core/time/DateTime.h"
#include "varka/auth/VarkaCredentials.h"

#include <mutex>

namespace Varka {

struct NotImplementedException : Exception {
    using Exception::Exception;
};

/// A point in time as UTC: one of unspecified kind is taken to be UTC already.
DateTime AsUtc(DateTime time);
/// The form in which the credential providers write a moment into their messages.
std::string RoundTripText(DateTime time);

/// The base of every provider whose credentials expire. It keeps one set, and makes a new one once the corrected
/// clock passes its expiration less `PreemptExpiryTime`. Callers on any thread share one generation at a time.
class RefreshingVarkaCredentials : public VarkaCredentials {
public:
    struct CredentialsRefreshState {
        CredentialsRefreshState() = default;
        CredentialsRefreshState(ImmutableCredentials credentials, DateTime expiration)
            : credentials(std::move(credentials)), expiration(expiration) {}

        /// Whether the corrected clock is past the expiration less `margin`.
        bool IsExpiredWithin(TimeSpan margin) const;

        std::optional<ImmutableCredentials> credentials;
        /// Once accepted, with the pre-emption margin already taken off.
        DateTime expiration;
    };

    ~RefreshingVarkaCredentials() override;

    TimeSpan PreemptExpiryTime() const;
    /// Throws ArgumentOutOfRangeException for a negative duration.
    void SetPreemptExpiryTime(TimeSpan value);

    /// A copy of the kept credentials, made anew first when they have expired. A failure keeps the old ones.
    std::optional<ImmutableCredentials> GetCredentials() override;
    /// The same, on a worker, awaiting `GenerateNewCredentialsAsync`. The provider must outlive the task.
    Task<std::optional<ImmutableCredentials>> GetCredentialsAsync() override;
    /// The next call makes new credentials.
    virtual void ClearCredentials();
    /// Later calls throw ObjectDisposedException.
    void Dispose();

protected:
    RefreshingVarkaCredentials() = default;

    virtual CredentialsRefreshState GenerateNewCredentials();
    /// By default `GenerateNewCredentials` on a worker.
    virtual Task<CredentialsRefreshState> GenerateNewCredentialsAsync();
    virtual void Dispose(bool disposing);

    /// Whether the next call makes new credentials. Not for use inside a generation, which holds the lock.
    bool ShouldUpdate() const;

private:
    static bool ShouldUpdateState(const std::optional<CredentialsRefreshState>& state, TimeSpan margin);
    static void UpdateToGeneratedCredentials(std::optional<CredentialsRefreshState>& state, TimeSpan margin);
    void ThrowIfDisposed() const;
    template <typename Generate>
    std::optional<ImmutableCredentials> Refresh(const Generate& generate);

    /// Held while the kept state is examined and made anew.
    mutable std::mutex _updateGeneratedCredentialsMutex;
    std::optional<CredentialsRefreshState> _currentState;
    std::atomic<int64_t> _preemptExpiryTicks = 0;
    std::atomic<bool> _disposed = false;
};

} // namespace Varka
