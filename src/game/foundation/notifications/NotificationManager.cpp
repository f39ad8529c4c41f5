/*
 * Each update walks the saved queue, shows a banner for a record that was not shown yet and whose
 * requirements hold, and marks that record as shown. Records stay queued until CancelNotification
 * removes them, while the banners live in a map from id to window that is not part of the saved
 * state. The shown flag is saved, so a banner does not come back after a restart. Scheduling,
 * cancelling and showing each end in NotifyStateChanged.
 */
#include "game/foundation/notifications/NotificationManager.h"

#include "core/reflection/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/NotificationWindow.h"
#include "game/menus/UIManager.h"

DESCRIBE_SAVED(NotificationManagerState)
    .Field("nextNotificationID", &NotificationManagerState::nextNotificationID)
    .Field("queuedNotifications", &NotificationManagerState::queuedNotifications);

DESCRIBE(NotificationManager)
    .Field("notificationTemplate", &NotificationManager::notificationTemplate, FieldFlags::Required)
    .Field("notificationParent", &NotificationManager::notificationParent, FieldFlags::Required);

void NotificationManager::LoadState(const Value& loadedState) {
    PersistedManager::LoadState(loadedState);
    // The loops here dereference entries unchecked, so null ones in a loaded record must go before
    // the next update.
    std::erase(InternalState().queuedNotifications, nullptr);
}

int NotificationManager::ScheduleNotification(QueuedNotification notification) {
    // The counter is saved with the queue and starts at 1, so ids go 1, 2, 3 across sessions, and
    // 0 is left to mean "none" in NotificationRef. An id set by the caller is overwritten.
    const int id = InternalState().nextNotificationID++;
    notification.id = id;
    InternalState().queuedNotifications.push_back(std::make_shared<QueuedNotification>(std::move(notification)));
    NotifyStateChanged();
    return id;
}

void NotificationManager::CancelNotification(int id) {
    if (id < 1)
        return;
    if (NotificationWindow* banner = _activeNotifications.GetOr(id))
        banner->Dismiss();
    // A banner whose time ran out destroys itself without touching this map, so its entry is
    // removed here whether or not a banner was found.
    _activeNotifications.Remove(id);
    std::erase_if(InternalState().queuedNotifications, [id](const auto& queued) { return queued->id == id; });
    NotifyStateChanged();
}

void NotificationManager::OnUpdate() {
    // This needs no saved record, so it comes before the check for one.
    KeepBannersBehindWindows();
    if (!HasState())
        return;
    TakeDownOutdatedBanners();
    // By index, since a listener may change the queue.
    for (std::size_t index = 0; index < QueuedNotifications().size(); ++index) {
        // The copied pointer keeps the record alive if a listener cancels it. An entry that then
        // slides into its place waits for the next update.
        const std::shared_ptr<QueuedNotification> notification = QueuedNotifications()[index];
        if (notification->hasShownPopup || !notification->RequirementsMet())
            continue;
        ShowBanner(notification);
        // Set before listeners are told, so that they already see the record as shown.
        notification->hasShownPopup = true;
        NotifyStateChanged();
    }
}

// A banner that says a trade is available is wrong once the goods have gone. Its record stays queued, for its owner,
// the travel map and the device's notifications, and keeps its shown flag, so the banner does not come back.
void NotificationManager::TakeDownOutdatedBanners() {
    for (const std::shared_ptr<QueuedNotification>& notification : QueuedNotifications()) {
        NotificationWindow* banner = _activeNotifications.GetOr(notification->id);
        // With requiredItemCount 3, a fall in stock from 3 to 2 takes the banner down.
        if (!banner || notification->RequirementsMet())
            continue;
        banner->Dismiss();
        _activeNotifications.Remove(notification->id);
    }
}

void NotificationManager::KeepBannersBehindWindows() {
    CanvasGroup* group = notificationParent->GetComponent<CanvasGroup>();
    if (!group)
        group = &notificationParent->AddComponent<CanvasGroup>();
    UIManager* windows = AppInterface::UIManager;
    const bool aside = windows && (windows->AnyNonOverlayWindowOpen() ||
                                   windows->IsFadingAlertWithin(RectTransform::Of(*notificationParent).ScreenRect()));
    // Nothing here pauses a banner's lifetime, so one can run out while it is hidden.
    group->alpha = aside ? 0 : 1;
    group->interactable = group->blocksRaycasts = !aside;
}

void NotificationManager::ShowBanner(const std::shared_ptr<QueuedNotification>& notification) {
    NotificationWindow* banner = Instantiate(notificationTemplate, notificationParent);
    banner->notificationText->SetText(notification->text);
    // The capture shares ownership of the record, so a click still works after the queue has
    // dropped it.
    banner->clickButton->onClick.Subscribe(banner, [notification] { notification->ClickAction(); });
    _activeNotifications[notification->id] = banner;
}
