#pragma once

#include "game/foundation/notifications/NotificationsManager.h"
#include "game/foundation/persistence/PersistedObject.h"

class QuestionWindow;

/// Reminds the player of dishes, energy and the game itself while it is in the background. It asks first.
class LocalNotificationsManager : public NotificationsManager, public IManager, public IPersistedObject {
public:
    struct LocalNotificationsState {
        bool UserAllowedNotificationsViaGameDialog = false;
        /// When the player answered; empty until then.
        DateTime LastAskedPermissionUtc;
    };

    /// Holds the manager's record, and gives it its key in the save.
    class PersistedLocalNotificationsState : public PersistedManager<LocalNotificationsState> {
    public:
        using PersistedManager::InternalState;
    };

    void Initialize() override { Init(); }
    void Init() override;

    Value State() const override { return _persistedState->State(); }
    std::string ID() const override { return _persistedState->ID(); }
    PersistedObjectRegistrationMode RegistrationMode() const override { return _persistedState->RegistrationMode(); }
    void LoadState() override;
    void LoadState(const Value& loadedState) override { _persistedState->LoadState(loadedState); }
    void LoadDefaultState() override { _persistedState->LoadDefaultState(); }

    /// The player's answer to the game's question about notifications: yes is true; false also before any answer.
    bool UserAllowedNotificationsViaGameDialog() const;
    void SetUserAllowedNotificationsViaGameDialog(bool allowed);
    DateTime LastAskedPermissionUtc() const;
    void SetLastAskedPermissionUtc(DateTime time);
    /// True once the player has answered the game's question about notifications.
    bool HasAskedPermission() const { return LastAskedPermissionUtc() != DateTime::MinValue; }

    /// Asks if the player has never answered and the wait is long enough.
    void RequestAuthorizationBasedOnTimer(TimeSpan timerDuration);
    /// Asks the player, in the game's own window, whether to allow notifications, unless it is asking already.
    void RequestAuthorizationInGame();

    /// The result is valid until the next one is scheduled.
    LocalNotification& ScheduleNotification(const std::string& text, DateTime localTime, const std::string& title = {});

    /// The shortest wait, in seconds, that makes the game ask for notifications; shorter waits never ask.
    int MinTimerSecondsBeforeAskingUser = 300;
    /// The title of the game's question about notifications.
    std::string RequestAuthorizationTitle = "Allow Notifications?";
    /// The text of the game's question about notifications.
    std::string RequestAuthorizationQuestion = "Want to be notified when cooking is done?";
    /// The title of the alert shown when the player says yes but the device's settings forbid notifications.
    std::string ChangeDeviceTitle = "Change Device Settings";
    /// The text of that alert, which says how to allow notifications in the device's settings.
    std::string ChangeDeviceInstruction = "In your device's Settings, please enable Notifications.";
    /// The notification sent for the moment that energy will be full again.
    std::string FullEnergyMessage = "Energy is full!";
    /// The reminder sent after `Reminder1Seconds` away; empty sends none.
    std::string NotPlayedOneDayMessage = "Come back, your customers miss you!";
    /// The reminder sent after `Reminder2Seconds` away; empty sends none.
    std::string NotPlayedTwoDaysMessage = "Come back, your customers miss you!";
    /// Seconds after the game goes into the background at which the first reminder comes.
    int Reminder1Seconds = 86400;
    /// Seconds after the game goes into the background at which the second reminder comes.
    int Reminder2Seconds = 172800;

protected:
    void OnBackgrounding() override;

private:
    void CheckForNewNotifications();
    bool IsActivelyAskingAuthorizationInGame() const;
    Routine AskForAuthorization();
    void RecordAnswer(bool allowed);
    void ScheduleAll();
    void ScheduleReminder(const std::string& text, int seconds);

    Ref<PersistedLocalNotificationsState> _persistedState;
    RoutineHandle _asking;
    Ref<QuestionWindow> _question;
};
