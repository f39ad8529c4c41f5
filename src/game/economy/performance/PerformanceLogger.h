#pragma once

#include "core/containers/OrderedMap.h"
#include "core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "game/economy/performance/FPSRecord.h"

class ExecutionStepQueue;
class IMenu;
class MenuManager;

/// Reports how the game runs on this device: frame rates by menu, battery use, low memory and start-up times.
class PerformanceLogger : public Component {
public:
    /// Frames count only after this many seconds with the same top menu.
    static constexpr float RecordingFPSDelay = 1;
    static constexpr int LogFPSMinSamples = 30;

    /// The stack whose top menu is followed.
    ::MenuManager* MenuManager() const { return _menuManager; }
    void SetMenuManager(::MenuManager* menuManager);

    /// Times what remains of the queue's current run.
    void SetupStartupMonitoring(ExecutionStepQueue& queue, bool isAppResuming);
    void SetupNewSessionMonitoring();
    void LogPerformanceOnBackground();

private:
    void OnUpdate() override;
    void OnLowMemory() override;

    IMenu* TopMenu() const;
    void TopMenuChanged();
    void AttemptToLogFrameRate() const;
    void AttemptToLogSessionBatteryUsage();
    void FinishStartupMonitoring(ExecutionStepQueue& queue);
    void StopListeningTo(ExecutionStepQueue& queue);

    Ref<::MenuManager> _menuManager;
    /// Unset for the world.
    Ref<IMenu> _currentActiveMenu;
    float _timeInCurrentMenu = 0;
    /// None before the first session and in the background.
    std::optional<FPSRecord> _fpsRecord;

    bool _hasMonitoredSession = false;
    float _sessionStartBatteryLevel = 0;
    float _sessionStartTime = 0;

    bool _isAppResuming = false;
    OrderedMap<std::string, double> _stepExecutionTimes;
    DateTime _startupMonitoringSetupTime;
};
