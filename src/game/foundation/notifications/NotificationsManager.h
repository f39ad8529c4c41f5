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

    /// Unused by the game; kept so that older content loads.
    bool iOSSound = false;
    /// How the notifications of the default channel make themselves known.
    NotificationStyle AndroidStyle = NotificationStyle::Default;
    /// The id of the default notification channel; changing it makes a new channel on players' devices.
    std::string DefaultAndroidChannelID = "channelIDGeneral";
    /// The name of the default channel as the device's settings show it.
    std::string DefaultAndroidChannelName = "General";
    /// The description of the default channel as the device's settings show it.
    std::string DefaultAndroidChannelDescription = "General notifications";
    /// The most notifications sent within `SecondsForRule1`; negative sets no such limit.
    int MaxNotificationsRule1 = 1;
    /// Seconds over which `MaxNotificationsRule1` counts.
    int SecondsForRule1 = 300;
    /// The most notifications sent within `SecondsForRule2`; negative sets no such limit.
    int MaxNotificationsRule2 = -1;
    /// Seconds over which `MaxNotificationsRule2` counts.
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
