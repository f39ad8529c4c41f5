/*
 * Asks the player in game whether local notifications may be sent, keeps the answer and its time
 * in a persisted component, and fills the notification queue when the app goes to the background.
 * A change in the game's own queued notifications triggers a check, and a long enough wait opens
 * the question window. On backgrounding, the stored answer and the authorization status together
 * decide whether notifications are scheduled or pending ones dropped. Init must run first, since
 * it creates the component that the state accessors dereference.
 */
#include "game/foundation/notifications/LocalNotificationsManager.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/dialogs/QuestionWindow.h"
#include "platform/Platform.h"

namespace {

using SavedState = LocalNotificationsManager::LocalNotificationsState;

void StandAlone(QuestionWindow& window) {
    window.shouldHideMenusBelowMenu = true;
    window.shouldDimBackground = true;
}

DateTime LocalTimeAfter(TimeSpan wait) {
    // The wait is added in UTC before converting, so that the conversion works on the delivery
    // moment and not on the present one. This matters when the local offset changes in between.
    return Platform::Clock().ToLocal(Platform::Clock().UtcNow() + wait);
}

} // namespace

DESCRIBE_SAVED(SavedState)
    .Field("UserAllowedNotificationsViaGameDialog", &SavedState::UserAllowedNotificationsViaGameDialog)
    .Field("LastAskedPermissionUtc", &SavedState::LastAskedPermissionUtc);

DESCRIBE(LocalNotificationsManager::PersistedLocalNotificationsState);

DESCRIBE(LocalNotificationsManager)
    .Field("MinTimerSecondsBeforeAskingUser", &LocalNotificationsManager::MinTimerSecondsBeforeAskingUser)
    .Field("RequestAuthorizationTitle", &LocalNotificationsManager::RequestAuthorizationTitle)
    .Field("RequestAuthorizationQuestion", &LocalNotificationsManager::RequestAuthorizationQuestion)
    .Field("ChangeDeviceTitle", &LocalNotificationsManager::ChangeDeviceTitle)
    .Field("ChangeDeviceInstruction", &LocalNotificationsManager::ChangeDeviceInstruction)
    .Field("FullEnergyMessage", &LocalNotificationsManager::FullEnergyMessage)
    .Field("NotPlayedOneDayMessage", &LocalNotificationsManager::NotPlayedOneDayMessage)
    .Field("NotPlayedTwoDaysMessage", &LocalNotificationsManager::NotPlayedTwoDaysMessage)
    .Field("Reminder1Seconds", &LocalNotificationsManager::Reminder1Seconds)
    .Field("Reminder2Seconds", &LocalNotificationsManager::Reminder2Seconds)
    .Property("HasAskedPermission", &LocalNotificationsManager::HasAskedPermission)
    .Property("UserAllowedNotificationsViaGameDialog",
              &LocalNotificationsManager::UserAllowedNotificationsViaGameDialog)
    .Method("RequestAuthorizationInGame", &LocalNotificationsManager::RequestAuthorizationInGame);

// Forwarding is wired before LoadState, so a change raised while loading also reaches this
// manager's subscribers. Loading in turn comes before listening to the notification manager, so
// that a queue change is not handled ahead of it.
void LocalNotificationsManager::Init() {
    _persistedState = Owner().AddComponent<PersistedLocalNotificationsState>();
    _persistedState->StateChanged.Subscribe(this, [this](IPersistedObject& state) { StateChanged.Raise(state); });
    LoadState();
    AppInterface::NotificationManager->StateChanged.Subscribe(this,
                                                              &LocalNotificationsManager::CheckForNewNotifications);
    NotificationsManager::Init();
}

void LocalNotificationsManager::LoadState() {
    // State that is already present is kept, so calling this again does not load over it.
    if (!_persistedState->HasState())
        _persistedState->LoadState();
}

bool LocalNotificationsManager::UserAllowedNotificationsViaGameDialog() const {
    return _persistedState->InternalState().UserAllowedNotificationsViaGameDialog;
}

void LocalNotificationsManager::SetUserAllowedNotificationsViaGameDialog(bool allowed) {
    // The exchange stores the new value and returns the old one, so a change is announced only
    // when they differ: false to true notifies, false to false does not.
    if (std::exchange(_persistedState->InternalState().UserAllowedNotificationsViaGameDialog, allowed) != allowed)
        _persistedState->NotifyStateChanged();
}

DateTime LocalNotificationsManager::LastAskedPermissionUtc() const {
    return _persistedState->InternalState().LastAskedPermissionUtc;
}

void LocalNotificationsManager::SetLastAskedPermissionUtc(DateTime time) {
    if (std::exchange(_persistedState->InternalState().LastAskedPermissionUtc, time) != time)
        _persistedState->NotifyStateChanged();
}

// Asking

void LocalNotificationsManager::CheckForNewNotifications() {
    // Several entries can qualify in one pass. The first starts the routine and sets `_asking`,
    // which makes the later requests do nothing.
    for (const auto& queued : AppInterface::NotificationManager->QueuedNotifications()) {
        if (queued->HasRequiredTime())
            RequestAuthorizationBasedOnTimer(queued->requiredTime - GameTime::Now());
    }
}

void LocalNotificationsManager::RequestAuthorizationBasedOnTimer(TimeSpan timerDuration) {
    if (!HasAskedPermission() && Maths::RoundToInt(timerDuration.TotalSeconds()) >= MinTimerSecondsBeforeAskingUser)
        RequestAuthorizationInGame();
}

// Asks even if the player has answered before, because the HasAskedPermission check is made only
// on the timer path. Just a question still pending or open holds it back.
void LocalNotificationsManager::RequestAuthorizationInGame() {
    if (!IsActivelyAskingAuthorizationInGame())
        _asking = StartRoutine(AskForAuthorization());
}

/// Goes by the window itself, which can be closed without an answer.
bool LocalNotificationsManager::IsActivelyAskingAuthorizationInGame() const {
    // `_asking` covers the frame between the request and the window's appearance, when `_question`
    // does not yet point at the new window. A window whose owner is doomed counts as closed.
    return _asking || (_question && !_question->Owner().IsDoomed());
}

Routine LocalNotificationsManager::AskForAuthorization() {
    co_await NextFrame();
    // The lambdas capture `this` and run whenever the player answers, so both are wrapped in Weak
    // in case the manager is gone by then.
    _question = AppInterface::UIManager->ShowQuestionWindow(
        RequestAuthorizationTitle, RequestAuthorizationQuestion, Weak(this, [this] { RecordAnswer(true); }),
        Weak(this, [this] { RecordAnswer(false); }), false, &StandAlone);
}

// The time is stored for a refusal as well. Refusing when the flag is already false changes
// nothing there, but the new time still announces a change.
void LocalNotificationsManager::RecordAnswer(bool allowed) {
    SetUserAllowedNotificationsViaGameDialog(allowed);
    SetLastAskedPermissionUtc(Platform::Clock().UtcNow());
    // Agreeing in the game cannot override a denial on the device, and OnBackgrounding needs both,
    // so the player is told what to change there.
    if (allowed && UserAuthorizationStatus() == AuthorizationStatus::Denied)
        AppInterface::UIManager->ShowAlertWindow(ChangeDeviceTitle, ChangeDeviceInstruction, {}, false, &StandAlone);
}

// Scheduling

LocalNotification& LocalNotificationsManager::ScheduleNotification(const std::string& text, DateTime localTime,
                                                                   const std::string& title) {
    LocalNotification notification;
    notification.title = title;
    notification.body = text;
    // The delivery time is local, so callers convert from game time or UTC first.
    notification.deliveryTime = localTime;
    return Queue().Schedule(std::move(notification));
}

void LocalNotificationsManager::OnBackgrounding() {
    // Both consents are required. If either is lacking, entries still pending are dropped, so that
    // none remain from a time when both were given. The queue is settled before the base class
    // handles backgrounding.
    if (UserAllowedNotificationsViaGameDialog() && UserAuthorizationStatus() == AuthorizationStatus::Authorized)
        ScheduleAll();
    else
        Queue().Pending().clear();
    NotificationsManager::OnBackgrounding();
}

void LocalNotificationsManager::ScheduleAll() {
    for (const auto& queued : AppInterface::NotificationManager->QueuedNotifications()) {
        // Required times are in game time and need their own conversion, whereas the energy and
        // reminder waits below count from the device clock.
        if (queued->HasRequiredTime())
            ScheduleNotification(queued->text, GameTime::GetLocalTimeFromGameTime(queued->requiredTime));
    }
    // No wait left means there is no refill to announce.
    if (const TimeSpan untilFull = AppInterface::EnergyManager->TimeUntilFull(); untilFull > TimeSpan::Zero)
        ScheduleNotification(FullEnergyMessage, LocalTimeAfter(untilFull));
    ScheduleReminder(NotPlayedOneDayMessage, Reminder1Seconds);
    ScheduleReminder(NotPlayedTwoDaysMessage, Reminder2Seconds);
}

// A blank text switches the reminder off. The delay counts from this backgrounding: with 3600
// seconds, leaving at 14:00 gives a reminder at 15:00.
void LocalNotificationsManager::ScheduleReminder(const std::string& text, int seconds) {
    if (!Strings::IsBlank(text))
        ScheduleNotification(text, LocalTimeAfter(TimeSpan::FromSeconds(seconds)));
}
