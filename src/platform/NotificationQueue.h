#pragma once

#include "platform/Notifications.h"

#include <vector>

/// Collects notifications while the game has the focus, hands them to the device when it loses it, and takes them
/// back when it returns. They are not queued again: the game schedules afresh each time.
class NotificationQueue {
public:
    /// Registers the channel used by notifications that name none, and clears what an earlier run left.
    void Initialize(const NotificationChannel& channel);
    bool IsChannelEnabled() const;

    /// The result is valid until the queue next changes.
    LocalNotification& Schedule(LocalNotification notification);
    std::vector<LocalNotification>& Pending() { return _pending; }

    /// Badges are numbered in order of delivery.
    void OnFocusLost();
    void OnFocusGained();

private:
    std::string _channelId;
    std::vector<LocalNotification> _pending;
};
