#pragma once

#include "platform/Device.h"

class IFileSystem;

/// This machine, presented as an Android device. Its identifiers are random and kept in the data folder, so they
/// say nothing about the machine.
class DesktopDevice : public IDevice {
public:
    DesktopDevice(IFileSystem& files, std::string appVersion, bool isDebugBuild);

    const DeviceFacts& Facts() const override { return _facts; }
    float BatteryLevel() const override;
    MemoryUsage Memory() const override;
    bool IsNetworkReachable() const override;
    void SetGraphics(std::string deviceName, std::string version) override;

private:
    DeviceFacts _facts;
};
