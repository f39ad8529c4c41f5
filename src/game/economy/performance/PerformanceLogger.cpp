/*
 * Measures startup time, frame rate, battery use and low-memory moments, and sends them to
 * analytics. Startup is timed by listening to a step queue until it finishes. For a session,
 * OnUpdate feeds frames into one record at a time; a change of top menu reports that record under
 * the menu being left and starts another, and going to the background reports the last one and
 * stops recording. SetupNewSessionMonitoring has to run before frames or low-memory events are
 * taken into account.
 */
#include "game/economy/performance/PerformanceLogger.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/scene/Time.h"
#include "game/board/level/GameLevel.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/steps/ExecutionStepQueue.h"
#include "game/menus/stack/MenuManager.h"
#include "platform/Platform.h"

namespace {

// A missing figure is sent as an empty value, so it cannot be mistaken for a measured 0.
AnalyticsValue OrNone(std::optional<float> value) {
    return value ? AnalyticsValue(*value) : AnalyticsValue();
}

// Takes the fields by value because it appends the device and memory facts to them. The caller's
// own fields stay in front. Memory is counted in megabytes of 1,000,000 bytes.
void LogWithHardwareInfo(const char* type, AnalyticsFields fields) {
    constexpr int64_t BytesPerMegabyte = 1'000'000;
    const DeviceFacts& device = Platform::Device().Facts();
    const MemoryUsage memory = Platform::Device().Memory();
    fields.insert(fields.end(), {{"hw_ver", device.model},
                                 {"processor_count", device.processorCount},
                                 {"processor_frequency_mhz", device.processorFrequencyMhz},
                                 {"processor_type", device.processorType},
                                 {"graphics_memory_size_mb", device.graphicsMemoryMb},
                                 {"graphics_device_name", device.graphicsDeviceName},
                                 {"system_memory_size_mb", device.systemMemoryMb},
                                 {"total_used_managed_memory_mb", memory.heapUsed / BytesPerMegabyte},
                                 {"total_heap_managed_memory_mb", memory.heapReserved / BytesPerMegabyte},
                                 {"total_engine_memory_mb", memory.resident / BytesPerMegabyte}});
    AppInterface::AnalyticsEventService->LogCustomEvent(type, fields);
}

} // namespace

DESCRIBE(PerformanceLogger);

// The old manager is left before the new one is stored, since its pointer is needed to
// unsubscribe. Passing null just detaches, after which there is no top menu.
void PerformanceLogger::SetMenuManager(::MenuManager* menuManager) {
    if (_menuManager)
        _menuManager->TopMenuChanged.Unsubscribe(this);
    if (menuManager)
        menuManager->TopMenuChanged.Subscribe(this, &PerformanceLogger::TopMenuChanged);
    _menuManager = menuManager;
}

// Call it before the queue runs: the startup time counts from this call, and steps that finish
// earlier are not seen.
void PerformanceLogger::SetupStartupMonitoring(ExecutionStepQueue& queue, bool isAppResuming) {
    _startupMonitoringSetupTime = Platform::Clock().UtcNow();
    _isAppResuming = isAppResuming;
    _stepExecutionTimes.Clear();

    // A run that was cut short by the next one has left its subscriptions behind.
    StopListeningTo(queue);
    queue.StepStateChanged.Subscribe(this, [this](const StepStateChangedEventArgs& step) {
        // Times are keyed by the step's type name, so if two steps of one type finish, the later
        // one's time replaces the earlier.
        if (step.StepState == StepStateChangedEventArgs::State::Finished)
            _stepExecutionTimes[step.ExecutionStep->GetType().Name()] =
                (step.FinishTime - step.StartTime).TotalSeconds();
    });
    queue.StepQueueStateChanged.Subscribe(this, [this](const StepQueueStateChangedEventArgs& run) {
        if (run.State == ExecutionStepQueue::State::Finished)
            FinishStartupMonitoring(*run.ExecutionStepQueue);
    });
}

void PerformanceLogger::FinishStartupMonitoring(ExecutionStepQueue& queue) {
    // Unsubscribing first means one run is reported once, even if the queue finishes again later.
    StopListeningTo(queue);
    const TimeSpan startupTime = Platform::Clock().UtcNow() - _startupMonitoringSetupTime;
    // The exchange hands the step times over and leaves an empty map for the next run.
    CustomEvents::LogStartupTime(_isAppResuming, startupTime.TotalSeconds(), std::exchange(_stepExecutionTimes, {}));
}

void PerformanceLogger::StopListeningTo(ExecutionStepQueue& queue) {
    queue.StepStateChanged.Unsubscribe(this);
    queue.StepQueueStateChanged.Unsubscribe(this);
}

// Frame rate and battery use get separate baselines: the record is replaced at each menu change,
// while the session's battery level and start time carry on across menus.
void PerformanceLogger::SetupNewSessionMonitoring() {
    _timeInCurrentMenu = 0;
    _fpsRecord.emplace();
    _sessionStartBatteryLevel = Platform::Device().BatteryLevel();
    _sessionStartTime = Time::UnscaledNow();
    _hasMonitoredSession = true;
}

void PerformanceLogger::LogPerformanceOnBackground() {
    // Without a working analytics service nothing is sent, and the record is kept and goes on
    // collecting.
    if (!AppInterface::AnalyticsEventService || !AppInterface::AnalyticsEventService->IsInitialized())
        return;
    AttemptToLogSessionBatteryUsage();
    AttemptToLogFrameRate();
    // With no record, OnUpdate does nothing until a new session is set up.
    _fpsRecord.reset();
}

void PerformanceLogger::OnUpdate() {
    if (!_fpsRecord)
        return;
    // Frames count only once the menu has been on top for the delay, which keeps the opening
    // moments of a menu out of its figures. The time is added before the comparison, so the frame
    // that reaches the delay is itself recorded.
    _timeInCurrentMenu += Time::UnscaledDeltaTime();
    if (_timeInCurrentMenu >= RecordingFPSDelay)
        _fpsRecord->RecordFrame(Time::UnscaledDeltaTime());
}

void PerformanceLogger::OnLowMemory() {
    if (!_hasMonitoredSession)
        return;
    const Object* menu = AsObject(TopMenu());
    const GameLevel* level = GameLevel::Current();
    // The collector expects this one count as a text.
    LogWithHardwareInfo("low_mem_warning", {{"menu", menu ? menu->GetType().FullName() : "unknown"},
                                            {"game_level", level ? level->Owner().Name() : "null"},
                                            {"item_count", ToText(GameLevel::ItemCount())}});
}

IMenu* PerformanceLogger::TopMenu() const {
    if (!_menuManager)
        return nullptr;
    const auto stack = _menuManager->MenuStack();
    return stack.empty() ? nullptr : stack.back().Get();
}

void PerformanceLogger::TopMenuChanged() {
    const Ref<IMenu> topMenu = TopMenu();
    // The event can fire without the top menu being a different one; the record then simply
    // continues.
    if (topMenu == _currentActiveMenu)
        return;
    if (_fpsRecord) {
        // Must come before the current menu is replaced, because the report names the menu from
        // that field and the frames belong to the one being left.
        AttemptToLogFrameRate();
        _fpsRecord.emplace();
    }
    _currentActiveMenu = topMenu;
    _timeInCurrentMenu = 0;
}

void PerformanceLogger::AttemptToLogFrameRate() const {
    // Too few frames would give meaningless figures, so a menu that was open only briefly is not
    // reported.
    if (!_fpsRecord || _fpsRecord->Samples() < LogFPSMinSamples)
        return;
    // With no menu on top, the frames belong to the game world and are reported under that name.
    const TypeInfo* menuType = _currentActiveMenu.TargetType();
    LogWithHardwareInfo("diagnostics", {{"menu", menuType ? menuType->FullName() : "world"},
                                        {"battery_percentage_usage", _fpsRecord->BatteryPercentageUsage()},
                                        {"seconds_on_screen", _fpsRecord->SecondsOnScreen()},
                                        {"in_world_items", GameLevel::ItemCount()},
                                        {"min_fps", OrNone(_fpsRecord->MinFPS())},
                                        {"avg_fps", OrNone(_fpsRecord->AverageFPS())},
                                        {"max_fps", OrNone(_fpsRecord->MaxFPS())}});
}

void PerformanceLogger::AttemptToLogSessionBatteryUsage() {
    const float level = Platform::Device().BatteryLevel();
    // A level of zero or below, at either end, is taken as unknown, and the baseline is left as it
    // was.
    if (level <= 0 || _sessionStartBatteryLevel <= 0)
        return;
    AppInterface::AnalyticsEventService->LogCustomEvent(
        "session_battery_usage", {{"hw_ver", Platform::Device().Facts().model},
                                  {"battery_percentage_usage", std::max(0.0f, _sessionStartBatteryLevel - level)},
                                  {"session_duration_seconds", Time::UnscaledNow() - _sessionStartTime}});
    // Moving the baseline makes each report cover only the stretch since the last. Starting at
    // 0.80 and going to the background at 0.75 logs 0.05; a further drop to 0.70 logs another
    // 0.05, not 0.10.
    _sessionStartBatteryLevel = level;
    _sessionStartTime = Time::UnscaledNow();
}
