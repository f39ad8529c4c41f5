#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class RuntimePlatform { Android, IOS };

/// What does not change about the device and the app while it runs.
struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string model;
    std::string name;
    std::string operatingSystem;
    /// Stable from run to run.
    std::string uniqueIdentifier;
    std::optional<std::string> vendorId;
    std::optional<std::string> advertisingId;
    bool limitAdTracking = false;
    std::string decimalSeparator = ".";

    std::string processorType;
    int processorCount = 1;
    int processorFrequencyMhz = 0;
    int systemMemoryMb = 0;

    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceVersion = "None";
    int graphicsMemoryMb = 0;
    /// 35 is OpenGL ES 3.0.
    int graphicsShaderLevel = 35;

    std::string productName = "Tarnia";
    std::string packageId = "com.brightleaf.tarnia";
    std::string appVersion = "1.0.0";
    bool isDebugBuild = false;
};

/// The memory that this process holds, in bytes.
struct MemoryUsage {
    int64_t heapUsed = 0;
    int64_t heapReserved = 0;
    int64_t resident = 0;
};

/// The device the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const DeviceFacts& Facts() const = 0;
    /// From 0 to 1; negative when unknown.
    virtual float BatteryLevel() const = 0;
    virtual MemoryUsage Memory() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    /// Only a drawing context knows these two facts, so whoever opens one reports them.
    virtual void SetGraphics(std::string deviceName, std::string version) = 0;
};
