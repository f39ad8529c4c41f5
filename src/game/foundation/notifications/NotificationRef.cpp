/*
 * Passes an owner's scheduling and cancelling on to NotificationManager, and remembers only the
 * id.
 */
#include "game/foundation/notifications/NotificationRef.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/NotificationManager.h"

DESCRIBE_PRIVATE(NotificationRef).ValueRecord().Field("_id", &NotificationRef::_id);

void NotificationRef::Schedule(QueuedNotification notification) {
    if (!IsValid())
        _id = AppInterface::NotificationManager->ScheduleNotification(std::move(notification));
}

void NotificationRef::Clear() {
    // The id is zeroed before the cancel runs, so listeners that it notifies already find this
    // hold empty.
    if (_id != 0)
        AppInterface::NotificationManager->CancelNotification(std::exchange(_id, 0));
}
