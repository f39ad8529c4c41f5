/*
 * Stands in for the device, environment, notifications and shell with plain public members. A test
 * sets the members that the getters answer from, and reads back the lists that the recording
 * classes fill. Nothing here reaches the real system, and apart from the network flag nothing is
 * synchronised between threads.
 */
#pragma once

#include "platform/Platform.h"

#include <atomic>

/// A mid-range Android phone whose every fact can be changed.
class FakeDevice : public IDevice {
public:
    // Gives a reference to the live member, so a change to `facts` shows even through a reference
    // obtained earlier.
    const DeviceFacts& Facts() const override { return facts; }
    float BatteryLevel() const override { return batteryLevel; }
    MemoryUsage Memory() const override { return memory; }
    bool IsNetworkReachable() const override { return networkReachable; }
    // Overwrites the two graphics names in `facts`, including any that a test put there before.
    void SetGraphics(std::string deviceName, std::string version) override {
        facts.graphicsDeviceName = std::move(deviceName);
        facts.graphicsDeviceVersion = std::move(version);
    }

    DeviceFacts facts{
        .model = "Test Phone",
        .name = "test-phone",
        .operatingSystem = "Android OS 13",
        .uniqueIdentifier = "0123456789abcdef0123456789abcdef",
        .vendorId = "0123456789abcdef",
        .advertisingId = "11111111-2222-4333-8444-555555555555",
        .processorType = "Test CPU",
        .processorCount = 8,
        .processorFrequencyMhz = 2400,
        .systemMemoryMb = 4096,
        .graphicsDeviceName = "Test GPU",
        .graphicsDeviceVersion = "OpenGL ES 3.0",
        .graphicsMemoryMb = 1024,
    };
    float batteryLevel = 1;
    MemoryUsage memory{50'000'000, 80'000'000, 200'000'000};
    // Atomic, so a test can cut the network while another thread is asking about it.
    std::atomic<bool> networkReachable = true;
};

/// An environment that starts empty.
class FakeEnvironment : public IEnvironment {
public:
    // A variable that is set but empty is still found, and so differs from one that is absent,
    // which gives no value.
    std::optional<std::string> Get(const std::string& name) const override {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    }
    std::string AccountHomeFolder() const override { return accountHome; }

    std::map<std::string, std::string> variables;
    /// None, unless a test gives the account one.
    std::string accountHome;
};

/// Holds what the device was handed, and shows nothing.
class RecordingNotifications : public INotifications {
public:
    // Registrations are kept in order and not merged, so registering one channel twice leaves two
    // entries.
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    // The channel's id is ignored: one flag answers for all channels, registered or not.
    bool IsChannelEnabled(const std::string&) const override { return enabled; }
    // Records the notification even while `enabled` is false; whether to schedule at all is left
    // to the caller.
    void Schedule(const LocalNotification& notification) override { scheduled.push_back(notification); }
    // `scheduled` therefore holds what came after the last cancel. The channels stay.
    void CancelAll() override { scheduled.clear(); }

    bool enabled = true;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
};

/// Holds the addresses it was asked to open.
class RecordingShell : public IShell {
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    std::vector<std::string> openedUrls;
};
