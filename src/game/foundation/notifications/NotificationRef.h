#pragma once

#include "core/object/Object.h"
#include "game/foundation/notifications/QueuedNotification.h"

/// An owner's hold on at most one queued notification. It is kept in the owner's saved record.
class NotificationRef {
public:
    bool IsValid() const { return _id > 0; }
    /// Does nothing if it holds one already.
    void Schedule(QueuedNotification notification);
    void Clear();

private:
    friend Description<NotificationRef>;

    int _id = 0;
};
