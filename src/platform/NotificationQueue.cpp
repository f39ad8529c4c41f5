/*
 * Holds notifications in `_pending` until the focus is lost, then sorts, numbers and hands them
 * over. `Initialize` comes first, since it sets the channel that `Schedule` fills in.
 */
#include "platform/NotificationQueue.h"

#include "platform/Platform.h"

#include <algorithm>

void NotificationQueue::Initialize(const NotificationChannel& channel) {
    _channelId = channel.id;
    Platform::Notifications().RegisterChannel(channel);
    Platform::Notifications().CancelAll();
}

bool NotificationQueue::IsChannelEnabled() const {
    return Platform::Notifications().IsChannelEnabled(_channelId);
}

LocalNotification& NotificationQueue::Schedule(LocalNotification notification) {
    if (notification.channelId.empty())
        notification.channelId = _channelId;
    return _pending.emplace_back(std::move(notification));
}

void NotificationQueue::OnFocusLost() {
    // An empty optional is less than any value, so notifications without a delivery time come
    // first; equal times keep the order they were scheduled in.
    std::ranges::stable_sort(_pending, {}, &LocalNotification::deliveryTime);
    int badgeNumber = 0;
    for (LocalNotification& notification : _pending) {
        notification.badgeNumber = ++badgeNumber;
        Platform::Notifications().Schedule(notification);
    }
    _pending.clear();
}

void NotificationQueue::OnFocusGained() {
    Platform::Notifications().CancelAll();
}
