#pragma once

#include "core/time/DateTime.h"

#include <optional>
#include <string>

/// How a channel's notifications make themselves known.
enum class NotificationStyle {
    /// The channel's notifications are not shown.
    None = 0,
    /// Shown quietly, with no sound.
    NoSound = 2,
    /// Shown with the device's sound.
    Default = 3,
    /// Shown with sound, and popped up over whatever is on the screen.
    Popup = 4,
};

/// A group of notifications that the player can switch off in the device's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationStyle style = NotificationStyle::Default;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    bool publicOnLockScreen = true;
};

struct LocalNotification {
    std::string title;
    std::string body;
    /// Local time, unless its kind is UTC. With none it is shown at once.
    std::optional<DateTime> deliveryTime;
    std::string channelId;
    int badgeNumber = 0;
};

/// The device's side of local notifications: it shows what it was handed when the time comes.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual bool IsChannelEnabled(const std::string& channelId) const = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    /// Drops everything that has not been shown yet.
    virtual void CancelAll() = 0;
};
