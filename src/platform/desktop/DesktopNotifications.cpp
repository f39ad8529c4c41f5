/*
 * Keeps scheduled notifications sorted by due time in UTC and hands them to the presenter from a
 * background thread. `Schedule` and `CancelAll` change the map under the mutex, and `Deliver`
 * takes entries out under it.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/desktop/Programs.h"

namespace {

constexpr const char* Notifier = "notify-send";
/// The wall clock is looked at again this often, since it can be set and runs on while the machine sleeps.
constexpr std::chrono::seconds CheckInterval{1};

} // namespace

DesktopNotifications::DesktopNotifications(std::shared_ptr<IClock> clock, Presenter presenter)
    : _clock(std::move(clock)), _presenter(std::move(presenter)) {
    // `_courier` is the last member, so the thread starts when the others exist and is stopped and
    // joined before they go.
    if (_presenter)
        _courier = std::jthread([this](const std::stop_token& stop) { Deliver(stop); });
}

DesktopNotifications::Presenter DesktopNotifications::SystemPresenter(const std::string& appName) {
    if (!IsProgramInstalled(Notifier))
        return nullptr;
    return [appName](const LocalNotification& notification) {
        const std::string& title = notification.title.empty() ? appName : notification.title;
        // The "--" ends the options, so a title that begins with a dash is still shown as text.
        LaunchProgram({Notifier, "--app-name=" + appName, "--", title, notification.body});
    };
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    const DateTime due = notification.deliveryTime ? _clock->ToUtc(*notification.deliveryTime) : _clock->UtcNow();
    std::lock_guard lock(_mutex);
    _waiting.emplace(due, notification);
    _changed.notify_one();
}

void DesktopNotifications::CancelAll() {
    std::lock_guard lock(_mutex);
    _waiting.clear();
}

void DesktopNotifications::Deliver(const std::stop_token& stop) {
    const auto isDue = [this] { return !_waiting.empty() && _waiting.begin()->first <= _clock->UtcNow(); };
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        // Wakes on a new entry, a stop request or the interval, and gives false if nothing is due.
        if (!_changed.wait_for(lock, stop, CheckInterval, isDue))
            continue;
        const auto due = _waiting.extract(_waiting.begin());
        // Unlocked first, so a slow presenter does not hold up `Schedule`. From here `CancelAll`
        // can no longer stop this notification.
        lock.unlock();
        _presenter(due.mapped());
    }
}
