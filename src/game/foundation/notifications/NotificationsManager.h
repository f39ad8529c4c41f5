#pragma once

#include "engine/scene/Component.h"
#include "platform/NotificationQueue.h"

enum class AuthorizationStatus { NotDetermined, Denied, Authorized };

/// At most that many notifications within that time.
struct RateLimitRule {
    int MaxNotifications;
    int Seconds;
};

/// Hands pending notifications to the device when the game loses the focus, less those that are past or too close.
class NotificationsManager : public Component {
public:
    virtual void Init();

    /// A rule with a negative number is not added.
    void AddRateLimitationRule(int maxNotifications, int seconds);
    void ClearRateLimitationRules() { _rateLimitRules.clear(); }
    int PendingNotificationCount() { return static_cast<int>(_queue.Pending().size()); }
    /// Whether the device's settings let the game notify.
    AuthorizationStatus UserAuthorizationStatus() const;

    // Before and after the hand-over
    Event<> Backgrounding;
    Event<> Backgrounded;

    bool iOSSound = false;
    NotificationStyle AndroidStyle = NotificationStyle::Default;
    std::string DefaultAndroidChannelID = "channelIDGeneral";
    std::string DefaultAndroidChannelName = "General";
    std::string DefaultAndroidChannelDescription = "General notifications";
    int MaxNotificationsRule1 = 1;
    int SecondsForRule1 = 300;
    int MaxNotificationsRule2 = -1;
    int SecondsForRule2 = 1440;

protected:
    void OnApplicationFocus(bool focused) override;
    virtual void OnBackgrounding() { Backgrounding.Raise(); }
    virtual void OnBackgrounded() { Backgrounded.Raise(); }

    NotificationQueue& Queue() { return _queue; }

private:
    void ApplyRateLimits();

    NotificationQueue _queue;
    std::vector<RateLimitRule> _rateLimitRules;
    bool _initialized = false;
};
