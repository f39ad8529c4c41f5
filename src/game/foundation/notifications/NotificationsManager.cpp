/*
 * Init sets up the default channel and the two configured rate limits; until then, focus changes
 * are ignored. When the focus is lost, OnBackgrounding runs first, then notifications already due
 * are dropped, the rest are thinned by the rules, and the queue is told to take over. Regaining
 * the focus only informs the queue.
 */
#include "game/foundation/notifications/NotificationsManager.h"

#include "core/reflection/Describe.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {

/// One without a delivery time is never past and never too close.
DateTime DueTime(const LocalNotification& notification) {
    return notification.deliveryTime ? Platform::Clock().ToUtc(*notification.deliveryTime) : DateTime::MaxValue;
}

// Counts the earlier notifications due less than the rule's seconds before this one. With 1 in 300
// seconds and one kept at 0, another at 200 fails and one at 300 passes. A maximum of 0 turns away
// whatever has a delivery time.
bool Passes(const RateLimitRule& rule, const LocalNotification& notification,
            const std::vector<LocalNotification>& earlier) {
    const auto isClose = [&](const LocalNotification& other) {
        return DueTime(notification) - DueTime(other) < TimeSpan::FromSeconds(rule.Seconds);
    };
    return !notification.deliveryTime || std::ranges::count_if(earlier, isClose) < rule.MaxNotifications;
}

} // namespace

DESCRIBE_ENUM(NotificationStyle, None, NoSound, Default, Popup);
DESCRIBE_ENUM(AuthorizationStatus, NotDetermined, Denied, Authorized);

DESCRIBE(NotificationsManager)
    .InNamespace("Brightleaf.Util")
    .Field("iOSSound", &NotificationsManager::iOSSound)
    .Field("AndroidStyle", &NotificationsManager::AndroidStyle)
    .Field("DefaultAndroidChannelID", &NotificationsManager::DefaultAndroidChannelID)
    .Field("DefaultAndroidChannelName", &NotificationsManager::DefaultAndroidChannelName)
    .Field("DefaultAndroidChannelDescription", &NotificationsManager::DefaultAndroidChannelDescription)
    .Field("MaxNotificationsRule1", &NotificationsManager::MaxNotificationsRule1)
    .Field("SecondsForRule1", &NotificationsManager::SecondsForRule1)
    .Field("MaxNotificationsRule2", &NotificationsManager::MaxNotificationsRule2)
    .Field("SecondsForRule2", &NotificationsManager::SecondsForRule2);

void NotificationsManager::Init() {
    _queue.Initialize(
        {DefaultAndroidChannelID, DefaultAndroidChannelName, DefaultAndroidChannelDescription, AndroidStyle});
    // With the default values only the first rule is added, since the second has a maximum of -1.
    AddRateLimitationRule(MaxNotificationsRule1, SecondsForRule1);
    AddRateLimitationRule(MaxNotificationsRule2, SecondsForRule2);
    _initialized = true;
}

void NotificationsManager::AddRateLimitationRule(int maxNotifications, int seconds) {
    if (maxNotifications >= 0 && seconds >= 0)
        _rateLimitRules.push_back({maxNotifications, seconds});
}

AuthorizationStatus NotificationsManager::UserAuthorizationStatus() const {
    // The channel is either on or off, so NotDetermined is never returned here.
    return _queue.IsChannelEnabled() ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
}

void NotificationsManager::OnApplicationFocus(bool focused) {
    if (!_initialized)
        return;
    if (focused) {
        _queue.OnFocusGained();
        return;
    }

    // Must come first: a subclass may schedule more here, and those have to pass the same checks
    // below.
    OnBackgrounding();
    const DateTime now = Platform::Clock().UtcNow();
    std::erase_if(_queue.Pending(), [now](const LocalNotification& pending) { return DueTime(pending) <= now; });
    ApplyRateLimits();
    _queue.OnFocusLost();
    OnBackgrounded();
}

void NotificationsManager::ApplyRateLimits() {
    // Passes relies on ascending due times, since a later entry would give a negative gap and
    // count as close. The stable sort lets the one queued first win among equals.
    std::ranges::stable_sort(_queue.Pending(), {}, &DueTime);
    std::vector<LocalNotification> kept;
    for (const LocalNotification& pending : _queue.Pending()) {
        // Compares with the kept ones only, so a dropped notification blocks no other. With 1 in
        // 300 seconds and due times 0, 200 and 400, the one at 200 is dropped and the one at 400
        // stays.
        if (std::ranges::all_of(_rateLimitRules,
                                [&](const RateLimitRule& rule) { return Passes(rule, pending, kept); }))
            kept.push_back(pending);
    }
    _queue.Pending() = std::move(kept);
}
