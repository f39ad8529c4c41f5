/*
 * Keeps one set of expiring credentials and replaces it when the corrected clock passes the stored
 * expiration. Both ways of getting credentials meet in Refresh, which holds the mutex while it
 * checks the kept state, calls the derived class's generator, validates the answer and stores it.
 * The margin is subtracted once, on acceptance, so later checks compare the stored time with no
 * further margin. Disposal is a separate atomic flag, tested before the lock is taken.
 */
#include "varka/credentials/RefreshingVarkaCredentials.h"

#include "core/tasks/Workers.h"
#include "platform/Platform.h"
#include "varka/VarkaExceptions.h"
#include "varka/diagnostics/Logger.h"
#include "varka/util/VarkaSDKUtils.h"

namespace Varka {
namespace {

constexpr Logger RefreshLog("RefreshingVarkaCredentials");

std::string LocalText(DateTime time) {
    return RoundTripText(Platform::Clock().ToLocal(time));
}

} // namespace

DateTime AsUtc(DateTime time) {
    // Only a local time needs converting. For the other kinds the clock reading stays the same and
    // is merely marked as UTC.
    if (time.Kind() == DateTimeKind::Local)
        return Platform::Clock().ToUtc(time);
    return time.WithKind(DateTimeKind::Utc);
}

std::string RoundTripText(DateTime time) {
    return time.ToString(DateFormats::RoundTrip);
}

bool RefreshingVarkaCredentials::CredentialsRefreshState::IsExpiredWithin(TimeSpan margin) const {
    // The comparison is strict: at the exact moment of expiration the credentials still count as
    // valid.
    return VarkaSDKUtils::CorrectedUtcNow() > AsUtc(expiration) - margin;
}

RefreshingVarkaCredentials::~RefreshingVarkaCredentials() = default;

TimeSpan RefreshingVarkaCredentials::PreemptExpiryTime() const {
    return TimeSpan(_preemptExpiryTicks);
}

void RefreshingVarkaCredentials::SetPreemptExpiryTime(TimeSpan value) {
    if (value < TimeSpan::Zero)
        throw ArgumentOutOfRangeException("PreemptExpiryTime cannot be negative (Parameter 'value')");
    // Affects sets accepted from now on. The kept set already had the earlier margin taken off its
    // expiration, and that isn't recalculated.
    _preemptExpiryTicks = value.Ticks();
}

std::optional<ImmutableCredentials> RefreshingVarkaCredentials::GetCredentials() {
    return Refresh([this] { return GenerateNewCredentials(); });
}

Task<std::optional<ImmutableCredentials>> RefreshingVarkaCredentials::GetCredentialsAsync() {
    // Makes a disposed provider throw in the caller at once and not through the task. Refresh
    // checks again, since disposal may come before the worker starts.
    ThrowIfDisposed();
    return Workers::Run([this](const CancellationToken&) {
        return Refresh([this] { return GenerateNewCredentialsAsync().Result(); });
    });
}

template <typename Generate>
std::optional<ImmutableCredentials> RefreshingVarkaCredentials::Refresh(const Generate& generate) {
    ThrowIfDisposed();
    // Stays locked through the generation, so threads that arrive meanwhile wait and then use its
    // result. A generator must not call GetCredentials, ClearCredentials or ShouldUpdate on the
    // same provider, because the mutex is not recursive.
    const std::lock_guard lock(_updateGeneratedCredentialsMutex);
    if (ShouldUpdateState(_currentState, PreemptExpiryTime())) {
        // The new state is built and checked in a local variable. If generating or validating
        // throws, `_currentState` is untouched, and the next call tries again.
        std::optional<CredentialsRefreshState> state = generate();
        UpdateToGeneratedCredentials(state, PreemptExpiryTime());
        _currentState = std::move(state);
    }
    return _currentState->credentials;
}

void RefreshingVarkaCredentials::ClearCredentials() {
    const std::lock_guard lock(_updateGeneratedCredentialsMutex);
    _currentState.reset();
}

void RefreshingVarkaCredentials::Dispose() {
    Dispose(true);
}

// A derived class that overrides only the asynchronous form still ends here when GetCredentials is
// called. Overriding this one serves both, since the default asynchronous form calls it.
RefreshingVarkaCredentials::CredentialsRefreshState RefreshingVarkaCredentials::GenerateNewCredentials() {
    throw NotImplementedException("The method or operation is not implemented.");
}

Task<RefreshingVarkaCredentials::CredentialsRefreshState> RefreshingVarkaCredentials::GenerateNewCredentialsAsync() {
    return Workers::Run([this](const CancellationToken&) { return GenerateNewCredentials(); });
}

void RefreshingVarkaCredentials::Dispose(bool) {
    // Sets the flag without taking the lock, so it doesn't wait for a generation under way, and a
    // call already past its check can still return credentials.
    _disposed = true;
}

bool RefreshingVarkaCredentials::ShouldUpdate() const {
    const std::lock_guard lock(_updateGeneratedCredentialsMutex);
    return ShouldUpdateState(_currentState, PreemptExpiryTime());
}

bool RefreshingVarkaCredentials::ShouldUpdateState(const std::optional<CredentialsRefreshState>& state,
                                                   TimeSpan margin) {
    if (!state || !state->credentials)
        return true;
    // Zero is right for a kept state, whose margin is already gone, and for a fresh one, which is
    // judged here by its real expiration. `margin` serves only the log message.
    if (!state->IsExpiredWithin(TimeSpan::Zero))
        return false;
    RefreshLog.InfoFormat("Determined refreshing credentials should update. Expiration time: {0}, Current time: {1}",
                          RoundTripText(AsUtc(state->expiration + margin)),
                          RoundTripText(VarkaSDKUtils::CorrectedUtcNow()));
    return true;
}

void RefreshingVarkaCredentials::UpdateToGeneratedCredentials(std::optional<CredentialsRefreshState>& state,
                                                              TimeSpan margin) {
    // Runs before the margin is subtracted, so only credentials that are missing or truly expired
    // are refused.
    if (ShouldUpdateState(state, margin)) {
        if (!state || !state->credentials)
            throw VarkaClientException("Unable to generate temporary credentials");
        throw VarkaClientException(
            Format("The retrieved credentials have already expired: Now = {0}, Credentials expiration = {1}",
                   LocalText(VarkaSDKUtils::CorrectedUtcNow()), RoundTripText(state->expiration)));
    }

    // Credentials made at 11:00 that expire at 11:03, with a margin of five minutes, are stored as
    // ending at 10:58. They are accepted and returned with the message below, but the next call
    // generates again.
    state->expiration -= margin;
    if (state->IsExpiredWithin(TimeSpan::Zero))
        RefreshLog.InfoFormat("The preempt expiry time is set too high: Current time = {0}, Credentials expiry time = "
                              "{1}, Preempt expiry time = {2}.",
                              LocalText(VarkaSDKUtils::CorrectedUtcNow()), RoundTripText(state->expiration),
                              margin.ToString());
}

void RefreshingVarkaCredentials::ThrowIfDisposed() const {
    if (_disposed)
        throw ObjectDisposedException("RefreshingVarkaCredentials");
}

} // namespace Varka
