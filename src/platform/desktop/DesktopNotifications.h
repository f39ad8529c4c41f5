#pragma once

#include "platform/Clock.h"
#include "platform/Notifications.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

/// Shows notifications when they fall due, from a thread of its own, because a minimised game runs no frames.
/// Those still waiting when the game quits are dropped.
class DesktopNotifications : public INotifications {
public:
    using Presenter = std::function<void(const LocalNotification&)>;

    /// With no presenter, every channel is disabled.
    DesktopNotifications(std::shared_ptr<IClock> clock, Presenter presenter);

    /// The presenter that uses `notify-send`, or none where that is not installed.
    static Presenter SystemPresenter(const std::string& appName);

    void RegisterChannel(const NotificationChannel&) override {}
    bool IsChannelEnabled(const std::string&) const override { return _presenter != nullptr; }
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

private:
    void Deliver(const std::stop_token& stop);

    std::shared_ptr<IClock> _clock;
    Presenter _presenter;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::multimap<DateTime, LocalNotification> _waiting;
    std::jthread _courier;
};
