#pragma once

#include "core/containers/OrderedMap.h"
#include "game/foundation/notifications/QueuedNotification.h"
#include "game/foundation/persistence/PersistedObject.h"

class NotificationWindow;

using NotificationList = std::vector<std::shared_ptr<QueuedNotification>>;

struct NotificationManagerState {
    int nextNotificationID = 1;
    NotificationList queuedNotifications;
};

/// Keeps the queue of in-game notifications, and shows each as a banner when its requirements first hold.
class NotificationManager : public PersistedManager<NotificationManagerState> {
public:
    /// Returns the id that it was given.
    int ScheduleNotification(QueuedNotification notification);
    void CancelNotification(int id);
    /// In the order they were scheduled, shown or not. None is null.
    const NotificationList& QueuedNotifications() const { return InternalState().queuedNotifications; }

    using PersistedManager::LoadState;
    void LoadState(const Value& loadedState) override;

    Ref<NotificationWindow> notificationTemplate;
    Ref<SceneObject> notificationParent;

protected:
    void OnUpdate() override;

private:
    /// Dismisses a shown banner whose record's requirements no longer hold; the record stays queued and shown.
    void TakeDownOutdatedBanners();
    /// Banners lie over the HUD but never over an open window, nor over a fading alert that shares their place on a
    /// low screen: they keep their time meanwhile, unseen and untouchable.
    void KeepBannersBehindWindows();
    void ShowBanner(const std::shared_ptr<QueuedNotification>& notification);

    OrderedMap<int, Ref<NotificationWindow>> _activeNotifications;
};
