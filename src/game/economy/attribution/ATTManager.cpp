/*
 * Asks the platform for tracking permission and passes the answer to one registered callback.
 * `Prompt` decides whether there is anything to ask, and both the request and the status query
 * depend on it.
 */
#include "game/economy/attribution/ATTManager.h"

#include "core/reflection/Describe.h"
#include "platform/Platform.h"

namespace {

/// Null where the player is not asked.
ITrackingAuthorization* Prompt() {
    return Platform::Device().Facts().platform == RuntimePlatform::IOS ? Platform::TrackingAuthorization() : nullptr;
}

} // namespace

DESCRIBE_ENUM(ATTStatus, NotDetermined, Restricted, Denied, Authorized);

DESCRIBE(ATTManager).InNamespace("ATT").Method("RequestAuthorization", &ATTManager::RequestAuthorization);

void ATTManager::Initialize(std::function<void(ATTStatus)> onAuthorizationStatusChange) {
    _onAuthorizationStatusChange = std::move(onAuthorizationStatusChange);
}

void ATTManager::RequestAuthorization() {
    if (ITrackingAuthorization* prompt = Prompt())
        prompt->Request(Weak(this, &ATTManager::Report));
}

ATTStatus ATTManager::GetAuthorizationStatus() const {
    const ITrackingAuthorization* prompt = Prompt();
    // Without a prompt the status counts as authorised, so `CanTrack` is true.
    return prompt ? prompt->Status() : ATTStatus::Authorized;
}

void ATTManager::Report(ATTStatus status) {
    // Calling an empty `std::function` would throw.
    if (_onAuthorizationStatusChange)
        _onAuthorizationStatusChange(status);
}
