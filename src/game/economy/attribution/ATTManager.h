#pragma once

#include "engine/scene/Component.h"
#include "platform/Advertising.h"

/// The player's leave to track. Only iOS asks for it: elsewhere tracking is authorised and nothing is reported.
class ATTManager : public Component {
public:
    void Initialize(std::function<void(ATTStatus)> onAuthorizationStatusChange);
    /// Asks the player for leave to track, where the platform asks.
    void RequestAuthorization();
    bool CanTrack() const { return GetAuthorizationStatus() == ATTStatus::Authorized; }
    ATTStatus GetAuthorizationStatus() const;

private:
    void Report(ATTStatus status);

    std::function<void(ATTStatus)> _onAuthorizationStatusChange;
};
