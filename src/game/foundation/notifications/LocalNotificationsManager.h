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

    bool UserAllowedNotificationsViaGameDialog() const;
    void SetUserAllowedNotificationsViaGameDialog(bool allowed);
    DateTime LastAskedPermissionUtc() const;
    void SetLastAskedPermissionUtc(DateTime time);
    bool HasAskedPermission() const { return LastAskedPermissionUtc() != DateTime::MinValue; }

    /// Asks if the player has never answered and the wait is long enough.
    void RequestAuthorizationBasedOnTimer(TimeSpan timerDuration);
    void RequestAuthorizationInGame();

    /// The result is valid until the next one is scheduled.
    LocalNotification& ScheduleNotification(const std::string& text, DateTime localTime, const std::string& title = {});

    int MinTimerSecondsBeforeAskingUser = 300;
    std::string RequestAuthorizationTitle = "Allow Notifications?";
    std::string RequestAuthorizationQuestion = "Want to be notified when cooking is done?";
    std::string ChangeDeviceTitle = "Change Device Settings";
    std::string ChangeDeviceInstruction = "In your device's Settings, please enable Notifications.";
    std::string FullEnergyMessage = "Energy is full!";
    std::string NotPlayedOneDayMessage = "Come back, your customers miss you!";
    std::string NotPlayedTwoDaysMessage = "Come back, your customers miss you!";
    int Reminder1Seconds = 86400;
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
